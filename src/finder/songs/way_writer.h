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

// Where one note of a way stands in the text of its block: its column's
// three characters begin at `column` on line `line` (the header line of its
// part of the block, counted from the start of the text the block was
// appended to) and on each of the `lines` - 1 string lines below it.
struct WayColumn {
    int line = 0;
    std::size_t column = 0;
    int lines = 0;
    bool operator==(const WayColumn&) const = default;
};

// Appends the way's block to `text`: 38 degree signs, its average, then its
// header and string lines (CR LF line ends). The empty line that follows a
// way in the results is the caller's. With `columns`, each note's column is
// added to it, in the order of the way's notes.
void AppendWayBlock(std::string& text, const Way& way, const Song& song, int lastString,
                    std::vector<WayColumn>* columns = nullptr);

}  // namespace velmo
