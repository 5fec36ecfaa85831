// The notes of a scale entry's rest, as the neck charts of the diagram pages
// read them: two-digit frets, each ":" closing a string, the first group on
// the lowest string.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace velmo {

// Room for four notes on each of 14 strings; further notes are not read.
inline constexpr int kMaxScaleEntryNotes = 57;

struct ScaleEntryNote {
    int fret;
    int string;  // index 0 the highest string
};

// Nothing when the rest is not such a list for an instrument whose highest
// string index is `lastString` (a character other than a digit or ":", a lone
// digit, notes beyond the highest string).
std::optional<std::vector<ScaleEntryNote>> ScaleEntryNotes(std::string_view rest, int lastString);

}  // namespace velmo
