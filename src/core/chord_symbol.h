// Chord symbols: the suffix that names a chord from its interval steps, and
// the interval mask of a typed symbol. Both run a fixed, ordered series of
// tests on bit groups of the mask; the order decides the result.
#pragma once

#include <string>
#include <string_view>

#include "core/intervals.h"

namespace velmo {

// The suffix of the chord whose IntervalString is `formula` ("m7", "\xB0",
// "sus4", "9/6", ...); the empty text for an empty formula or a major triad.
std::string ChordSuffix(std::string_view formula);

// The mask of a typed chord symbol. Every recognised token is removed from
// `symbol`, which keeps what no token matched (the root's letters, other words).
IntervalMask ParseChordSymbol(std::string& symbol);

// Removes the first occurrence of `token` (case-sensitive) from `text` and
// returns its 1-based position; 0 when absent or when the token is empty.
int FindAndRemove(std::string& text, std::string_view token);

}  // namespace velmo
