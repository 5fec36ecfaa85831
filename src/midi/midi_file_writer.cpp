/*
 * Builds a MIDI file as one byte string. Each track is first gathered in a buffer of its own,
 * because its length stands before its events.
 */
#include "midi/midi_file_writer.h"

namespace velmo {

namespace {

void BigEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out += char((value >> shift) & 0xFF);
}

// Seven bits a byte, collected lowest first and written in reverse, the top bit set on all but the
// last: 200 becomes 0x81 0x48.
void VariableLength(std::string& out, std::uint32_t value) {
    char groups[5];
    int count = 0;
    do {
        groups[count++] = char(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count-- > 0)
        out += char(groups[count] | (count > 0 ? 0x80 : 0));
}

}  // namespace

std::string StandardMidiFile(int division, const std::vector<MidiTrackEvents>& tracks) {
    std::string file = "MThd";
    BigEndian(file, 6, 4);
    BigEndian(file, tracks.size() == 1 ? 0 : 1, 2);  // the format
    BigEndian(file, std::uint32_t(tracks.size()), 2);
    BigEndian(file, std::uint32_t(division), 2);
    for (const MidiTrackEvents& events : tracks) {
        std::string track;
        std::uint32_t now = 0;
        for (const TimedMidiEvent& event : events) {
            // Ticks must not fall within a track, or the unsigned difference wraps to a huge
            // delta.
            VariableLength(track, event.tick - now);
            now = event.tick;
            track.append(event.bytes.begin(), event.bytes.end());
        }
        track += std::string("\x00\xFF\x2F\x00", 4);
        file += "MTrk";
        BigEndian(file, std::uint32_t(track.size()), 4);
        file += track;
    }
    return file;
}

}  // namespace velmo
