// The sound of the machine: the device list of the built-in synthesizer (when
// a soundfont is found) and the sequencer's output ports, and the audio
// stream that the synthesizer and the speaker voice play through.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "midi/backend/audio_output.h"
#include "midi/backend/fluid_synth_engine.h"
#include "midi/midi_output.h"
#include "midi/speaker_voice.h"

namespace velmo {

class SystemSound : public MidiBackend {
public:
    // `soundfontSetting` is the [Settings] value naming a soundfont (may be
    // empty), tried before the standard ones. With `liveAudio` false no audio
    // stream is opened.
    explicit SystemSound(const std::string& soundfontSetting, bool liveAudio = true);

    std::vector<MidiDevice> devices() override;
    std::unique_ptr<MidiPort> open(int id) override;

    // Null when no soundfont was found or it could not be loaded.
    FluidSynthEngine* synthesizer() { return synth_.get(); }
    const std::optional<std::filesystem::path>& soundfont() const { return soundfont_; }
    // False on a machine without sound: the synthesizer then only renders offline.
    bool hasAudio() const { return audio_ != nullptr; }
    // Where the speaker voice sounds (silent without an audio stream).
    SpeakerSink& speakerSink();

private:
    class SilentSink : public SpeakerSink {
    public:
        void play(std::int64_t, const SpeakerTone&) override {}
        void stop(std::int64_t) override {}
    };

    std::optional<std::filesystem::path> soundfont_;
    std::unique_ptr<FluidSynthEngine> synth_;
    std::unique_ptr<AudioOutput> audio_;
    SilentSink silent_;
};

}  // namespace velmo
