// Names of seven-note scales: the nearest of nine reference modes and the
// degrees that differ from it.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velmo {

struct ReferenceMode {
    std::string_view intervals;
    std::string_view name;
};

// In this order: the order decides ties.
inline constexpr std::array<ReferenceMode, 9> kReferenceModes{{
    {"0221222", "Ionico"},
    {"0212221", "Dorico"},
    {"0122212", "Frigio"},
    {"0222122", "Lidio"},
    {"0221221", "Misolidio"},
    {"0212212", "Eolio"},
    {"0122122", "Locrio"},
    {"0212213", "Min Armonica"},
    {"0212222", "Min Melodica"},
}};

// For a seven-character IntervalString (trailing blanks aside): the name of
// the reference mode with the fewest differing degrees, a blank, then one
// group per differing degree ("6b ", "3# "). Any other length is named as a
// chord (ChordSuffix of the untrimmed text).
std::string ModeName(std::string_view intervals);

}  // namespace velmo
