/*
 * Turns clock time into a total of frames and renders only what is missing, so the length of the
 * sample buffer is itself the record of how far rendering has come. Messages from an opened port
 * go through send, which fills the buffer first and then changes the synthesizer.
 */
#include "midi/backend/offline_rendering.h"

#include "midi/wav_file.h"

namespace velmo {

OfflineRendering::OfflineRendering(FluidSynthEngine& synth, Clock& clock)
    : synth_(synth), clock_(clock), startMs_(clock.nowMs()) {}

std::vector<MidiDevice> OfflineRendering::devices() {
    return {{kBuiltInSynthesizerId, kBuiltInSynthesizerName}};
}

std::unique_ptr<MidiPort> OfflineRendering::open(int id) {
    if (id != kBuiltInSynthesizerId)
        return nullptr;
    // The port calls back into this object, which must outlive it.
    return std::make_unique<ForwardingPort>(
        [this](std::uint8_t status, std::uint8_t data1, std::uint8_t data2) {
            return send(status, data1, data2);
        });
}

void OfflineRendering::renderUntil(std::int64_t ms) {
    // Counting from the start each time keeps rounding from adding up: 1 ms gives 44 frames, 10 ms
    // gives 441.
    std::size_t frames =
        std::size_t(std::max<std::int64_t>(0, ms)) * std::size_t(synth_.sampleRate()) / 1000;
    std::size_t rendered = samples_.size() / 2;
    if (frames > rendered)
        synth_.render(samples_, frames - rendered);
}

bool OfflineRendering::send(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) {
    renderUntil(clock_.nowMs() - startMs_);
    return synth_.handle(status, data1, data2);
}

bool OfflineRendering::writeWav(const std::filesystem::path& path, std::int64_t tailMs) {
    renderUntil(clock_.nowMs() - startMs_ + tailMs);
    return WriteWavFile(path, samples_, 2, synth_.sampleRate());
}

}  // namespace velmo
