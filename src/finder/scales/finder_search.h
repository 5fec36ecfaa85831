// The finder's combined search: the chord search with the scale search
// attached, so that Start finds chord positions when the notes per string
// are 1 and scale positions otherwise. The finder window, the command-line
// tool and the tests all run it through RunFinderSearch, so that the two
// searches are wired together in one place.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/run_control.h"
#include "core/instrument.h"
#include "finder/chords/chord_search.h"
#include "finder/scales/scale_search.h"
#include "finder/scales/scale_settings.h"

namespace velmo {

// What the combined search writes: both searches add to the same entries,
// text diagrams and logs; the scale search also writes the melody line and
// the notes it took.
struct FinderSearchOutputs {
    PositionList& entries;
    std::string& textDiagrams;  // CR LF line ends
    LogSink& analysisLog;
    LogSink& tablatureLog;
    std::string& melodyLine;
    std::vector<PositionNote>& positionNotes;
    SearchEvents* chordEvents = nullptr;                  // may be null
    SearchEvents* scaleEvents = nullptr;                  // may be null
    ChordNamer namer;                                     // may be empty
    std::function<void(const std::string&)> showMessage;  // a message box; may be empty
};

// What the scale search takes from the finder beside the settings.
struct FinderSearchRequest {
    std::string finderFormula;  // the finder's formula text
    std::string mainFormula;    // the main window's formula
    std::array<int, kMaxStrings> chordFrets = NoChordFrets();
    // Where "temp.mus" is written after each key; none: not written.
    std::optional<std::filesystem::path> melodyFolder;
    // Chord positions are searched on the neck above this capo; scale
    // positions always on the open neck.
    int capoFret = 0;
};

// Makes the chord search on `instrument` with the scale search attached and
// hands the chord search to `search` (which starts it, e.g. StartSearch or
// SearchAfterOptionsDialog). Returns whether the run was stopped.
bool RunFinderSearch(const Instrument& instrument, const SearchSettings& settings,
                     const ScaleSettings& scaleSettings, const FinderSearchRequest& request,
                     const FinderSearchOutputs& outputs, RunControl& run,
                     const std::function<void(ChordSearch&)>& search);

}  // namespace velmo
