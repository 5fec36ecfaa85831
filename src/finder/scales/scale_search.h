// The scale position search: from each start fret it walks the strings from
// the lowest to the highest and takes, on each string, the next notes of the
// scale inside a window of frets, so that the scale runs upwards in order
// across the neck. Each new position becomes an entry, a text diagram
// (the text diagrams and the analysis log), a repeat-marked tablature block and a run of
// song tokens in the melody line. The chord search's Start runs it in each key
// when the notes per string are not 1.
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
#include "finder/chords/entry_list.h"
#include "finder/chords/search_chord.h"
#include "finder/chords/search_settings.h"
#include "finder/scales/scale_settings.h"
#include "finder/scales/scale_texts.h"

namespace velmo {

inline constexpr const char* kCannotPlaceNotes = "Non riesco a posizionare tutte le note";

struct ScaleOutputs {
    PositionList& entries;
    std::string& textDiagrams;  // CR LF line ends
    LogSink& analysisLog;
    LogSink& tablatureLog;
    std::string& MelodyLine;
    // The notes taken, in order, over every position of the key last searched;
    // the sequence exercise reads them.
    std::vector<PositionNote>& PositionNotes;
    SearchEvents* events = nullptr;
    std::function<void(const std::string&)> showMessage;  // a message box; may be empty
};

// No chord entry drawn: no string is marked.
inline constexpr std::array<int, kMaxStrings> NoChordFrets() {
    std::array<int, kMaxStrings> frets{};
    frets.fill(-1);
    return frets;
}

class ScaleSearch {
public:
    ScaleSearch(const Instrument& instrument, const SearchSettings& search,
                const ScaleSettings& scale, ScaleOutputs outputs, RunControl& run);

    // What the finder holds beside the settings: its formula text,
    // the main window's formula and the frets of the chord entry
    // last drawn (-1 muted), which AccordiSuScaleMnu marks.
    std::string finderFormula;
    std::string mainFormula;
    std::array<int, kMaxStrings> ChordFrets = NoChordFrets();

    // The search in one key for the chord the chord search has set up.
    // The entries are kept in a run of all keys or of a stored list. Returns false
    // when a scale tone could not be placed without tuttatast: the message is
    // shown and nothing of the key is printed or shown.
    bool ScalePositionSearch(const SearchChord& chord, const std::string& caption,
                             bool storedListRun);

    // Makes Start of `search` run this in each key when NotesPerString is not
    // 1; after each key the melody line is written to "temp.mus" in
    // `melodyFolder` (when given) and printed to the tablature log. A stop of
    // the scale search stops `search` too.
    void attach(ChordSearch& search, std::optional<std::filesystem::path> melodyFolder);

    bool stopped() const { return stopped_; }

private:
    enum class Outcome { Placed, GivenUp, Failed };
    struct Scan;
    Outcome scanPosition(Scan& scan);
    Outcome scanString(Scan& scan, int s, std::string& row);
    bool takeNote(Scan& scan, int s, int fret, std::string& row);
    // The caption, the fret numbers and the rows, string 0 first, then an empty line.
    void addDiagram(const Scan& scan, std::vector<std::string>& lines) const;
    void show(const std::string& message) const;

    const Instrument& instrument_;
    const SearchSettings& search_;
    const ScaleSettings& scale_;
    ScaleOutputs out_;
    RunControl& run_;

    SearchChord chord_;
    int chordPitchMask_ = 0;
    std::string caption_;
    // The entries, for the test that lists every position once.
    EntryPrefixIndex listed_;
    std::size_t width_ = 0;  // the widest row so far, for the header's fret numbers
    bool stopped_ = false;
};

}  // namespace velmo
