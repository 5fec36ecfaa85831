/*
 * Gives each examined note a string by trying strings in rising order and backtracking in a loop,
 * without recursion. Each note's slot holds what it inherits from the note before (hand window,
 * string, running total) and what its own placement leaves. testString fills a slot, stepForward
 * hands its results to the next one, and unplace takes the cost back so that the note can go on to
 * a higher string. Complete ways can lower BestAverage, which tightens the cut for whatever is
 * tried afterwards.
 */
#include "finder/songs/melody_mapping.h"

#include <cmath>
#include <span>
#include <vector>

#include "finder/songs/note_placement.h"

namespace velmo {

namespace {

// Makes floor(-100 / 100) + 1 = 0 in search(), so a fresh note starts at string 0.
constexpr int kNoneTried = -100;

// The search state of one note.
struct PlacementSlot {
    int Pitch = 0;
    bool Joined = false;
    int LastTried = kNoneTried;  // fret + 100 x string of the string last tried
    bool Placed = false;
    HandWindow ArrivalWindow;  // the window the note before left
    int previousString = 0;    // the note before's string on arrival
    GroupRange groupRange;
    MappingCost Cost = 0;
    MappingCost Total = 0;  // the costs of the examined notes so far, this one's once placed
    // One bit per string taken by the notes sounding together up to this one: strings 1 and 3 give
    // binary 1010.
    unsigned GroupStrings = 0;
    HandWindow leftWindow;  // the window this note's placement leaves
};

class LiteralSearch {
public:
    // One slot more than the song has notes: stepForward writes the total behind the last note
    // there and completeWay reads it. The input is held by reference and must outlive the search.
    LiteralSearch(const MappingInput& input, MappingEvents& events, RunControl& run)
        : input_(input),
          events_(events),
          run_(run),
          rules_(input.instrument, input.settings, input.StringFilter),
          notes_(ExaminedRange(input.song, input.settings)),
          slots_(std::size_t(input.song.SongNoteCount()) + 1),
          placed_(slots_.size()),
          output_(input, events) {}

    MappingOutcome run() {
        if (!notes_.empty()) {
            outcome_.message = RangeMessage(input_, notes_);
            if (outcome_.message)
                events_.messageShown(*outcome_.message);
            else
                search();
        }
        outcome_.solutionCaption = SolutionCaption(outcome_.SolutionCount, outcome_.BestAverage);
        events_.statusShown(outcome_.solutionCaption);
        output_.finish();
        return outcome_;
    }

private:
    int lastString() const { return input_.instrument.lastString; }

    void search() {
        int i = notes_.first;
        PlacementSlot& start = slots_[i];
        start.LastTried = kNoneTried;
        start.ArrivalWindow = rules_.start().window;
        start.previousString = rules_.start().previousString;
        while (i <= notes_.last) {
            PlacementSlot& slot = slots_[i];
            slot.Pitch = MappedPitch(input_.song.SongNotes[i], input_.settings);
            slot.Joined = IsJoined(input_.song.SongNotes[i]);
            if (!keepGoing())
                return;
            // Continues after the string placed last: fret 7 on string 2 is stored as 207, so
            // floor(2.07) + 1 = 3 comes next. Frets end at 24, so they never spill into the string
            // part.
            int s = int(std::floor(slot.LastTried / 100.0)) + 1;
            for (; s <= lastString() && !slot.Placed; ++s) {
                if (testString(i, s))
                    break;
            }
            if (s > lastString()) {
                if (--i < notes_.first)
                    return;
                stepBack(i);
            } else {
                i = stepForward(i, s);
                if (i == notes_.last + 1) {
                    completeWay();
                    // Frees the last note so that the loop goes on with its next string. Left
                    // marked as placed, it would skip the tests above and carry the old placement
                    // forward under a new string number.
                    unplace(--i);
                }
            }
            if (stopped_)
                return;
        }
    }

    // A stop is final: stopped_ stays set whatever run_ says at a later call.
    bool keepGoing() {
        if (!run_.keepGoing()) {
            stopped_ = outcome_.stopped = true;
        }
        return !stopped_;
    }

    bool testString(int i, int s) {
        PlacementSlot& slot = slots_[i];
        bool first = i == notes_.first;
        BeforeNote before{slot.ArrivalWindow, slot.previousString,
                          first ? 0u : slots_[i - 1].GroupStrings,
                          first ? GroupRange{} : slots_[i - 1].groupRange};
        std::optional<Placement> placed =
            rules_.place({i, slot.Pitch, slot.Joined, first}, before, s);
        if (!placed)
            return false;
        slot.LastTried = placed->fret + 100 * s;
        double average = double(slot.Total + placed->cost) / (i + 1);
        // The limit falls from four times the best average at note 0 towards twice at the end,
        // since cheap later notes can still even out a costly start. With a best of 0.5 and 16
        // notes, note 0 may average 2.0, note 8 1.5 and note 15 1.0625. An equal average passes,
        // so ways without cost survive a best of 0.
        double allowed = outcome_.BestAverage * 2 * (2 - double(i) / input_.song.SongNoteCount());
        if (average > allowed)
            return false;
        slot.Placed = true;
        placed_[std::size_t(i)] = {placed->fret, s, placed->windowLow, slot.Joined};
        slot.groupRange = placed->after.groupRange;
        slot.leftWindow = placed->after.window;
        slot.GroupStrings = placed->after.groupStrings;
        slot.Cost = placed->cost;
        slot.Total += placed->cost;
        return true;
    }

    void unplace(int i) {
        slots_[i].Placed = false;
        slots_[i].Total -= slots_[i].Cost;
    }

    void stepBack(int i) {
        // Reports new lows only, so the progress does not fall back. With 16 examined notes, a
        // step back to note 12 gives 100 - 75 = 25 percent. A FirstNote above 0 can make the value
        // negative, which becomes 0.
        if (wayFound_ && i < LowestBacktrack) {
            LowestBacktrack = i;
            double percent = std::nearbyint(100 - 100.0 * i / input_.settings.NotesExamined);
            run_.reportProgress((percent > 100 ? 99 : std::max(percent, 0.0)) / 100);
            events_.progressNoteShown(i);
        }
        unplace(i);
    }

    int stepForward(int i, int s) {
        const PlacementSlot& placed = slots_[i];
        ++i;
        if (i > DeepestNote) {
            DeepestNote = i;
            events_.statusShown(std::to_string(DeepestNote) + "/" +
                                std::to_string(input_.song.SongNoteCount()));
            keepGoing();
        }
        PlacementSlot& next = slots_[i];
        next.LastTried = kNoneTried;
        next.Placed = false;
        next.ArrivalWindow = placed.leftWindow;
        next.previousString = s;
        next.Total = placed.Total;
        return i;
    }

    void completeWay() {
        int n = notes_.last + 1;
        double average = double(slots_[n].Total) / n;  // counted from note 0
        if (!wayFound_)
            LowestBacktrack = n;
        wayFound_ = true;
        // Comes before the MaxDifficulty test, so a way too hard to be written still counts as a
        // solution and tightens the cut in testString.
        if (average < outcome_.BestAverage)
            outcome_.BestAverage = average;
        ++outcome_.SolutionCount;
        events_.statusShown(SolutionCaption(outcome_.SolutionCount, outcome_.BestAverage));
        // A view into placed_, which later placements overwrite: notes to be kept must be copied.
        std::span<const PlacedNote> notes(placed_.data() + notes_.first,
                                          std::size_t(notes_.count()));
        events_.wayCompleted(notes, average);
        if (average > input_.settings.MaxDifficulty)
            return;
        // A long song completes millions of ways that differ in their last
        // notes: a way is copied only when it is written or kept.
        if (!output_.countIfFull())
            output_.writeWay(Way{notes_.first, {notes.begin(), notes.end()}, average});
        if (!outcome_.firstWrittenWay)
            outcome_.firstWrittenWay = Way{notes_.first, {notes.begin(), notes.end()}, average};
    }

    const MappingInput& input_;
    MappingEvents& events_;
    RunControl& run_;
    PlacementRules rules_;
    ExaminedNotes notes_;
    std::vector<PlacementSlot> slots_;
    std::vector<PlacedNote> placed_;  // each placed note's result, by note
    ResultOutput output_;
    MappingOutcome outcome_;
    bool wayFound_ = false;
    bool stopped_ = false;
    int LowestBacktrack = 0;
    int DeepestNote = 0;
};

}  // namespace

MappingOutcome MapMelody(const MappingInput& input, MappingEvents& events, RunControl& run) {
    return LiteralSearch(input, events, run).run();
}

}  // namespace velmo
