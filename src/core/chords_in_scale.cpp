/*
 * Lists the chords found on each degree of a scale by trying every choice of the other notes above
 * that degree's root. Both commands settle a chord size and hand over to ListScaleChords, which
 * checks the amount of work, derives the mode of each degree and lets ScaleChordSearch enumerate
 * it. A choice travels as an interval mask relative to the root; those that pass the filter go to
 * the results and the log.
 */
#include "core/chords_in_scale.h"

#include "base/text.h"
#include "core/notes.h"

namespace velmo {

namespace {

// Bits 9, 10 and 11 (512 + 1024 + 2048), the intervals of 9 to 11 semitones above the root.
constexpr IntervalMask kSixthOrSeventh = 3584;

class ScaleChordSearch {
public:
    ScaleChordSearch(AnalysisView& view, LogSink& log, RunControl& run, bool properOnly)
        : view_(view), log_(log), run_(run), properOnly_(properOnly) {}

    // Every chord of notes[0] with `size` further notes chosen among notes[1..last].
    // Returns false when the run was stopped.
    bool listChords(const std::vector<int>& notes, int last, int size) {
        // Borrowed from the caller for the length of this call and set anew on each one.
        notes_ = &notes;
        size_ = size;
        return choose(1, last, size, 1);
    }

private:
    // Picks the remaining notes in rising index order, so no set of indexes comes up twice. A
    // false from any depth unwinds the whole search.
    bool choose(int from, int last, int left, IntervalMask mask) {
        if (left == 0)
            return test(mask);
        // Leaves enough notes for the picks still to come: with last 6 and left 3, i stops at 4,
        // leaving 5 and 6.
        for (int i = from; i <= last - left + 1; ++i) {
            if (!choose(i + 1, last, left - 1, mask | 1 << PitchClass((*notes_)[i] - root()))) {
                return false;
            }
        }
        return true;
    }

    int root() const { return (*notes_)[0]; }

    bool test(IntervalMask mask) {
        // Asked before the filters, so a run that lists nothing can still be stopped.
        if (!run_.keepGoing())
            return false;
        if (!(mask & masks::kAnyFifth))
            return true;
        // Proper chords are only looked for at the full size.
        if (properOnly_ &&
            (!(mask & masks::kAnyThird) || (size_ > 2 && !(mask & kSixthOrSeventh)))) {
            return true;
        }
        NamedChord chord = NameChord(root(), mask);
        view_.results.push_back(chord.entry());
        log_.writeLine(chord.title);
        return true;
    }

    AnalysisView& view_;
    LogSink& log_;
    RunControl& run_;
    bool properOnly_;
    const std::vector<int>* notes_ = nullptr;
    int size_ = 0;
};

// The steps of the mode on degree d (1-based) of the scale's notes.
std::string ModeFormula(const std::vector<int>& notes, int d) {
    int n = int(notes.size());
    std::string steps = "0";
    for (int j = 0; j < n; ++j) {
        steps += std::to_string(PitchClass(notes[(d + j) % n] - notes[(d - 1 + j) % n]));
    }
    // The last step closes the octave back to the root and is dropped. For the notes 0 2 4 5 7 9
    // 11 and d = 2 the steps are 2122212, which gives "0212221".
    steps.pop_back();
    return steps;
}

void ListScaleChords(AnalysisView& view, const CatalogueList& shown, int extraNotes,
                     bool properOnly, LogSink& log, RunControl& run) {
    std::vector<int> scaleNotes = ObjectNotesOf(ObjectFormula(view.formula), -1, view.tonic);
    int n = int(scaleNotes.size());
    if (extraNotes > n - 1)
        extraNotes = n - 1;
    long perDegree =
        ChoiceCount(n - 1, properOnly ? extraNotes : 1, extraNotes, kMaxScaleChordTries);
    // Checked before the results are cleared, so a refused run keeps the old list.
    if (perDegree * n > kMaxScaleChordTries) {
        view.message = TooManyCombinationsMessage(kMaxScaleChordTries);
        return;
    }
    view.results.clear();
    view.resultsFontSize = kNormalResultsFont;
    log.writeLine("Analisi degli accordi della scala " + TrimRight(view.name));
    ScaleChordSearch search(view, log, run, properOnly);
    bool goOn = true;
    for (int d = 1; d <= n && goOn; ++d) {
        log.writeLine(" ");
        std::string mode = ModeFormula(scaleNotes, d);
        std::vector<int> modeNotes = ObjectNotesOf(mode, scaleNotes[d - 1], view.tonic);
        // For seven notes and three extra ones this tries 6 + 15 + 20 = 41 choices per degree, or
        // just the 20 of full size when properOnly is set.
        for (int k = properOnly ? extraNotes : 1; k <= extraNotes && goOn; ++k) {
            goOn = search.listChords(modeNotes, n - 1, k);
        }
    }
    // Reached after a stop as well: the chords found so far stay, under their heading.
    InsertAtTop(view.results, "____Accordi_Nella_Scala___________");
    DeriveSelectedEntryAgain(view, shown);
}

}  // namespace

void ChordsInScale(AnalysisView& view, const CatalogueList& shown, const AskFunction& ask,
                   LogSink& log, RunControl& run) {
    if (ObjectFormula(view.formula).empty())
        return;
    std::optional<std::string> answer =
        ask({"Numero massimo di note per accordo", "inserisci", "4"});
    if (!answer)
        return;
    // The typed number counts the root, the search does not: 4 becomes 3 extra notes.
    int extraNotes = TypedNumber(*answer) - 1;
    if (extraNotes < 1)
        return;
    ListScaleChords(view, shown, extraNotes, false, log, run);
}

void ChordArm(AnalysisView& view, const CatalogueList& shown, const HarmonySettings& settings,
              LogSink& log, RunControl& run) {
    // The size comes typed from the harmonization dialog: below one note
    // there is no chord to list.
    if (ObjectFormula(view.formula).empty() || settings.harmonyNotesPerChord < 1)
        return;
    ListScaleChords(view, shown, settings.harmonyNotesPerChord - 1, true, log, run);
}

}  // namespace velmo
