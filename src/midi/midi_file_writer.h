// Writing a Standard MIDI File of format 0: one track of timed events, the
// delta times as variable-length quantities, closed by an end-of-track event.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmo {

struct TimedMidiEvent {
    std::uint32_t tick = 0;
    std::vector<std::uint8_t> bytes;  // a channel event, or FF, type, length, data
};

inline TimedMidiEvent MetaEvent(std::uint32_t tick, std::uint8_t type,
                                std::vector<std::uint8_t> data) {
    std::vector<std::uint8_t> bytes{0xFF, type, std::uint8_t(data.size())};
    bytes.insert(bytes.end(), data.begin(), data.end());
    return {tick, std::move(bytes)};
}

// The file's bytes; `events` in the order of their ticks, `division` ticks
// per quarter note.
std::string StandardMidiFile(int division, const std::vector<TimedMidiEvent>& events);

}  // namespace velmo
