// The machine's audio output: one stream that carries the built-in
// synthesizer and, mixed into it, the speaker voice.
#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

#include "midi/backend/fluid_synth_engine.h"
#include "midi/speaker_voice.h"

typedef struct _fluid_audio_driver_t fluid_audio_driver_t;

namespace velmo {

class AudioOutput : public SpeakerSink {
public:
    // Opens the stream through the first audio driver that works (pulseaudio,
    // then alsa where the machine has a sound card); null when none opens.
    // `synth` may be null (no soundfont): the stream then carries the speaker only.
    static std::unique_ptr<AudioOutput> open(FluidSynthEngine* synth);
    // The synthesizer the stream carries from now on (it may open before
    // the soundfont has loaded).
    void setSynthesizer(FluidSynthEngine* synth) { synth_ = synth; }
    ~AudioOutput() override;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // The speaker's notes are queued as samples and sound as the stream reaches them.
    void play(std::int64_t startMs, const SpeakerTone& tone) override;
    void stop(std::int64_t atMs) override;

private:
    AudioOutput() = default;
    static int mix(void* data, int frames, int nfx, float* fx[], int nout, float* out[]);

    std::atomic<FluidSynthEngine*> synth_ = nullptr;  // read on the driver's thread
    fluid_settings_t* settings_ = nullptr;
    fluid_audio_driver_t* driver_ = nullptr;
    std::mutex speakerMutex_;  // the stream runs on the driver's thread
    std::deque<float> speaker_;
};

}  // namespace velmo
