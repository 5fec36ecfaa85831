#include "midi/backend/system_sound.h"

#include "midi/backend/alsa_ports.h"
#include "midi/backend/soundfont.h"

namespace velmo {

SystemSound::SystemSound(const std::string& soundfontSetting, bool liveAudio)
    : candidates_(SoundfontCandidates(soundfontSetting)), liveAudio_(liveAudio) {
    for (const auto& candidate : candidates_) {
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error) &&
            FluidSynthEngine::IsSoundfont(candidate)) {
            soundfont_ = candidate;
            break;
        }
    }
}

void SystemSound::prepare() {
    if (prepared_)
        return;
    prepared_ = true;
    // The first soundfont that loads: a file named in the settings that is
    // missing or damaged leaves the standard ones.
    soundfont_.reset();
    for (const auto& candidate : candidates_) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(candidate, error))
            continue;
        synth_ = FluidSynthEngine::Create(candidate);
        if (synth_) {
            soundfont_ = candidate;
            break;
        }
    }
    if (liveAudio_)
        audio_ = AudioOutput::Open(synth_.get());
}

FluidSynthEngine* SystemSound::synthesizer() {
    prepare();
    return synth_.get();
}

bool SystemSound::hasAudio() {
    prepare();
    return audio_ != nullptr;
}

void SystemSound::play(std::int64_t startMs, const SpeakerTone& tone) {
    prepare();
    if (audio_)
        audio_->play(startMs, tone);
}

void SystemSound::stop(std::int64_t atMs) {
    if (audio_)
        audio_->stop(atMs);
}

bool SystemSound::synthesizerListed() const {
    return prepared_ ? synth_ != nullptr : soundfont_.has_value();
}

std::vector<MidiDevice> SystemSound::devices() {
    std::vector<MidiDevice> list;
    if (synthesizerListed())
        list.push_back({kBuiltInSynthesizerId, kBuiltInSynthesizerName});
    std::vector<std::string> ports = AlsaOutputPortNames();
    for (std::size_t i = 0; i < ports.size(); ++i)
        list.push_back({int(i), ports[i]});
    return list;
}

std::string SystemSound::soundfontFile() {
    if (!synthesizerListed())
        return {};
    return SoundfontFile(*soundfont_).string();
}

std::unique_ptr<MidiPort> SystemSound::open(int id) {
    if (id == kBuiltInSynthesizerId) {
        prepare();
        // A synthesizer nobody can hear (no audio device) is not opened, so
        // that the player can say there is no sound.
        if (!synth_ || (liveAudio_ && !audio_))
            return nullptr;
        return std::make_unique<ForwardingPort>(
            [synth = synth_.get()](std::uint8_t status, std::uint8_t data1, std::uint8_t data2) {
                return synth->handle(status, data1, data2);
            });
    }
    return OpenAlsaOutputPort(id);
}

}  // namespace velmo
