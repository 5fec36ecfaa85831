/*
 * Draws the neck as text, one row per string, with each fret showing either a dash or the place
 * its note has in the chord formula. The formula is first turned into pitch classes, which the
 * rows are then matched against. The same rows go into the returned map and, after the caption,
 * into the log.
 */
#include "finder/fretboard_map.h"

#include <algorithm>
#include <vector>

#include "core/intervals.h"
#include "core/notes.h"
#include "core/text.h"
#include "finder/search_chord.h"

namespace velmo {

std::optional<FretboardMap> ShowFretboardMap(int root, std::string_view formula,
                                             std::string_view finderFormula,
                                             const Instrument& instrument, LogSink& analysisLog) {
    if (formula.empty())
        return std::nullopt;
    std::vector<int> notes{PitchClass(root)};
    // Each character after the first is a step up from the note before: root 0 with steps 4 and 3
    // gives 0, 4, 7. The first character is skipped because the root stands for it.
    for (std::size_t i = 1; i < formula.size(); ++i) {
        notes.push_back(PitchClass(notes.back() + DigitValue(formula[i])));
    }
    FretboardMap map;
    map.noteNames = NoteNamesText(root, formula);
    map.caption = "Intavolatura di " + NoteName(root) + " " + std::string(finderFormula);
    std::vector<std::string> rows{"   |0123456789|123456789|12"};
    for (int s = 0; s <= instrument.lastString; ++s) {
        std::string row = std::to_string(instrument.openStringOctave[s]) +
                          NoteName(instrument.openStringPitch[s]) + "|";
        for (int fret = 0; fret < kFretCount; ++fret) {
            auto at = std::find(notes.begin(), notes.end(),
                                PitchClass(instrument.openStringPitch[s] + fret));
            // Places count from 1, so the root shows as 1.
            row += at == notes.end() ? std::string("-") : std::to_string(at - notes.begin() + 1);
        }
        rows.push_back(row);
    }
    analysisLog.writeLine(map.caption);
    for (const std::string& row : rows) {
        map.text += row + kLineEnd;
        analysisLog.writeLine(row);
    }
    return map;
}

}  // namespace velmo
