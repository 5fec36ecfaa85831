// The melody-to-tablature search: a depth-first search over the strings of
// every examined note (string 0 first) that scores each way by the hand's
// shifts along the neck and its moves across the strings, cuts a partial
// way whose average so far runs too far above the best complete average,
// and writes every complete way within MaxDifficulty as a block of tablature.
#pragma once

#include <optional>
#include <string>

#include "base/run_control.h"
#include "finder/songs/mapping_output.h"

namespace velmo {

struct MappingOutcome {
    int SolutionCount = 0;
    double BestAverage = 100;
    std::string solutionCaption;         // the status caption at the end
    std::optional<std::string> message;  // a note out of reach: nothing was searched
    std::optional<Way> firstWrittenWay;  // the first block written, for the exports
    bool stopped = false;
};

// MapMelody: the search of the finder's Mus2Tab. It lets events run through
// `run` at every step and ends at once when `run` says stop; what was found
// so far is shown. Once a way is found, stepping back below the lowest note
// yet reports the progress 1 - note / NotesExamined.
MappingOutcome MapMelody(const MappingInput& input, MappingEvents& events, RunControl& run);

}  // namespace velmo
