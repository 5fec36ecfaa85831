/*
 * Converts between step digits and pitch-class bits; a pitch class reached twice sets one bit, so
 * the way back can lose notes.
 */
#include "core/intervals.h"

#include "base/text.h"

namespace velmo {

IntervalMask MaskFromIntervals(std::string_view intervals) {
    int pitch = 0;
    IntervalMask mask = 0;
    for (char c : intervals) {
        // "043" reaches 0, 4 and 7: mask 145.
        pitch = (pitch + DigitValue(c)) % 12;
        mask |= 1 << pitch;
    }
    return mask;
}

std::string IntervalsFromMask(IntervalMask mask) {
    std::string text;
    int previous = 0;
    for (int k = 0; k < 12; ++k) {
        if (mask & (1 << k)) {
            text += std::to_string(k - previous);
            previous = k;
        }
    }
    return text;
}

}  // namespace velmo
