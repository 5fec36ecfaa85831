/*
 * Reads the text in one pass: with lastString 5, "0305:07" gives frets 3 and 5 on string 5 and
 * fret 7 on string 4.
 */
#include "finder/scales/scale_entry_notes.h"

namespace velmo {

static bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::optional<std::vector<PositionNote>> ScaleEntryNotes(std::string_view rest, int lastString) {
    std::vector<PositionNote> notes;
    int string = lastString;
    for (std::size_t p = 0; p < rest.size();) {
        if (rest[p] == ':') {
            --string;
            ++p;
            continue;
        }
        // The string is checked only when a note is read, so extra closing colons are accepted.
        if (p + 1 >= rest.size() || !IsDigit(rest[p]) || !IsDigit(rest[p + 1]) || string < 0)
            return std::nullopt;
        notes.push_back({(rest[p] - '0') * 10 + (rest[p + 1] - '0'), string});
        p += 2;
    }
    return notes;
}

}  // namespace velmo
