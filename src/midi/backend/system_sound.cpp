#include "midi/backend/system_sound.h"

#include "midi/backend/alsa_ports.h"
#include "midi/backend/soundfont.h"

namespace velmo {

SystemSound::SystemSound(const std::string& soundfontSetting, bool liveAudio)
    : candidates_(SoundfontCandidates(soundfontSetting)), liveAudio_(liveAudio) {
    for (const auto& candidate : candidates_) {
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error) &&
            FluidSynthEngine::isSoundfont(candidate)) {
            soundfont_ = candidate;
            break;
        }
    }
}

SystemSound::~SystemSound() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    if (loader_.joinable())
        loader_.join();
}

void SystemSound::prepareInBackground() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (loading_)
        return;
    loading_ = true;
    loader_ = std::thread([this] { load(); });
}

void SystemSound::prepare() {
    prepareInBackground();
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return ready_; });
}

void SystemSound::load() {
    // The stream first: whether the machine can sound is known at once; the
    // synthesizer joins the stream once its soundfont has loaded.
    std::unique_ptr<AudioOutput> audio = liveAudio_ ? AudioOutput::open(nullptr) : nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        streamTried_ = true;
        streamOpened_ = audio != nullptr;
    }
    changed_.notify_all();
    // The first soundfont that loads: a file named in the settings that is
    // missing or damaged leaves the standard ones.
    std::unique_ptr<FluidSynthEngine> synth;
    std::optional<std::filesystem::path> loaded;
    for (const auto& candidate : candidates_) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(candidate, error))
            continue;
        synth = FluidSynthEngine::create(candidate);
        if (synth) {
            loaded = candidate;
            break;
        }
    }
    if (audio)
        audio->setSynthesizer(synth.get());

    std::unique_lock<std::mutex> lock(mutex_);
    synth_ = std::move(synth);
    audio_ = std::move(audio);
    soundfont_ = loaded;
    loaded_ = true;
    for (const auto& [startMs, tone] : keptTones_) {
        if (audio_)
            audio_->play(startMs, tone);
    }
    keptTones_.clear();
    // The kept messages keep their spacing, from now on; those asked while
    // they play follow them in the same way.
    const Time readyAt = std::chrono::steady_clock::now();
    while (!kept_.empty() && !closing_) {
        Message next = kept_.front();
        Time due = readyAt + (next.at - *firstKept_);
        if (changed_.wait_until(lock, due, [this] { return closing_; }))
            break;
        kept_.pop_front();
        if (synth_)
            synth_->handle(next.status, next.data1, next.data2);
    }
    kept_.clear();
    ready_ = true;
    lock.unlock();
    changed_.notify_all();
}

bool SystemSound::deliver(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!ready_) {
        Time now = std::chrono::steady_clock::now();
        if (!firstKept_)
            firstKept_ = now;
        kept_.push_back({now, status, data1, data2});
        return true;
    }
    lock.unlock();
    // Once ready, the synthesizer is only ever used from this thread.
    return synth_ && synth_->handle(status, data1, data2);
}

FluidSynthEngine* SystemSound::synthesizer() {
    prepare();
    return synth_.get();
}

bool SystemSound::audible() {
    if (!liveAudio_)
        return true;  // nothing is meant to be heard: the synthesizer renders
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return streamTried_; });
    return streamOpened_;
}

bool SystemSound::hasAudio() {
    prepare();
    return audio_ != nullptr;
}

void SystemSound::play(std::int64_t startMs, const SpeakerTone& tone) {
    prepareInBackground();
    std::lock_guard<std::mutex> lock(mutex_);
    if (!loaded_)
        keptTones_.emplace_back(startMs, tone);
    else if (audio_)
        audio_->play(startMs, tone);
}

void SystemSound::stop(std::int64_t atMs) {
    std::lock_guard<std::mutex> lock(mutex_);
    keptTones_.clear();
    if (audio_)
        audio_->stop(atMs);
}

bool SystemSound::synthesizerListed() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return loaded_ ? synth_ != nullptr : soundfont_.has_value();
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
    std::lock_guard<std::mutex> lock(mutex_);
    return SoundfontFile(*soundfont_).string();
}

std::unique_ptr<MidiPort> SystemSound::open(int id) {
    if (id == kBuiltInSynthesizerId) {
        // A soundfont was found; whether it loads is known once it has.
        if (!synthesizerListed())
            return nullptr;
        prepareInBackground();
        // A synthesizer nobody can hear (no audio device) is not opened, so
        // that the player can say there is no sound.
        if (!audible())
            return nullptr;
        return std::make_unique<ForwardingPort>(
            [this](std::uint8_t status, std::uint8_t data1, std::uint8_t data2) {
                return deliver(status, data1, data2);
            });
    }
    return OpenAlsaOutputPort(id);
}

}  // namespace velmo
