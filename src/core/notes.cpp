/*
 * Converts pitch classes to name cells and melody letters and back by position in the constant
 * strings; failed lookups give -1.
 */
#include "core/notes.h"

#include "core/intervals.h"

namespace velmo {

std::string NoteName(int pc) {
    return std::string(kNoteNames.substr(2 * PitchClass(pc), 2));
}

char NoteLetter(int pc) {
    // Index 0 is the rest, hence the shift by one.
    return kNoteLetters[PitchClass(pc) + 1];
}

int PitchFromLetter(std::string_view letter) {
    if (letter.empty())
        return -1;
    std::size_t position = kNoteLetters.find(letter);
    if (position == std::string_view::npos || position < 1 || position > 12)
        return -1;
    return int(position) - 1;
}

int PitchFromNoteName(std::string_view cell) {
    // A natural needs its blank: "C " gives 0, "C" gives -1.
    if (cell.size() != 2)
        return -1;
    for (int pc = 0; pc < 12; ++pc) {
        if (kNoteNames.substr(2 * pc, 2) == cell)
            return pc;
    }
    return -1;
}

}  // namespace velmo
