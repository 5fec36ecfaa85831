// The chord position search: the positions whose notes are chord tones are
// judged against the playability rules of the search settings, and each
// accepted position is recorded in the results list (the entries), as a text
// diagram (the text diagrams and the analysis log) and as a tablature column.
//
// What it lists is defined by the literal enumeration of every combination of
// chord-tone frets, each cut into fret windows when too wide; the search
// builds only the positions that can pass the rules and lists them in that
// enumeration's order (ReferenceChordSearch keeps the literal enumeration).
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/run_control.h"
#include "core/instrument.h"
#include "finder/chords/chord_on_neck.h"
#include "finder/chords/entry_list.h"
#include "finder/chords/fingering.h"
#include "finder/chords/position_enumeration.h"
#include "finder/chords/position_texts.h"
#include "finder/chords/search_chord.h"
#include "finder/chords/search_settings.h"
#include "finder/chords/tone_verdicts.h"

namespace velmo {

// The chord namer that titles text diagrams and pictures (the chord suffix of a formula).
using ChordNamer = std::function<std::string(std::string_view formula)>;

// What a window shows while a search runs; every call is optional.
class SearchEvents {
public:
    virtual ~SearchEvents() = default;
    // A key's search begins: select `key` in the tonality list and show the caption.
    virtual void keyStarted(int /*key*/, const std::string& /*caption*/) {}
    // The entries or the text diagrams changed (an entry was added, the list or the text emptied).
    virtual void resultsChanged() {}
    // The entries were put in another order (PlayabilityOrder).
    virtual void resultsReordered() { resultsChanged(); }
    // The running counters "selected/analysed" for the status caption.
    virtual void countersShown(const std::string& /*counters*/) {}
    // A stored chord list's next chord: show its formula and caption.
    virtual void storedChordStarted(const std::string& /*formula*/,
                                    const std::string& /*caption*/) {}
    // A key's search ended: its counters for the label testo (progress is then 100 %).
    virtual void keyFinished(const std::string& /*counters*/) {}
    // False when the counters are not shown: countersShown and keyFinished
    // are then not called, and the counters are worked out only when asked
    // for (the literal count takes longer than the search).
    virtual bool showsCounters() const { return true; }
};

struct SearchOutputs {
    PositionList& entries;      // the results list: the finder's temporary archive
    std::string& textDiagrams;  // CR LF line ends
    LogSink& analysisLog;       // guitar.dat
    LogSink& tablatureLog;      // guitar.tab
    SearchEvents* events = nullptr;
    ChordNamer namer;  // may be empty: the diagram's log line then has no chord name
    // False when nothing shows the text diagrams: they then stay empty, and the text
    // diagrams are built only for an analysis log that keeps them.
    bool keepTextDiagrams = true;
};

// A position accepted in mode 1, handed to the chord connection.
struct RecordedPosition {
    std::string fretList;  // lowest string first, "X" muted
    std::string slash;     // "\" and the bass's note cell for an inversion, else empty
    bool fromWindow;       // a fret window of a wider position, not the full position
    Fingering position;    // the position as judged
};

// How much work a search did, summed over its keys: complete candidates its
// enumeration built, and candidates (or fret windows of them) the playability
// rules were applied to.
struct SearchStatistics {
    long built = 0;
    long judged = 0;
};

class ChordSearch {
public:
    ChordSearch(const Instrument& instrument, const SearchSettings& settings, SearchOutputs outputs,
                RunControl& run);
    virtual ~ChordSearch() = default;

    // The Start button: searches `formula` (the finder's formula text) titled
    // `caption` (root cell + name) from the key `firstKey`, in all twelve keys
    // when InTutteLeTonalita is on.
    void StartSearch(const std::string& caption, std::string_view formula, int firstKey);
    // The Stop button: every enumeration level ends at its next step.
    void StopSearch() { StopRequested = true; }
    bool stopRequested() const { return StopRequested; }

    // Runs instead of the chord search in each key when NotesPerString is not 1.
    std::function<void(int key, const std::string& caption)> scalePositionSearch;
    // Whether that scale search repeats in every key: its own mark, so that
    // the chord search's InTutteLeTonalita does not leak into it.
    std::function<bool()> scaleInEveryKey;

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
    int analysedCount() const;
    int selectedCount() const { return SelectedCount; }
    int minFret() const { return MinFret; }
    int maxFret() const { return MaxFret; }
    SearchOutputs& outputs() { return out_; }
    const SearchStatistics& statistics() const { return statistics_; }

    // Set while a stored chord list is searched: the scale search then keeps
    // the entries and the chord connection keeps its text.
    bool StoredListRun = false;

    // "selected/analysed" as the labels show it.
    std::string counters() const;

protected:
    // Finds and records the positions of the chord set for the current key.
    virtual void searchPositions();

    // Judges the enumerated fingering from its sounding set, with MinFret and
    // MaxFret as MeasureSpan gives them.
    void judgeCandidate(int mode, int played, bool anyMuted);
    // Adds `count` candidates to AnalysedCount, showing the counters at every
    // thousand.
    void countAnalysed(long count);
    // Whether each entry the search records is found once only, so that the
    // duplicate test need only look at the entries listed before the search.
    virtual bool findsEachEntryOnce() const { return true; }
    // Asks the run control every few candidates; a stop ends the search.
    void pollRun();

    const Instrument& instrument_;
    const SearchSettings& settings_;
    RunControl& run_;
    ChordOnNeck neck_;
    SearchStatistics statistics_;
    bool StopRequested = false;
    // AnalysedCount is worked out only once something shows it: the literal
    // count takes longer than the search itself.
    mutable int AnalysedCount = 0;
    mutable bool analysedPending_ = false;
    int MinFret = 0;
    int MaxFret = 0;
    Fingering Fingering_{};

private:
    // The search repeats in all twelve keys.
    bool inEveryKey() const;
    // The chord search of the current key, with its logs and counters.
    void startKey();
    // The positions a hand holds, in place of searchPositions (PosizioniDellaMano).
    void searchHandPositions();
    void judgeWindows(int base, int span, int mode);
    // Judges a counted window sounding the strings of `inside` whose tones pass.
    void judgeWindow(int inside, int mode);
    void judgeFullPosition(int mode);
    void record(int mode, bool fromWindow);
    void AddTextDiagram();
    bool keepsTextDiagrams() const { return out_.keepTextDiagrams || !out_.analysisLog.discards(); }
    bool showsCounters() const { return out_.events && out_.events->showsCounters(); }
    int pitchClassAt(int s, int fret) const { return (instrument_.openStringPitch[s] + fret) % 12; }
    int playedPitchClasses() const;
    bool passesStringFilter() const;

    SearchOutputs out_;
    TablatureColumns tablature_;
    // The entries, for the duplicate test; entries the window adds or
    // deletes meanwhile are seen at the next key.
    EntryPrefixIndex listed_;

    SearchChord chord_;
    mutable ToneVerdicts verdicts_;
    std::string caption_;
    std::string formula_;
    // The line that heads every text diagram of the chord, worked out at its
    // first diagram (the namer may take its time).
    std::optional<std::string> diagramHeading_;
    std::vector<std::string> diagram_;  // the lines of the last text diagram

    static constexpr int kCandidatesPerPoll = 16;
    static constexpr int kMaxFret = 99;
    long nextCountersShown_ = 1000;  // past the largest AnalysedCount once it is held
    int sinceLastPoll_ = 0;

    bool ConnectionFound = false;
    int SelectedCount = 0;
    Fingering working_{};
};

}  // namespace velmo
