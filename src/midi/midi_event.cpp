/*
 * Decodes one event per call, moving the track's cursor past it. The delta and first byte settle
 * the status, either a new one or the running one, and the status then decides how many bytes
 * follow. The reader must be kept from call to call, since the running status lives in it.
 */
#include "midi/midi_event.h"

namespace velmo {

namespace {

// The data bytes a system status carries after the first one, or -1 for the
// statuses that are not defined.
int FurtherSystemBytes(int status) {
    // 0xF2 has two data bytes and read has already taken the first, which leaves one.
    switch (status) {
        case 0xF2:
            return 1;
        case 0xF3:
        case 0xF6:
        case 0xF8:
        case 0xFA:
        case 0xFB:
        case 0xFC:
        case 0xFE:
            return 0;
        default:
            return -1;
    }
}

}  // namespace

bool EventReader::read(ByteReader& track, MidiEvent& event, MessageList& messages) {
    if (track.atEnd())
        return false;
    event = MidiEvent{};
    event.delta = track.variableLength();
    std::uint8_t first = track.byte();
    if (first >= 0x80) {
        event.status = first;
        event.ownStatus = true;
        // Statuses from 0xF0 up leave the running status alone, so channel data may resume after
        // them.
        if (first < 0xF0)
            runningStatus_ = first;
        event.data1 = track.byte();
    } else if (runningStatus_ != 0) {
        // With running status the byte just read is data: after 90 3C 40, the bytes 00 3E 40 are a
        // delta of 0 and another note on.
        event.status = runningStatus_;
        event.data1 = first;
    } else {
        messages.add(kMessageNoStatus);
        return false;
    }
    event.firstDataEnd = track.position();

    int kind = event.kind();
    // Kinds 0xC0 and 0xD0 have a single data byte and match no branch here.
    if (kind == 0x80 || kind == 0x90 || kind == 0xA0 || kind == 0xB0 || kind == 0xE0) {
        event.data2 = track.byte();
    } else if (event.status == 0xF0 || event.status == 0xF7) {
        // A system-exclusive packet: its length starts with the byte already read.
        track.skip(track.variableLengthFrom(std::uint8_t(event.data1)));
    } else if (event.status == 0xFF) {
        std::uint32_t length = track.variableLength();
        std::size_t from = track.position();
        track.skip(length);
        // A view into the track's bytes, not a copy, and shorter than the stated length when the
        // track ends early.
        event.metaData = track.bytes().subspan(from, track.position() - from);
    } else if (kind == 0xF0) {
        int further = FurtherSystemBytes(event.status);
        if (further < 0) {
            messages.add(kMessageUndefinedStatus);
        }
        track.skip(further > 0 ? further : 0);
    }
    event.end = track.position();
    // An event that ran past the end is filled in but reported as false.
    return !track.exhausted();
}

}  // namespace velmo
