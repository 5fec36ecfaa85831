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

// Loading the soundfont and opening the audio stream take a while, so they
// wait for prepare(), which the program calls once its main window shows, or
// for the first use that needs them.
class SystemSound : public MidiBackend, public SpeakerSink {
public:
    // `soundfontSetting` is the [Settings] value naming a soundfont (may be
    // empty), tried before the standard ones. With `liveAudio` false no audio
    // stream is opened.
    explicit SystemSound(const std::string& soundfontSetting, bool liveAudio = true);

    // Loads the soundfont and opens the audio stream, the first time only.
    void prepare();

    // The synthesizer is listed when a soundfont file is found.
    std::vector<MidiDevice> devices() override;
    std::unique_ptr<MidiPort> open(int id) override;
    // The file itself, with Debian's default-GM links followed.
    std::string soundfontFile() override;

    // Null when no soundfont was found or it could not be loaded.
    FluidSynthEngine* synthesizer();
    // The soundfont loaded, or the one that will be.
    const std::optional<std::filesystem::path>& soundfont() const { return soundfont_; }
    // False on a machine without sound: the synthesizer then only renders offline.
    bool hasAudio();
    // Where the speaker voice sounds (nowhere without an audio stream).
    SpeakerSink& speakerSink() { return *this; }
    void play(std::int64_t startMs, const SpeakerTone& tone) override;
    void stop(std::int64_t atMs) override;

private:
    // Listed once a soundfont loads, or before prepare() when one is found.
    bool synthesizerListed() const;

    std::vector<std::filesystem::path> candidates_;
    bool liveAudio_;
    bool prepared_ = false;
    std::optional<std::filesystem::path> soundfont_;
    std::unique_ptr<FluidSynthEngine> synth_;
    std::unique_ptr<AudioOutput> audio_;
};

}  // namespace velmo
