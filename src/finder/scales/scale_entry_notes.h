// The notes of a scale entry's rest: two-digit frets, each ":" closing a
// string, the first group on the lowest string. The scale pictures and the
// neck charts of the diagram pages read entries this way.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "finder/scales/scale_texts.h"

namespace velmo {

// Nothing when the rest is not such a list for an instrument whose highest
// string index is `lastString` (a character other than a digit or ":", a lone
// digit, notes beyond the highest string).
std::optional<std::vector<PositionNote>> ScaleEntryNotes(std::string_view rest, int lastString);

}  // namespace velmo
