// Runs the scale search as the finder's Start does after the scale options
// were confirmed, collecting what it writes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "finder/chords/chord_search.h"
#include "finder/scales/finder_search.h"

namespace velmo::testing {

inline constexpr const char* kMajor = "0221222";
// The entry of C major from fret 8 with three notes per string and notat on.
inline constexpr const char* kMajorFromFret8 =
    "C              081012:081012:091012:091012:101213:101213:";

struct ScaleRun {
    Instrument guitar;
    SearchSettings search;
    ScaleSettings scale;
    std::array<int, kMaxStrings> chordFrets = NoChordFrets();
    PositionList list1;
    std::string text1, melody;
    std::vector<PositionNote> notes;
    VectorLogSink analysisLog, tablatureLog;
    std::vector<std::string> messages;

    ScaleRun() { search.NotesPerString = scale.ScaleNotesPerString; }

    // Runs the finder's combined search and hands the chord search to
    // `search`; returns whether it was stopped.
    template <class Search>
    bool run(Search search, RunControl* control = nullptr,
             std::optional<std::filesystem::path> melodyFolder = std::nullopt,
             const std::string& formula = "") {
        UnboundedRun unbounded;
        RunControl& run = control ? *control : unbounded;
        FinderSearchRequest request;
        request.finderFormula = request.mainFormula = formula;
        request.chordFrets = chordFrets;
        request.melodyFolder = melodyFolder;
        return RunFinderSearch(guitar, this->search, scale, request,
                               {list1,
                                text1,
                                analysisLog,
                                tablatureLog,
                                melody,
                                notes,
                                nullptr,
                                nullptr,
                                {},
                                [this](const std::string& m) { messages.push_back(m); }},
                               run, search);
    }

    // The finder's Start: returns whether the chord search was stopped.
    bool start(const std::string& caption, const std::string& formula, int key,
               RunControl* control = nullptr,
               std::optional<std::filesystem::path> melodyFolder = std::nullopt) {
        return run(
            [&](ChordSearch& chords) {
                melody.clear();
                chords.StartSearch(caption, formula, key);
            },
            control, melodyFolder, formula);
    }
};

// The song tokens of a melody line, bar lines included.
inline std::vector<std::string> Tokens(const std::string& melody) {
    std::vector<std::string> tokens;
    for (std::size_t at = 0; at + 5 <= melody.size(); at += 5)
        tokens.push_back(melody.substr(at, 5));
    return tokens;
}

}  // namespace velmo::testing
