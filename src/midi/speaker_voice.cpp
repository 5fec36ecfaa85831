/*
 * Turns queued notes into timed square-wave samples. A queued tone carries its own copy of the
 * accent; startSound lays the tones end to end and passes each start time to the sink.
 * SampleTimeline is a sink that mixes the rendered tones into one growing buffer. Starting,
 * stopping and waiting all rest on busyUntilMs_, the clock time at which the last started tone
 * ends.
 */
#include "midi/speaker_voice.h"

#include <algorithm>
#include <cmath>

#include "midi/playback.h"

namespace velmo {

namespace {

constexpr double kRampMs = 4.0;
constexpr float kFullAmplitude = 0.3f;  // square waves are loud: keep headroom
constexpr int kMiddleCNote = 13;
constexpr int kMiddleCMidi = 60;

double SoundingFraction(SpeakerMode mode) {
    switch (mode) {
        case SpeakerMode::kLegato:
            return 1.0;
        case SpeakerMode::kStaccato:
            return 0.75;
        default:
            return 0.875;
    }
}

}  // namespace

double SpeakerToneMs(const SpeakerTone& tone) {
    if (tone.length <= 0 || tone.tempo <= 0)
        return 0;
    // Each dot adds half of what the one before added, so 0, 1 and 2 dots give factors 1, 1.5 and
    // 1.75. A quarter with one dot at tempo 120 lasts 500 * 1.5 = 750 ms.
    double dotted = 2.0 - std::ldexp(1.0, -std::clamp(tone.dots, 0, 8));
    return 4.0 / tone.length * 60000.0 / tone.tempo * dotted;
}

double SpeakerNoteFrequency(int value) {
    // Note 22 becomes MIDI note 69, which is exactly 440 Hz; 12 numbers more double the frequency.
    return 440.0 * std::exp2((value - kMiddleCNote + kMiddleCMidi - 69) / 12.0);
}

std::vector<float> RenderSpeakerTone(const SpeakerTone& tone, int sampleRate) {
    std::size_t total = std::size_t(std::llround(SpeakerToneMs(tone) * sampleRate / 1000.0));
    std::vector<float> samples(total, 0.0f);
    double frequency = SpeakerNoteFrequency(tone.value);
    // The buffer already has its full length here, so a silent tone still takes up its time.
    if (tone.value <= 0 || frequency >= sampleRate / 2.0)
        return samples;

    std::size_t sounding = std::size_t(double(total) * SoundingFraction(tone.mode));
    // The cap of a quarter of the sounding part keeps the two ramps from meeting in a very short
    // note.
    std::size_t ramp = std::min(std::size_t(kRampMs * sampleRate / 1000.0), sounding / 4);
    float amplitude = kFullAmplitude * float(std::clamp(tone.volume, 0, kMaxSpeakerVolume)) /
                      float(kMaxSpeakerVolume);
    double cycles = 0, step = frequency / sampleRate;
    for (std::size_t i = 0; i < sounding; ++i, cycles += step) {
        // The first and last sounding samples both get 1 / (ramp + 1); with a ramp of 0 the factor
        // is 1 throughout.
        double edge = std::min(
            {1.0, double(i + 1) / double(ramp + 1), double(sounding - i) / double(ramp + 1)});
        float level = (cycles - std::floor(cycles)) < 0.5 ? amplitude : -amplitude;
        samples[i] = level * float(edge);
    }
    return samples;
}

std::size_t SampleTimeline::sampleAt(std::int64_t ms) const {
    return std::size_t(std::max<std::int64_t>(0, ms) * sampleRate_ / 1000);
}

void SampleTimeline::play(std::int64_t startMs, const SpeakerTone& tone) {
    std::vector<float> tone_samples = RenderSpeakerTone(tone, sampleRate_);
    std::size_t at = sampleAt(startMs);
    // The buffer only grows here: a gap before the tone is filled with zeros, and overlapping
    // tones are added together.
    if (samples_.size() < at + tone_samples.size())
        samples_.resize(at + tone_samples.size());
    for (std::size_t i = 0; i < tone_samples.size(); ++i)
        samples_[at + i] += tone_samples[i];
}

void SampleTimeline::stop(std::int64_t atMs) {
    std::size_t at = sampleAt(atMs);
    if (samples_.size() > at)
        samples_.resize(at);
}

void SpeakerVoice::setVoiceAccent(int tempo, int volume, SpeakerMode mode, int /*pitch*/) {
    accent_.tempo = tempo;
    accent_.volume = volume;
    accent_.mode = mode;
}

void SpeakerVoice::setVoiceNote(int value, int length, int dots) {
    SpeakerTone tone = accent_;
    tone.value = value;
    tone.length = length;
    tone.dots = dots;
    queue_.push_back(tone);
}

void SpeakerVoice::startSound() {
    double now = double(clock_.nowMs());
    for (const SpeakerTone& tone : queue_) {
        double start = std::max(now, busyUntilMs_);
        // Only the sink gets the rounded start. busyUntilMs_ keeps the fraction, so rounding
        // errors do not add up over a long queue.
        sink_.play(std::int64_t(std::llround(start)), tone);
        busyUntilMs_ = start + SpeakerToneMs(tone);
    }
    queue_.clear();
}

void SpeakerVoice::stopSound() {
    queue_.clear();
    std::int64_t now = clock_.nowMs();
    if (busyUntilMs_ > double(now))
        sink_.stop(now);
    // The minimum keeps an end that already lies in the past, while a cut tone counts as ended
    // now.
    busyUntilMs_ = std::min(busyUntilMs_, double(now));
}

void SpeakerVoice::waitSoundState() {
    WaitFor(clock_, busyUntilMs_ - double(clock_.nowMs()));
}

}  // namespace velmo
