// Slash chords: "C/E", "G/B", "D/F#" name, after the last "/", the note the
// chord sounds lowest. Only a note name ends such a symbol; a slash followed
// by anything else keeps the chord-symbol parser's meaning ("7/9").
#pragma once

#include <string>
#include <string_view>

namespace velmo {

// The pitch class of a note as a chord symbol writes it: a letter C..B, then
// "#", "b" or nothing. -1 for anything else.
int PitchFromNoteSymbol(std::string_view note);

struct SlashSplit {
    std::string chord;    // the symbol without its bass
    int bass = -1;        // the bass's pitch class; -1 when the symbol names none
    std::string badBass;  // what follows the slash when it starts like a note but is none
};

// Splits a symbol at its last "/" when a letter follows it: a note name is
// the bass, any other word is a bad bass. Otherwise the symbol is left whole.
SlashSplit SplitSlashBass(std::string_view symbol);

}  // namespace velmo
