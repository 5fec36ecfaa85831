// The titles of a set of notes read as a chord on each of its notes in turn.
#pragma once

#include <string>
#include <vector>

namespace velmo {

// For each note of `notes` (pitch classes, in the order given) as the root,
// the chord title of the set stacked from that root round the others: the
// root's cell and the chord suffix, each title followed by ";".
std::string TitlesOnEveryRoot(const std::vector<int>& notes);

// The pitch classes of a mask on `root`, ascending from the root.
std::vector<int> NotesOfMask(int root, int mask);

}  // namespace velmo
