// Which finger of the fretting hand presses each string of a chord position:
// 1 the index to 4 the little finger, 0 for open and muted strings. The hand
// model is described in docs/finger-numbers.md.
#pragma once

#include <string>
#include <vector>

namespace velmo {

// The finger of a fretted string of a position that four fingers cannot hold.
inline constexpr int kNoFinger = -1;

// `frets` holds one value per string, index 0 the highest string (as
// ChordEntryFrets gives them): -1 muted, 0 open, above 0 the fret. The answer
// has the same order. When no fingering holds the position within a hand's
// reach, every fretted string gets kNoFinger.
std::vector<int> FingerNumbers(const std::vector<int>& frets);

// A finger as a label writes it: its digit, "?" for kNoFinger, "" for none.
std::string FingerText(int finger);

}  // namespace velmo
