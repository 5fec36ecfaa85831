// The sound of the machine: the device list of the built-in synthesizer (when
// a soundfont is found) and the sequencer's output ports, and the audio
// stream that the synthesizer and the speaker voice play through.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "midi/backend/audio_output.h"
#include "midi/backend/fluid_synth_engine.h"
#include "midi/midi_output.h"
#include "midi/speaker_voice.h"

namespace velmo {

// Loading the soundfont and opening the audio stream take seconds and a
// hundred megabytes or more, so they wait for the first sound asked for, and
// then run on a thread of their own: the window waits only for the stream to
// be tried (opening the synthesizer tells a machine without sound at once). What is
// played meanwhile (the synthesizer's messages, the speaker's notes) is kept
// and played once the sound is ready, with the time between its messages as
// it was asked.
class SystemSound : public MidiBackend, public SpeakerSink {
public:
    // `soundfontSetting` is the [Settings] value naming a soundfont (may be
    // empty), tried before the standard ones. With `liveAudio` false no audio
    // stream is opened.
    explicit SystemSound(const std::string& soundfontSetting, bool liveAudio = true);
    // Waits for the loading and for what it still has to play.
    ~SystemSound() override;
    SystemSound(const SystemSound&) = delete;
    SystemSound& operator=(const SystemSound&) = delete;

    // Starts loading the soundfont and opening the audio stream on their
    // thread, the first time only, and returns at once.
    void prepareInBackground();
    // The same, waiting until the sound is ready (and has played what was kept).
    void prepare();

    // The synthesizer is listed when a soundfont file is found.
    std::vector<MidiDevice> devices() override;
    std::unique_ptr<MidiPort> open(int id) override;
    // The file itself, with Debian's default-GM links followed.
    std::string soundfontFile() override;

    // Null when no soundfont was found or it could not be loaded.
    FluidSynthEngine* synthesizer();
    // The soundfont loaded (after prepare()), or the one that will be.
    const std::optional<std::filesystem::path>& soundfont() const { return soundfont_; }
    // False on a machine without sound: the synthesizer then only renders offline.
    bool hasAudio();
    // Where the speaker voice sounds (nowhere without an audio stream).
    SpeakerSink& speakerSink() { return *this; }
    void play(std::int64_t startMs, const SpeakerTone& tone) override;
    void stop(std::int64_t atMs) override;

private:
    using Time = std::chrono::steady_clock::time_point;
    struct Message {
        Time at;
        std::uint8_t status, data1, data2;
    };
    // Listed once a soundfont loads, or before it is loaded when one is found.
    bool synthesizerListed() const;
    // The loading thread: loads, then plays what was kept meanwhile.
    void load();
    // A message for the synthesizer: applied now once the sound is ready, else kept.
    bool deliver(std::uint8_t status, std::uint8_t data1, std::uint8_t data2);
    // Whether what the synthesizer plays can be heard: waits for the audio
    // stream to be tried (quick), not for the soundfont.
    bool audible();

    std::vector<std::filesystem::path> candidates_;
    bool liveAudio_;
    mutable std::mutex mutex_;  // guards what follows while the loading thread runs
    std::condition_variable changed_;
    bool loading_ = false;      // the loading thread was started
    bool streamTried_ = false;  // the audio stream was tried (it opens before the soundfont)
    bool streamOpened_ = false;
    bool loaded_ = false;  // the soundfont and the stream were tried
    bool ready_ = false;   // and what was kept was played
    bool closing_ = false;
    std::optional<std::filesystem::path> soundfont_;
    std::unique_ptr<FluidSynthEngine> synth_;
    std::unique_ptr<AudioOutput> audio_;
    std::deque<Message> kept_;
    std::optional<Time> firstKept_;  // when the first kept message was asked
    std::vector<std::pair<std::int64_t, SpeakerTone>> keptTones_;
    std::thread loader_;
};

}  // namespace velmo
