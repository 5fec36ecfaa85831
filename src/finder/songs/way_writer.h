// Writing a way of playing a melody as a block of tablature: a line of the
// hand's window changes above one line per string, three characters per
// column, with the song's bar lines and their note numbers, wrapped when
// the header passes 75 characters.
#pragma once

#include <string>
#include <vector>

#include "finder/songs/song.h"

namespace velmo {

// Where one examined note is played.
struct PlacedNote {
    int fret = 0;
    int string = 0;
    int windowLow = 0;  // shown above the note when not 0
    bool joined = false;
    bool operator==(const PlacedNote&) const = default;
};

// A complete way: the examined notes from `firstNote` on, in order.
struct Way {
    int firstNote = 0;
    std::vector<PlacedNote> notes;
    double average = 0;
};

// Appends the way's block to `text`: 38 degree signs, its average, then its
// header and string lines (CR LF line ends). The empty line that follows a
// way in the results is the caller's.
void AppendWayBlock(std::string& text, const Way& way, const Song& song, int lastString);

}  // namespace velmo
