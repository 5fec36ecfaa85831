// The instrument: number of strings and the open-string tuning. Index 0 is the
// highest string.
#pragma once

#include <array>

namespace velmo {

// Fingering arrays hold 15 cells: up to 14 strings and one spare cell below
// the last string that the position tests use.
inline constexpr int kMaxStrings = 14;
inline constexpr int kFretCount = 23;  // frets 0..22

struct Instrument {
    int lastString = 5;  // number of strings - 1
    std::array<int, kMaxStrings> openStringPitch{4, 11, 7, 2, 9, 4};
    std::array<int, kMaxStrings> openStringOctave{2, 1, 1, 1, 0, 0};

    int stringCount() const { return lastString + 1; }
    // The absolute pitch of open string s: 12 * octave + pitch class.
    int openPitch(int s) const { return 12 * openStringOctave[s] + openStringPitch[s]; }
};

}  // namespace velmo
