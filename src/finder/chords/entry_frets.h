// The fret list of a chord entry as the connection and the progressions read
// it: the items between "[" and "]", separated by blanks, from the lowest
// string up.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace velmo {

// The value an "X" or "x" item reads as: a muted string.
inline constexpr int kMutedItem = 120;

// The items, lowest string first: frets 0..99, or kMutedItem. Nothing when the
// entry holds no such list (a scale entry, a typed text, an empty list).
std::optional<std::vector<int>> EntryFretItems(std::string_view entry);

}  // namespace velmo
