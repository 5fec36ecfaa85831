// The chord search's enumeration of one key alone, without the search around
// it (no counters, texts, lists or duplicate test): the floor the benchmarks
// hold the search against.
#pragma once

#include <string>

#include "core/notes.h"
#include "finder/chords/position_enumeration.h"

namespace velmo {

// Hands each position of `formula` in `key` to `found`, in the search's order.
inline void EnumerateKey(const Instrument& guitar, const SearchSettings& settings,
                         const std::string& formula, int key,
                         const std::function<void(const FoundPosition&)>& found) {
    SearchChord chord = BuildSearchChord(key, formula);
    ChordOnNeck neck;
    neck.lay(guitar, chord, settings.FretLimit());
    ToneVerdicts verdicts(settings, key, chord.ChordPitchMask());
    UnboundedRun run;
    PositionEnumeration enumeration(guitar, settings, chord, neck, verdicts, run);
    bool stop = false;
    enumeration.run(found, stop);
}

// The line a position is listed with, titled by the key's note name alone.
inline void WriteEntryLine(std::string& line, int key, const FoundPosition& position,
                           int lastString) {
    line.assign(NoteName(key)).resize(15, ' ');
    line.append("[").append(FretList(position.working, lastString)).append("]");
}

}  // namespace velmo
