// An output that keeps every short message with its time on the clock, so
// that a sequence can be checked message by message.
#pragma once

#include <cstdint>
#include <vector>

#include "base/clock.h"
#include "midi/midi_output.h"

namespace velmo {

struct RecordedMessage {
    std::int64_t timeMs = 0;
    int status = 0;
    int data1 = 0;
    int data2 = 0;
    bool operator==(const RecordedMessage&) const = default;
};

class RecordingBackend : public MidiBackend {
public:
    // The devices listed; each can be opened unless its identifier is in `failing`.
    RecordingBackend(Clock& clock, std::vector<MidiDevice> listed, std::vector<int> failing = {});

    std::vector<MidiDevice> devices() override { return listed_; }
    std::unique_ptr<MidiPort> open(int id) override;
    std::string soundfontFile() override { return soundfont; }

    std::string soundfont;  // what soundfontFile() tells

    // Every message sent to any device opened from here, in order.
    const std::vector<RecordedMessage>& messages() const { return messages_; }
    void clear() { messages_.clear(); }
    int closed() const { return closed_; }  // devices closed so far

private:
    friend class RecordingPort;
    Clock& clock_;
    std::vector<MidiDevice> listed_;
    std::vector<int> failing_;
    std::vector<RecordedMessage> messages_;
    int closed_ = 0;
};

}  // namespace velmo
