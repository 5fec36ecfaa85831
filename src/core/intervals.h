// The interval model: a chord or scale as an IntervalString (one digit per
// semitone step, the first from the root) and as an IntervalMask (bit k set
// when the pitch class k semitones above the root is present).
#pragma once

#include <string>
#include <string_view>

namespace velmo {

using IntervalMask = int;

IntervalMask MaskFromIntervals(std::string_view intervals);
std::string IntervalsFromMask(IntervalMask mask);

// Pitch arithmetic is modulo 12, a negative difference corrected first.
inline int PitchClass(int pitch) {
    return ((pitch % 12) + 12) % 12;
}

// Masks with a fixed meaning in the chord vocabulary.
namespace masks {
inline constexpr IntervalMask kAnyThird = 24;
inline constexpr IntervalMask kAnyFifth = 448;
inline constexpr IntervalMask kMajorTriad = 145;
inline constexpr IntervalMask kMinorTriad = 137;
inline constexpr IntervalMask kAugmentedTriad = 273;
inline constexpr IntervalMask kDiminishedTriad = 73;
inline constexpr IntervalMask kDiminishedSeventh = 585;
inline constexpr IntervalMask kHalfDiminishedSeventh = 1097;
inline constexpr IntervalMask kRootMajorThird = 17;
inline constexpr IntervalMask kRootMinorThird = 9;
inline constexpr IntervalMask kThirteenthSet = 1572;
inline constexpr IntervalMask kEleventhSet = 1060;
inline constexpr IntervalMask kMajorScale = 2741;
}  // namespace masks

}  // namespace velmo
