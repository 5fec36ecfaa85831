/*
 * Reads a chord formula as a running sum of digits, collects the pitch classes it reaches and
 * writes them back as steps. SearchChord keeps the collected classes, and its formula text and
 * pitch mask are both derived from them.
 */
#include "finder/chords/search_chord.h"

#include "core/fretboard_text.h"

#include "base/text.h"
#include "core/intervals.h"
#include "core/notes.h"

namespace velmo {

std::vector<int> FormulaPitchClasses(std::string_view formula) {
    int reached = 0;
    int sum = 0;
    // A bit per sum drops repeats and sorts the result: "0435" reaches 0, 4, 7 and 0 again, giving
    // {0, 4, 7}, which StepsText writes as "043".
    for (char digit : formula) {
        sum = PitchClass(sum + DigitValue(digit));
        reached |= 1 << sum;
    }
    std::vector<int> classes;
    for (int pc = 0; pc < 12; ++pc) {
        if (reached & (1 << pc))
            classes.push_back(pc);
    }
    return classes;
}

static std::string StepsText(const std::vector<int>& classes) {
    std::string steps;
    int previous = 0;
    for (int pc : classes) {
        steps += std::to_string(pc - previous);
        previous = pc;
    }
    return steps;
}

std::string NormaliseFormula(std::string_view formula) {
    return StepsText(FormulaPitchClasses(formula));
}

std::string SearchChord::ChordFormula() const {
    return StepsText(tones);
}

int SearchChord::ChordPitchMask() const {
    int mask = 0;
    for (int tone : tones)
        mask |= 1 << PitchClass(SearchKey + tone);
    return mask;
}

SearchChord BuildSearchChord(int key, std::string_view formula) {
    return {PitchClass(key), FormulaPitchClasses(formula)};
}

std::string NoteNamesText(int root, std::string_view formula) {
    return FretboardNotes(formula, root).composition;
}

}  // namespace velmo
