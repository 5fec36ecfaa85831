// The built-in synthesizer rendered offline on a clock: each message is
// applied at its time on the clock, the samples before it rendered first, so
// a sequence run on a manual clock becomes exact audio in no time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "base/clock.h"
#include "midi/backend/fluid_synth_engine.h"
#include "midi/midi_output.h"

namespace velmo {

class OfflineRendering : public MidiBackend {
public:
    OfflineRendering(FluidSynthEngine& synth, Clock& clock);

    // One device: the built-in synthesizer.
    std::vector<MidiDevice> devices() override;
    std::unique_ptr<MidiPort> open(int id) override;

    // Renders every sample up to `ms` on the clock (from the rendering's start).
    void renderUntil(std::int64_t ms);
    // Stereo, interleaved, at the synthesizer's sample rate.
    const std::vector<std::int16_t>& samples() const { return samples_; }
    // Renders up to the clock plus `tailMs` (the release of the last notes)
    // and writes the file; false when it cannot be written.
    bool writeWav(const std::filesystem::path& path, std::int64_t tailMs);

private:
    // A message from the open device: rendered up to its time, then applied.
    bool send(std::uint8_t status, std::uint8_t data1, std::uint8_t data2);

    FluidSynthEngine& synth_;
    Clock& clock_;
    std::int64_t startMs_;
    std::vector<std::int16_t> samples_;
};

}  // namespace velmo
