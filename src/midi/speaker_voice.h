// The speaker voice: a single-voice queue of square-wave notes. A note has a
// number (semitones upwards, 0 a rest), a length as a note fraction (1 whole,
// 2 half, 4 quarter, 8 eighth) with dots, and the accent in force when it was
// queued (tempo in quarter notes per minute, volume, articulation). Started
// notes go to a sink that renders them: the live audio output, or a sample
// timeline for files and tests.
#pragma once

#include <cstdint>
#include <vector>

#include "base/clock.h"

namespace velmo {

// How much of its length a note sounds: normal 7/8, legato all, staccato 3/4.
enum class SpeakerMode { kNormal = 0, kLegato = 1, kStaccato = 2 };

inline constexpr int kMaxSpeakerVolume = 10;

struct SpeakerTone {
    int value = 0;   // 0 a rest; note 13 is middle C
    int length = 4;  // note fraction
    int dots = 0;
    int tempo = 120;
    int volume = kMaxSpeakerVolume;
    SpeakerMode mode = SpeakerMode::kNormal;
    bool operator==(const SpeakerTone&) const = default;
};

// The whole length of a tone in milliseconds (0 when length or tempo is not positive).
double SpeakerToneMs(const SpeakerTone& tone);
// The pitch of a note number in hertz (note 13 is middle C, 261.63 Hz).
double SpeakerNoteFrequency(int value);

// The tone as mono samples in -1..1: a square wave for its sounding part,
// with short linear ramps at both edges so it does not click, then silence
// to its full length. Rests and pitches the sample rate cannot carry are silent.
std::vector<float> RenderSpeakerTone(const SpeakerTone& tone, int sampleRate);

class SpeakerSink {
public:
    virtual ~SpeakerSink() = default;
    // The tone starts at `startMs` on the voice's clock.
    virtual void play(std::int64_t startMs, const SpeakerTone& tone) = 0;
    // Cuts whatever still sounds after `atMs`.
    virtual void stop(std::int64_t atMs) = 0;
};

// Mono samples placed at the times their tones start: the offline rendering.
class SampleTimeline : public SpeakerSink {
public:
    explicit SampleTimeline(int sampleRate) : sampleRate_(sampleRate) {}
    void play(std::int64_t startMs, const SpeakerTone& tone) override;
    void stop(std::int64_t atMs) override;
    const std::vector<float>& samples() const { return samples_; }
    int sampleRate() const { return sampleRate_; }

private:
    std::size_t sampleAt(std::int64_t ms) const;
    int sampleRate_;
    std::vector<float> samples_;
};

class SpeakerVoice {
public:
    SpeakerVoice(Clock& clock, SpeakerSink& sink) : clock_(clock), sink_(sink) {}

    // The accent applies to the notes queued after it. The pitch argument of
    // the driver interface has no effect here.
    void setVoiceAccent(int tempo, int volume, SpeakerMode mode, int pitch);
    void setVoiceNote(int value, int length, int dots);
    // Hands the queued notes to the sink, each after the one before.
    void startSound();
    // Drops the queue and cuts a note that still sounds.
    void stopSound();
    // Waits on the clock until every started note has sounded.
    void waitSoundState();

private:
    Clock& clock_;
    SpeakerSink& sink_;
    SpeakerTone accent_;
    std::vector<SpeakerTone> queue_;
    double busyUntilMs_ = 0;
};

}  // namespace velmo
