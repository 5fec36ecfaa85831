// The chord of one key laid on the neck: the pitch class each fret of each
// string sounds, and the frets the search enumerates because they sound a
// chord tone.
#pragma once

#include <array>
#include <vector>

#include "core/instrument.h"
#include "finder/chords/search_chord.h"

namespace velmo {

struct ChordOnNeck {
    int lastString = 0;
    int key = 0;
    int pitchMask = 0;  // ChordPitchMask
    int fretLimit = 0;  // frets 0..fretLimit - 1 are enumerated
    // Per string and fret (0..99): the bit of the pitch class sounding there.
    std::array<std::array<int, 100>, kMaxStrings> pitchBit{};
    // Per string: the frets below fretLimit whose notes are chord tones, ascending.
    std::array<std::vector<int>, kMaxStrings> toneFrets;

    bool isRoot(int s, int fret) const { return pitchBit[s][fret] == 1 << key; }

    // Lays the chord of a key on the instrument's neck. `fretLimit` is the
    // settings' FretLimit; frets from 100 up are never enumerated, because
    // they would read as muted strings.
    void lay(const Instrument& instrument, const SearchChord& chord, int fretLimit);
};

}  // namespace velmo
