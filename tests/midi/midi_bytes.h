// Small MIDI files built byte by byte for the reader tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace velmo::testing {

using Bytes = std::vector<std::uint8_t>;

inline void Append(Bytes& to, const Bytes& bytes) {
    to.insert(to.end(), bytes.begin(), bytes.end());
}

// Most significant byte first, as MIDI files store numbers. Only the low `count` bytes are kept:
// 480 in two bytes gives 01 E0.
inline Bytes BigEndian(std::uint32_t value, int count) {
    Bytes bytes;
    for (int i = count - 1; i >= 0; --i)
        bytes.push_back(std::uint8_t(value >> (8 * i)));
    return bytes;
}

// Seven bits to a byte, highest group first, with the top bit set on all but the last byte. The
// bytes are made from the low end, so each further one goes in front: 480 gives 83 60, and 0 gives
// a single 00.
inline Bytes VariableLength(std::uint32_t value) {
    Bytes bytes{std::uint8_t(value & 0x7F)};
    while (value >>= 7)
        bytes.insert(bytes.begin(), std::uint8_t(0x80 | (value & 0x7F)));
    return bytes;
}

// A track chunk around `events`; `statedLength` overrides the true length.
inline Bytes Track(const Bytes& events, long statedLength = -1) {
    Bytes chunk{'M', 'T', 'r', 'k'};
    Append(chunk,
           BigEndian(statedLength < 0 ? std::uint32_t(events.size()) : std::uint32_t(statedLength),
                     4));
    Append(chunk, events);
    return chunk;
}

inline Bytes MidiFile(int format, int division, std::initializer_list<Bytes> tracks) {
    // The 6 is the header's length: three fields of two bytes each.
    Bytes file{'M', 'T', 'h', 'd', 0, 0, 0, 6};
    Append(file, BigEndian(std::uint32_t(format), 2));
    Append(file, BigEndian(std::uint32_t(tracks.size()), 2));
    Append(file, BigEndian(std::uint32_t(division), 2));
    for (const Bytes& track : tracks)
        Append(file, track);
    return file;
}

// Events, each with its delta time.
inline Bytes On(std::uint32_t delta, int note, int velocity = 100) {
    Bytes bytes = VariableLength(delta);
    // Channel 0. With velocity 0 this is a note-off by the MIDI standard.
    Append(bytes, {0x90, std::uint8_t(note), std::uint8_t(velocity)});
    return bytes;
}
inline Bytes Off(std::uint32_t delta, int note) {
    Bytes bytes = VariableLength(delta);
    Append(bytes, {0x80, std::uint8_t(note), 64});
    return bytes;
}
inline Bytes Meta(std::uint32_t delta, int type, const std::string& data) {
    Bytes bytes = VariableLength(delta);
    Append(bytes, {0xFF, std::uint8_t(type)});
    // The length is itself a variable-length number, so texts over 127 bytes are stated correctly.
    Append(bytes, VariableLength(std::uint32_t(data.size())));
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}
inline Bytes EndOfTrack(std::uint32_t delta = 0) {
    return Meta(delta, 0x2F, "");
}
inline Bytes TrackName(const std::string& name) {
    return Meta(0, 0x03, name);
}
inline Bytes TimeSignature(int numerator, int exponent) {
    // The denominator is a power of two: 6/8 is (6, 3).
    return Meta(0, 0x58, std::string{char(numerator), char(exponent), 24, 8});
}

inline Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    // Order matters, since each event's delta time counts from the event before it.
    for (const Bytes& part : parts)
        Append(all, part);
    return all;
}

}  // namespace velmo::testing
