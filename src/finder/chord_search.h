// The chord position search: every combination of frets whose notes are chord
// tones is judged against the playability rules of the search settings, and
// each accepted position is recorded in the results list (List1), as a text
// diagram (Text1 and the analysis log) and as a tablature column.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/run_control.h"
#include "core/instrument.h"
#include "finder/entry_list.h"
#include "finder/fingering.h"
#include "finder/position_texts.h"
#include "finder/search_chord.h"
#include "finder/search_settings.h"

namespace velmo {

// The chord namer that titles text diagrams and pictures (the chord suffix of a formula).
using ChordNamer = std::function<std::string(std::string_view formula)>;

// What a window shows while a search runs; every call is optional.
class SearchEvents {
public:
    virtual ~SearchEvents() = default;
    // A key's search begins: select `key` in the tonality list and show the caption.
    virtual void keyStarted(int /*key*/, const std::string& /*caption*/) {}
    // List1 or Text1 changed (an entry was added, the list or the text emptied).
    virtual void resultsChanged() {}
    // The running counters "selected/analysed" for Label1.
    virtual void countersShown(const std::string& /*counters*/) {}
    // A stored chord list's next chord: show its formula and caption.
    virtual void storedChordStarted(const std::string& /*formula*/,
                                    const std::string& /*caption*/) {}
    // A key's search ended: its counters for the label testo (progress is then 100 %).
    virtual void keyFinished(const std::string& /*counters*/) {}
};

struct SearchOutputs {
    PositionList& List1;    // the temporary archive
    std::string& Text1;     // the text diagrams, CR LF line ends
    LogSink& analysisLog;   // guitar.dat
    LogSink& tablatureLog;  // guitar.tab
    SearchEvents* events = nullptr;
    ChordNamer namer;  // may be empty: the diagram's log line then has no chord name
};

// A position accepted in mode 1, handed to the chord connection.
struct RecordedPosition {
    std::string fretList;  // lowest string first, "X" muted
    std::string slash;     // "\" and the bass's note cell for an inversion, else empty
    bool fromWindow;       // a fret window of a wider position, not the full position
    Fingering position;    // the position as judged
};

class ChordSearch {
public:
    ChordSearch(const Instrument& instrument, const SearchSettings& settings, SearchOutputs outputs,
                RunControl& run);

    // The Start button: searches `formula` (the finder's formula text) titled
    // `caption` (root cell + name) from the key `firstKey`, in all twelve keys
    // when InTutteLeTonalita is on.
    void StartSearch(const std::string& caption, std::string_view formula, int firstKey);
    // The Stop button: every enumeration level ends at its next step.
    void StopSearch() { StopRequested = true; }
    bool stopRequested() const { return StopRequested; }

    // Runs instead of the chord search in each key when NotesPerString is not 1.
    std::function<void(int key, const std::string& caption)> scalePositionSearch;

    // The chord connection drives the judging itself: it sets the chord of a
    // key (after the settings) and the caption, lays a position into fingering() and calls
    // EvaluatePosition(1); onConnection receives each accepted position.
    void setChord(const SearchChord& chord);
    void setCaption(const std::string& caption) { caption_ = caption; }
    Fingering& fingering() { return Fingering_; }
    void EvaluatePosition(int mode);
    bool connectionFound() const { return ConnectionFound; }
    std::function<void(const RecordedPosition&)> onConnection;

    // The judging steps, on the fingering and its working copy.
    int MeasureSpan();
    int CheckTones();
    bool TonesCovered(int required, int& count);

    const SearchChord& chord() const { return chord_; }
    const std::string& caption() const { return caption_; }
    const Fingering& working() const { return working_; }
    int analysedCount() const { return AnalysedCount; }
    int selectedCount() const { return SelectedCount; }
    int minFret() const { return MinFret; }
    int maxFret() const { return MaxFret; }
    SearchOutputs& outputs() { return out_; }

    // Set while a stored chord list is searched: the scale search then keeps
    // List1 and the chord connection keeps Text1.
    bool StoredListRun = false;

    // "selected/analysed" as the labels show it.
    std::string counters() const;

private:
    void EnumerateFrets(int s);
    struct FretRange {
        int low = 99, high = 0;
        FretRange with(int fret, bool apert) const;
        int span() const { return high < low ? 0 : high - low; }
    };
    void enumerateFrets(int s, int played, FretRange range);
    // Judges the fingering from its sounding set and the span MeasureSpan gives.
    void judgeCandidate(int mode, int played, bool anyMuted);
    void countAnalysed(long count);
    void reportEnumerationProgress();
    void judgeWindows(int base, int span, int mode);
    // Judges a counted window sounding the strings of `inside` whose tones pass.
    void judgeWindow(int inside, int mode);
    void judgeFullPosition(int mode);
    void record(int mode, bool fromWindow);
    void AddTextDiagram();
    int pitchClassAt(int s, int fret) const { return (instrument_.openStringPitch[s] + fret) % 12; }
    int playedPitchClasses() const;
    bool covers(int played, int required, int& count) const;
    int verdictFor(int played) const;
    int cachedVerdict(int played);
    bool passesStringFilter() const;

    const Instrument& instrument_;
    const SearchSettings& settings_;
    SearchOutputs out_;
    RunControl& run_;
    TablatureColumns tablature_;
    // List1's entries as the search found them; entries the window edits or
    // deletes meanwhile are seen at the next key.
    EntryPrefixIndex listed_;

    SearchChord chord_;
    int chordPitchMask_ = 0;
    // Per string and fret: the bit of the pitch class sounding there.
    std::array<std::array<int, 100>, kMaxStrings> pitchBit_{};
    // Per string: the frets below the fret limit whose notes are chord tones.
    std::array<std::vector<int>, kMaxStrings> toneFrets_;
    // Per string: how many positions complete one placed down to that string.
    std::array<long, kMaxStrings> completions_{};
    // CheckTones by set of sounding pitch classes, filled as sets occur; the
    // verdicts follow the settings as they are when the chord is set.
    std::array<std::int8_t, 4096> verdicts_{};
    std::string caption_;
    std::string formula_;
    int fretLimit_ = 0;

    static constexpr int kCandidatesPerPoll = 16;
    static constexpr int kMaxFret = 99;
    int nextCountersShown_ = 1000;
    int sinceLastPoll_ = 0;

    bool StopRequested = false;
    bool ConnectionFound = false;
    int AnalysedCount = 0;
    int SelectedCount = 0;
    int MinFret = 0;
    int MaxFret = 0;
    Fingering Fingering_{};
    Fingering working_{};
};

}  // namespace velmo
