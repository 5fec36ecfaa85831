/*
 * Reads note symbols and uses them to separate a chord symbol from its bass.
 */
#include "core/slash_chord.h"

#include <cctype>

#include "core/intervals.h"
#include "core/notes.h"

namespace velmo {

int PitchFromNoteSymbol(std::string_view note) {
    if (note.empty() || note.size() > 2)
        return -1;
    // The blank pads the letter to a two-character note cell. Accidentals wrap round the octave:
    // "Cb" gives 11, "B#" gives 0.
    int pitch = PitchFromNoteName(std::string(1, note[0]) + " ");
    if (pitch < 0 || note.size() == 1)
        return pitch;
    if (note[1] == '#')
        return PitchClass(pitch + 1);
    if (note[1] == 'b')
        return PitchClass(pitch - 1);
    return -1;
}

SlashSplit SplitSlashBass(std::string_view symbol) {
    SlashSplit split;
    split.chord = std::string(symbol);
    std::size_t slash = symbol.rfind('/');
    if (slash == std::string_view::npos || slash + 1 == symbol.size() ||
        !std::isalpha(static_cast<unsigned char>(symbol[slash + 1]))) {
        return split;
    }
    std::string_view after = symbol.substr(slash + 1);
    int bass = PitchFromNoteSymbol(after);
    if (bass < 0) {
        // In "C/Gm" the word after the slash is no note, so it is reported here while chord keeps
        // the whole symbol and bass stays -1.
        split.badBass = std::string(after);
        return split;
    }
    split.chord = std::string(symbol.substr(0, slash));
    split.bass = bass;
    return split;
}

}  // namespace velmo
