#!/usr/bin/env python3
"""Writes the user guide's sample MIDI file, docs/guide/melodia.mid, to standard
output: a format-1 Standard MIDI File of three tracks, a conductor track
"Melodia in Do" (tempo and 4/4), the melody "Melodia" (eight bars in C major,
no note struck twice in a row) and its bass "Basso".

    scripts/dev/sample-midi.py > docs/guide/melodia.mid
"""
import struct
import sys

DIVISION = 480  # ticks per quarter note


def variable_length(number):
    out = [number & 0x7F]
    number >>= 7
    while number:
        out.insert(0, (number & 0x7F) | 0x80)
        number >>= 7
    return bytes(out)


def track(events):
    data = b"".join(variable_length(delta) + event for delta, event in events)
    data += b"\x00\xff\x2f\x00"  # end of track
    return b"MTrk" + struct.pack(">I", len(data)) + data


def track_name(text):
    return b"\xff\x03" + variable_length(len(text)) + text.encode("latin-1")


def notes(channel, program, name, line):
    events = [(0, track_name(name)), (0, bytes([0xC0 | channel, program]))]
    for pitch, ticks in line:
        events.append((0, bytes([0x90 | channel, pitch, 90])))
        events.append((ticks, bytes([0x80 | channel, pitch, 0])))
    return track(events)


QUARTER, HALF, WHOLE = DIVISION, 2 * DIVISION, 4 * DIVISION
B3, C4, D4, E4, F4, G4, A4, B4, C5 = 59, 60, 62, 64, 65, 67, 69, 71, 72
melody = [(p, QUARTER) for p in (C4, D4, E4, G4, A4, G4, E4, D4, C4, E4, G4, C5)]
melody += [(B4, HALF), (G4, HALF)]
melody += [(p, QUARTER) for p in (A4, F4, D4, F4, E4, G4, C5, G4, F4, D4, B3, D4)]
melody += [(C4, WHOLE)]
bass = [(p, WHOLE) for p in (48, 43, 48, 43, 41, 48, 43, 48)]
conductor = track([
    (0, track_name("Melodia in Do")),
    (0, b"\xff\x51\x03" + (500000).to_bytes(3, "big")),  # 120 quarters a minute
    (0, b"\xff\x58\x04\x04\x02\x18\x08"),  # 4/4
])
sys.stdout.buffer.write(b"MThd" + struct.pack(">IHHH", 6, 1, 3, DIVISION) + conductor +
                        notes(0, 24, "Melodia", melody) + notes(1, 32, "Basso", bass))
