#include "finder/chords/chord_positions.h"

#include "finder/chords/chord_search.h"

namespace velmo {

FoundPositions ChordPositions(const Instrument& instrument, const SearchSettings& settings,
                              const std::string& caption, std::string_view formula, int key,
                              bool allKeys, RunControl& run) {
    SearchSettings keys = settings;
    keys.InTutteLeTonalita = allKeys;
    keys.NotesPerString = 1;
    FoundPositions found;
    std::string text1;
    NullLogSink log;
    ChordSearch search(instrument, keys, {found.entries, text1, log, log, nullptr, {}}, run);
    search.StartSearch(caption, formula, key);
    found.stopped = search.stopRequested();
    return found;
}

}  // namespace velmo
