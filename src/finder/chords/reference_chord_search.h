// The chord search by the literal enumeration: every combination of
// chord-tone frets, string 0 the outermost loop and frets ascending, each one
// judged whole or cut into fret windows. It defines what the search lists, in
// which order and with which counters; ChordSearch lists the same while
// building only the positions that can pass. Kept for the tests and the
// benchmark, which hold the search against it.
#pragma once

#include "finder/chords/chord_search.h"

namespace velmo {

class ReferenceChordSearch : public ChordSearch {
public:
    using ChordSearch::ChordSearch;

private:
    void searchPositions() override;
    // A position met through two combinations is recorded twice: the second
    // time the duplicate test turns it away.
    bool findsEachEntryOnce() const override { return false; }
    void EnumerateFrets(int s);
    struct FretRange {
        int low = 99, high = 0;
        FretRange with(int fret, bool apert) const;
        int span() const { return high < low ? 0 : high - low; }
    };
    void enumerateFrets(int s, int played, FretRange range);
    void reportEnumerationProgress();

    // Per string: how many positions complete one placed down to that string.
    std::array<long, kMaxStrings> completions_{};
};

}  // namespace velmo
