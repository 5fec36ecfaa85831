// The chords of a progression for the smoothest path, as typed or copied: chord
// symbols ("Cmaj7 Am7 Dm7 G7", separated by blanks, commas or lines) or the
// lines of a chord list (root cell, name in 15 characters, formula from
// character 18), headings starting with "_" skipped. A line is read as
// symbols when every word of it is one, else as a list line. A symbol may
// name its bass after a slash ("C/E", "D/F#").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmo {

struct PathChord {
    std::string written;  // the symbol or the list line, as it was given
    int root = 0;
    std::string formula;  // IntervalString
    std::string caption;  // the title the positions are listed under
    int bass = -1;        // a slash chord's bass (pitch class), else -1
};

struct PathChords {
    std::vector<PathChord> chords;
    std::string unreadable;  // the first symbol that names no chord, else empty
    std::string badBass;     // what follows its slash when that is no note, else empty
};

// A chord symbol: a slash bass is split off (SplitSlashBass), then
// ParseChordSymbol reads the chord; what it leaves must be a root (a letter
// C..B, then "#" or "b" or nothing) and "/" signs only. False, with
// `badBass` set when the slash names no note, for anything else.
bool ReadChordSymbol(std::string_view symbol, PathChord& chord, std::string* badBass = nullptr);

PathChords ReadPathChords(std::string_view text);

}  // namespace velmo
