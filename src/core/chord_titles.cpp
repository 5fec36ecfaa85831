/*
 * Names a note set as a chord on each of its notes, and lists the notes a mask stands for on a
 * given root.
 */
#include "core/chord_titles.h"

#include "core/analysis_view.h"

namespace velmo {

std::string TitlesOnEveryRoot(const std::vector<int>& notes) {
    std::string titles;
    const int count = int(notes.size());
    for (int root = 0; root < count; ++root) {
        // The last step returns to the root, where the offset is 0 again and adds no new bit: from
        // 4 in 0 4 7 the offsets are 3, 8, 0.
        IntervalMask mask =
            StackedChordMask(notes, root, count, [root](int j) { return root + j; });
        titles += NameChord(notes[root], mask).title + ";";
    }
    return titles;
}

std::vector<int> NotesOfMask(int root, int mask) {
    std::vector<int> notes;
    for (int k = 0; k < 12; ++k) {
        if (mask & (1 << k))
            notes.push_back(PitchClass(root + k));
    }
    return notes;
}

}  // namespace velmo
