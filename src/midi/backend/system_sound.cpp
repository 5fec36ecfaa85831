#include "midi/backend/system_sound.h"

#include "midi/backend/alsa_ports.h"
#include "midi/backend/soundfont.h"

namespace velmo {

SystemSound::SystemSound(const std::string& soundfontSetting, bool liveAudio) {
    // The first soundfont that loads: a file named in the settings that is
    // missing or damaged leaves the standard ones.
    for (const auto& candidate : SoundfontCandidates(soundfontSetting)) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(candidate, error))
            continue;
        synth_ = FluidSynthEngine::Create(candidate);
        if (synth_) {
            soundfont_ = candidate;
            break;
        }
    }
    if (liveAudio)
        audio_ = AudioOutput::Open(synth_.get());
}

std::vector<MidiDevice> SystemSound::devices() {
    std::vector<MidiDevice> list;
    if (synth_)
        list.push_back({kBuiltInSynthesizerId, kBuiltInSynthesizerName});
    std::vector<std::string> ports = AlsaOutputPortNames();
    for (std::size_t i = 0; i < ports.size(); ++i)
        list.push_back({int(i), ports[i]});
    return list;
}

std::unique_ptr<MidiPort> SystemSound::open(int id) {
    if (id == kBuiltInSynthesizerId) {
        if (!synth_)
            return nullptr;
        return std::make_unique<ForwardingPort>(
            [synth = synth_.get()](std::uint8_t status, std::uint8_t data1, std::uint8_t data2) {
                return synth->handle(status, data1, data2);
            });
    }
    return OpenAlsaOutputPort(id);
}

SpeakerSink& SystemSound::speakerSink() {
    if (audio_)
        return *audio_;
    return silent_;
}

}  // namespace velmo
