/*
 * Stands in for a real device by storing messages in the backend. Each port that open() hands out
 * keeps a reference to its backend and writes there, so the backend must outlive its ports, while
 * the record outlives each port.
 */
#include "midi/recording_output.h"

#include <algorithm>

namespace velmo {

class RecordingPort : public MidiPort {
public:
    explicit RecordingPort(RecordingBackend& backend) : backend_(backend) {}
    // Destroying the port is what closes it, so resetting the handle in MidiOutput raises this
    // count.
    ~RecordingPort() override { ++backend_.closed_; }

    bool send(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) override {
        backend_.messages_.push_back({backend_.clock_.nowMs(), status, data1, data2});
        return true;
    }

private:
    RecordingBackend& backend_;
};

RecordingBackend::RecordingBackend(Clock& clock, std::vector<MidiDevice> listed,
                                   std::vector<int> failing)
    : clock_(clock), listed_(std::move(listed)), failing_(std::move(failing)) {}

std::unique_ptr<MidiPort> RecordingBackend::open(int id) {
    bool listed = std::any_of(listed_.begin(), listed_.end(),
                              [id](const MidiDevice& device) { return device.id == id; });
    // With an empty device list every identifier is refused.
    if (!listed || std::find(failing_.begin(), failing_.end(), id) != failing_.end()) {
        return nullptr;
    }
    return std::make_unique<RecordingPort>(*this);
}

}  // namespace velmo
