// One event of a track: the delta time, then a channel, system or meta event,
// with running status. Only channel statuses carry over to the data bytes
// that follow: real files continue a channel status after meta and
// system-exclusive events.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "midi/byte_reader.h"
#include "midi/message_list.h"

namespace velmo {

inline constexpr const char* kMessageUndefinedStatus = "Errore, Non definito";
inline constexpr const char* kMessageNoStatus = "Non ho capito!";

inline constexpr int kMetaTrackName = 3;
inline constexpr int kMetaTempo = 81;
inline constexpr int kMetaEndOfTrack = 47;
inline constexpr int kMetaTimeSignature = 88;

struct MidiEvent {
    std::uint32_t delta = 0;
    int status = 0;                          // the status byte in force: 0x80..0xFF
    int data1 = 0;                           // the first data byte (the meta type of a meta event)
    int data2 = 0;                           // the second data byte of two-byte channel events
    bool ownStatus = false;                  // the event had its own status byte
    std::span<const std::uint8_t> metaData;  // the data of a meta event
    std::size_t firstDataEnd = 0;            // position after the first data byte
    std::size_t end = 0;                     // position after the event

    int kind() const { return status & 0xF0; }
    bool isMeta(int type) const { return status == 0xFF && data1 == type; }
    bool isNoteOn() const { return kind() == 0x90 && data2 > 0; }
    bool isNoteOff() const { return kind() == 0x80 || (kind() == 0x90 && data2 == 0); }
    // The bytes the track list counts: 3 with a status byte of its own, else 2,
    // plus every data byte after the first.
    std::size_t countedBytes() const { return (ownStatus ? 3 : 2) + (end - firstDataEnd); }
};

class EventReader {
public:
    // Reads the next event of `track`; messages go to `messages`. False when
    // the track's bytes ended or could not be understood: its reading ends.
    // An undefined system status gives its message and counts as an event
    // without effect, so that reading goes on.
    bool read(ByteReader& track, MidiEvent& event, MessageList& messages);

private:
    int runningStatus_ = 0;  // the last channel status; kept across tracks
};

}  // namespace velmo
