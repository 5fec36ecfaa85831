// Runs the chord search as the Start button does, collecting what it writes.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "finder/chords/chord_search.h"

namespace velmo::testing {

struct RecordingEvents : SearchEvents {
    void keyStarted(int key, const std::string&) override { keys.push_back(key); }
    void keyFinished(const std::string& counters) override { finished.push_back(counters); }
    std::vector<int> keys;
    std::vector<std::string> finished;
};

struct SearchRun {
    Instrument guitar;
    SearchSettings settings;
    PositionList list1;
    std::string text1;
    VectorLogSink analysisLog, tablatureLog;
    RecordingEvents events;

    void start(const std::string& caption, const std::string& formula, int key,
               RunControl* control = nullptr) {
        UnboundedRun unbounded;
        ChordSearch search(guitar, settings, {list1, text1, analysisLog, tablatureLog, &events, {}},
                           control ? *control : unbounded);
        search.StartSearch(caption, formula, key);
    }
};

// The frets of an entry, string 0 first, -1 muted.
inline std::vector<int> FretsOf(const std::string& entry, const Instrument& guitar) {
    return ChordEntryFrets(EntryRest(entry), guitar.stringCount()).value();
}

// The pitch classes sounding in an entry, relative to `root`, as a mask.
inline int SoundingMask(const std::string& entry, const Instrument& guitar, int root) {
    std::vector<int> frets = FretsOf(entry, guitar);
    int mask = 0;
    for (int s = 0; s < guitar.stringCount(); ++s) {
        if (frets[s] >= 0)
            mask |= 1 << ((frets[s] + guitar.openStringPitch[s] - root + 120) % 12);
    }
    return mask;
}

}  // namespace velmo::testing
