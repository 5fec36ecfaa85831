/*
 * Names a seven-step scale by measuring it against every reference mode and keeping the closest;
 * other lengths go to ChordSuffix.
 */
#include "core/mode_name.h"

#include "base/text.h"
#include "core/chord_symbol.h"

namespace velmo {

std::string ModeName(std::string_view intervals) {
    std::string scale = TrimRight(intervals);
    if (scale.size() != 7)
        return ChordSuffix(intervals);

    std::size_t fewest = kReferenceModes.size();  // more than any count of degrees
    std::string result;
    for (const ReferenceMode& mode : kReferenceModes) {
        // Running semitone totals, not reduced modulo 12.
        int scaleTotal = 0;
        int modeTotal = 0;
        std::size_t differences = 0;
        std::string description;
        for (std::size_t degree = 0; degree < 7; ++degree) {
            scaleTotal += DigitValue(scale[degree]);
            modeTotal += DigitValue(mode.intervals[degree]);
            if (scaleTotal == modeTotal)
                continue;
            ++differences;
            description += std::to_string(degree + 1) + (scaleTotal > modeTotal ? "# " : "b ");
        }
        // Strictly fewer, so the earlier mode wins a tie: "0221212" is one degree away from both
        // "Misolidio" (6b) and "Eolio" (3#), and the result is "Misolidio 6b ".
        if (differences < fewest) {
            fewest = differences;
            // An exact match leaves just the name and its blank.
            result = std::string(mode.name) + " " + description;
        }
    }
    return result;
}

}  // namespace velmo
