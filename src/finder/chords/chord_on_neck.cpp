#include "finder/chords/chord_on_neck.h"

#include <algorithm>

namespace velmo {

void ChordOnNeck::lay(const Instrument& instrument, const SearchChord& chord, int limit) {
    lastString = instrument.lastString;
    key = chord.SearchKey;
    pitchMask = chord.ChordPitchMask();
    fretLimit = std::clamp(limit, 0, 100);
    for (int s = 0; s <= lastString; ++s) {
        toneFrets[s].clear();
        int pitchClass = instrument.openStringPitch[s] % 12;
        for (int fret = 0; fret < 100; ++fret) {
            pitchBit[s][fret] = 1 << pitchClass;
            if (fret < fretLimit && (pitchMask & pitchBit[s][fret]))
                toneFrets[s].push_back(fret);
            pitchClass = pitchClass == 11 ? 0 : pitchClass + 1;
        }
    }
}

}  // namespace velmo
