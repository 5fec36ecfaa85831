// Which finger of the fretting hand presses each string of a chord position:
// 1 the index to 4 the little finger, 0 for open and muted strings. The hand
// model is described in docs/finger-numbers.md.
#pragma once

#include <string>
#include <vector>

namespace velmo {

// The finger of a fretted string of a position that four fingers cannot hold.
inline constexpr int kNoFinger = -1;

// How the hand holds a position: the finger on each string and what the
// playability measure reads of it.
struct HandFingering {
    std::vector<int> fingers;  // per string as FingerNumbers gives them
    bool playable = true;      // false when no fingering holds the position
    int fingersUsed = 0;
    int indexBarreStrings = 0;  // strings the index lies across (0: no barre)
    int otherBarres = 0;        // barres of the middle, ring or little finger
    int arches = 0;             // strings a barre arches over, held lower by another finger
    double cost = 0;            // what the chosen fingering costs the hand
};

// `frets` holds one value per string, index 0 the highest string (as
// ChordEntryFrets gives them): -1 muted, 0 open, above 0 the fret. The
// cheapest fingering of the position; when none holds it within a hand's
// reach, every fretted string gets kNoFinger and `playable` is false.
HandFingering FingerHand(const std::vector<int>& frets);

// The fingers of FingerHand, in the same order as `frets`.
std::vector<int> FingerNumbers(const std::vector<int>& frets);

// A finger as a label writes it: its digit, "?" for kNoFinger, "" for none.
std::string FingerText(int finger);

}  // namespace velmo
