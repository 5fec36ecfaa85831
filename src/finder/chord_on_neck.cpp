/*
 * Tabulates for each string the pitch-class bits of frets 0 to 99 and, in ascending order, the
 * frets below the limit that hold chord tones.
 */
#include "finder/chord_on_neck.h"

#include <algorithm>

namespace velmo {

ChordOnNeck LayChordOnNeck(const Instrument& instrument, const SearchChord& chord, int fretLimit) {
    ChordOnNeck neck;
    neck.lastString = instrument.lastString;
    neck.key = chord.SearchKey;
    neck.pitchMask = chord.ChordPitchMask();
    neck.fretLimit = std::clamp(fretLimit, 0, 100);
    for (int s = 0; s <= instrument.lastString; ++s) {
        for (int fret = 0; fret < 100; ++fret) {
            // Open pitch 64 at fret 3 gives 67 % 12 = 7, so bit 7.
            neck.pitchBit[s][fret] = 1 << ((instrument.openStringPitch[s] + fret) % 12);
            if (fret < neck.fretLimit && (neck.pitchMask & neck.pitchBit[s][fret]))
                neck.toneFrets[s].push_back(fret);
        }
    }
    return neck;
}

}  // namespace velmo
