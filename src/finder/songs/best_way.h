// The best way of playing a melody: an exact search over the same rules and
// costs as MapMelody that finds the complete way with the lowest average
// cost, however it pays. The state after a note holds everything the next
// note's test reads (the hand window, the string, the strings and fret
// range of its group), so ways that reach the same state are compared once
// and only the cheaper one is followed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/run_control.h"
#include "finder/songs/mapping_output.h"

namespace velmo {

struct BestWayOutcome {
    std::optional<Way> way;              // none when no complete way exists (or stopped)
    double total = 0;                    // the way's summed cost
    std::string solutionCaption;         // "1-" and its average, or "0-100.00000"
    std::optional<std::string> message;  // a note out of reach: nothing was searched
    bool stopped = false;
    // The states the search kept, summed over the notes: one for each
    // distinct state the placements of a note leave.
    std::int64_t statesKept = 0;
};

// MapMelodyBest: writes the best way as one block (to the result text and, with
// SalvaSuFileMus, to the result file) in the format of MapMelody.
BestWayOutcome MapMelodyBest(const MappingInput& input, MappingEvents& events, RunControl& run);

}  // namespace velmo
