/*
 * Runs a FluidSynth audio driver whose callback mixes the synthesizer with a queue of speaker
 * samples. Callers fill or clear the queue while the driver's thread drains it, so both sides lock
 * one mutex. The synthesizer pointer is atomic instead and may change mid-stream.
 */
#include "midi/backend/audio_output.h"

#include <fluidsynth.h>

#include <filesystem>

namespace velmo {

std::unique_ptr<AudioOutput> AudioOutput::open(FluidSynthEngine* synth) {
    QuietFluidSynthLog();
    std::unique_ptr<AudioOutput> output(new AudioOutput);
    output->synth_ = synth;
    output->settings_ = new_fluid_settings();
    if (!output->settings_)
        return nullptr;
    fluid_settings_setnum(output->settings_, "synth.sample-rate", kSynthSampleRate);
    std::error_code error;
    bool soundCard = std::filesystem::exists("/dev/snd", error);
    for (const char* driver : {"pulseaudio", "alsa"}) {
        if (std::string_view(driver) == "alsa" && !soundCard)
            continue;
        fluid_settings_setstr(output->settings_, "audio.driver", driver);
        // The callback may run before this returns, so synth_ is set earlier.
        output->driver_ =
            new_fluid_audio_driver2(output->settings_, &AudioOutput::mix, output.get());
        if (output->driver_)
            return output;
    }
    return nullptr;
}

AudioOutput::~AudioOutput() {
    // The driver goes before the settings it was built from, ending the calls to mix while the
    // members still exist.
    if (driver_)
        delete_fluid_audio_driver(driver_);
    if (settings_)
        delete_fluid_settings(settings_);
}

int AudioOutput::mix(void* data, int frames, int /*nfx*/, float* /*fx*/[], int nout, float* out[]) {
    auto* self = static_cast<AudioOutput*>(data);
    if (nout < 2)
        return FLUID_FAILED;
    if (FluidSynthEngine* synth = self->synth_.load())
        synth->process(frames, out[0], out[1]);
    std::lock_guard<std::mutex> lock(self->speakerMutex_);
    // One queued sample feeds both channels: with 700 queued and 512 frames, 188 wait for the next
    // call.
    for (int i = 0; i < frames && !self->speaker_.empty(); ++i) {
        out[0][i] += self->speaker_.front();
        out[1][i] += self->speaker_.front();
        self->speaker_.pop_front();
    }
    return FLUID_OK;
}

void AudioOutput::play(std::int64_t /*startMs*/, const SpeakerTone& tone) {
    // Rendered before locking, so the audio thread waits only for the insertion.
    std::vector<float> samples = RenderSpeakerTone(tone, kSynthSampleRate);
    std::lock_guard<std::mutex> lock(speakerMutex_);
    speaker_.insert(speaker_.end(), samples.begin(), samples.end());
}

void AudioOutput::stop(std::int64_t /*atMs*/) {
    std::lock_guard<std::mutex> lock(speakerMutex_);
    speaker_.clear();
}

}  // namespace velmo
