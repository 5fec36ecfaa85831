// Writing a Standard MIDI File: tracks of timed events, the delta times as
// variable-length quantities, each track closed by an end-of-track event. One
// track makes a file of format 0, several a file of format 1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "midi/midi_event.h"

namespace velmo {

struct TimedMidiEvent {
    std::uint32_t tick = 0;
    std::vector<std::uint8_t> bytes;  // a channel event, or FF, type, length, data
};

using MidiTrackEvents = std::vector<TimedMidiEvent>;

inline TimedMidiEvent MetaEvent(std::uint32_t tick, std::uint8_t type,
                                std::vector<std::uint8_t> data) {
    std::vector<std::uint8_t> bytes{0xFF, type, std::uint8_t(data.size())};
    bytes.insert(bytes.end(), data.begin(), data.end());
    return {tick, std::move(bytes)};
}

inline TimedMidiEvent TrackNameEvent(std::string_view name) {
    return MetaEvent(0, std::uint8_t(kMetaTrackName),
                     std::vector<std::uint8_t>(name.begin(), name.end()));
}

// The file's bytes; each track's events in the order of their ticks,
// `division` ticks per quarter note.
std::string StandardMidiFile(int division, const std::vector<MidiTrackEvents>& tracks);

}  // namespace velmo
