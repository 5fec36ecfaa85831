/*
 * Names the chord that a choice of frets sounds, by folding the played strings into one
 * pitch-class mask and reading formula and titles from it. The labels keep one entry per string,
 * while notes doubled on several strings count once in the mask.
 */
#include "core/fret_set_name.h"

#include "core/chord_titles.h"
#include "core/intervals.h"
#include "core/notes.h"

namespace velmo {

namespace {

// Each step is the distance from the note before, the first one from C: 1, 4, 9 give "135". A step
// of 11 is written as "1".
std::string FormulaFromC(const std::vector<int>& ascending) {
    std::string formula;
    int previous = 0;
    for (int pc : ascending) {
        formula += std::to_string((pc - previous) % 10);
        previous = pc;
    }
    return formula;
}

}  // namespace

FretSetName NameFretSet(const Instrument& instrument, const std::vector<int>& frets) {
    FretSetName name;
    IntervalMask mask = 0;
    for (int s = 0; s < int(frets.size()); ++s) {
        if (frets[s] == kNotPlayed) {
            name.fretLabels.push_back("X");
            name.noteLabels.push_back("X");
            continue;
        }
        int pc = PitchClass(instrument.openStringPitch[s] + frets[s]);
        // The six default open strings set only five bits, as pitch class 4 sounds twice; the
        // formula is then "22322".
        mask |= 1 << pc;
        name.fretLabels.push_back(std::to_string(frets[s]));
        name.noteLabels.push_back(NoteName(pc));
    }
    std::vector<int> notes = NotesOfMask(0, mask);
    name.formula = FormulaFromC(notes);
    name.titles = TitlesOnEveryRoot(notes);
    return name;
}

}  // namespace velmo
