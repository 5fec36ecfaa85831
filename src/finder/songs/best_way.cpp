/*
 * Finds the cheapest complete way to play a melody by dynamic programming over the notes. Each
 * examined note gets a layer of entries in entries_, one per distinct state its placements leave,
 * and each entry points back to the one it came from. search() extends the previous layer's
 * entries over the strings that reach the next note, and offer() keeps the cheaper of two ways
 * that meet in a state. bestWay() then picks the cheapest entry of the last layer and follows the
 * links back. Earlier layers must stay in entries_ until then.
 */
#include "finder/songs/best_way.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "finder/songs/note_placement.h"

namespace velmo {

namespace {

// The state a placement leaves, packed into one key. Parts the next note's
// test does not read are cleared first, so that ways differing only there
// meet in one state.
using StateKey = std::uint64_t;

// Shifts a signed value into 0 .. 255 so that it fills one byte of the key: -1 is stored as 127
// and read back by FromByte as -1. Only -128 .. 127 survive the round trip.
constexpr StateKey Byte(int value, int shift) {
    return StateKey(std::uint8_t(value + 128)) << shift;
}
constexpr int FromByte(StateKey key, int shift) {
    return int((key >> shift) & 0xFF) - 128;
}

// Bits 0 to 39 hold five byte values and bits 40 to 55 the string mask, so strings above 15 would
// be lost. Unpack must use the same shifts.
StateKey Pack(const BeforeNote& state) {
    return Byte(state.window.low, 0) | Byte(state.window.high, 8) | Byte(state.previousString, 16) |
           Byte(state.groupRange.low, 24) | Byte(state.groupRange.high, 32) |
           (StateKey(state.groupStrings & 0xFFFF) << 40);
}

BeforeNote Unpack(StateKey key) {
    return {{FromByte(key, 0), FromByte(key, 8)},
            FromByte(key, 16),
            unsigned((key >> 40) & 0xFFFF),
            {FromByte(key, 24), FromByte(key, 32)}};
}

// What the test of a note reads of the state before it.
struct StateNeeds {
    bool window = true;
    bool previousString = true;
    bool groupStrings = true;
    bool groupRange = true;
};

// Entries refer to each other by index, not by pointer, because the vector moves them when it
// grows.
struct Entry {
    StateKey state;
    MappingCost cost;  // of the way up to this note
    int before;        // the entry of the note before; -1 for the first note
    PlacedNote placed;
};

class BestWaySearch {
public:
    BestWaySearch(const MappingInput& input, RunControl& run)
        : input_(input),
          settings_(input.settings),
          run_(run),
          rules_(input.instrument, input.settings, input.StringFilter),
          notes_(ExaminedRange(input.song, input.settings)) {}

    // The caption and the output's finish() come on every path, so the window and the result file
    // are also updated when there is no note to examine, a note is out of reach, no way exists or
    // the run was stopped.
    BestWayOutcome run(MappingEvents& events) {
        BestWayOutcome outcome;
        ResultOutput output(input_, events);
        if (!notes_.empty()) {
            outcome.message = RangeMessage(input_, notes_);
            if (outcome.message) {
                events.messageShown(*outcome.message);
            } else if (search()) {
                outcome.way = bestWay(outcome.total);
                events.wayCompleted(outcome.way->notes, outcome.way->average);
                output.writeWay(*outcome.way);
            } else {
                outcome.stopped = stopped_;
            }
            outcome.statesKept = std::int64_t(entries_.size());
        }
        outcome.solutionCaption =
            outcome.way ? SolutionCaption(1, outcome.way->average) : SolutionCaption(0, 100);
        events.statusShown(outcome.solutionCaption);
        output.finish();
        return outcome;
    }

private:
    NoteToPlace noteAt(int k) const {
        int value = input_.song.SongNotes[k];
        return {k, MappedPitch(value, settings_), IsJoined(value), k == notes_.first};
    }

    // Must name every part of the state that the rules read for note k. A part cleared although it
    // is read would merge ways that continue differently and could lose the best one; a part kept
    // needlessly only costs more states.
    StateNeeds needsOf(int k) const {
        // Nothing follows the last note, so all its placements share one key and its layer keeps a
        // single entry, the cheapest.
        if (k > notes_.last)
            return {false, false, false, false};
        bool joined = IsJoined(input_.song.SongNotes[k]);
        // The max keeps a GroupSize of 0 from dividing by zero.
        bool groupStart = k % std::max(1, settings_.GroupSize) == 0;
        bool arpeggio = settings_.ComeArpeggio;
        bool tapping = !arpeggio && settings_.ComeTapping;
        bool verticalCosts = settings_.VerticalFactor != 0 || settings_.OneStringFactor != 0;
        return {true, verticalCosts && !(arpeggio && groupStart),
                joined || arpeggio || (tapping && !groupStart), joined};
    }

    StateKey keyFor(BeforeNote state, const StateNeeds& needs) const {
        if (!needs.window)
            state.window = {};
        if (!needs.previousString)
            state.previousString = input_.instrument.lastString + 1;
        if (!needs.groupStrings)
            state.groupStrings = 0;
        if (!needs.groupRange)
            state.groupRange = {};
        return Pack(state);
    }

    // Keeps the cheaper way into each state of the layer being built.
    void offer(StateKey state, MappingCost cost, int before, const PlacedNote& placed) {
        // Keeps the table at most half full, so the probing below always meets a free slot. The
        // first call finds it empty and creates 64 slots; the 33rd state of a layer doubles them.
        if (2 * (layerCount_ + 1) > int(table_.size()))
            growTable();
        std::size_t mask = table_.size() - 1;
        for (std::size_t slot = home(state);; slot = (slot + 1) & mask) {
            Slot& at = table_[slot];
            // A slot left by an earlier layer counts as free, which spares clearing the table for
            // each note.
            if (at.layer != layer_) {
                at = {state, layer_, int(entries_.size())};
                entries_.push_back({state, cost, before, placed});
                ++layerCount_;
                return;
            }
            if (at.state == state) {
                Entry& kept = entries_[std::size_t(at.entry)];
                // On equal cost the way found first stays. Overwriting in place is possible
                // because no entry points to this layer before it is complete.
                if (cost < kept.cost)
                    kept = {state, cost, before, placed};
                return;
            }
        }
    }

    void growTable() {
        std::vector<Slot> old = std::move(table_);
        table_.assign(std::max<std::size_t>(64, old.size() * 2), Slot{});
        // The size is a power of two, as the mask needs. With 64 slots the shift is 58, leaving
        // the top 6 bits: a slot from 0 to 63.
        homeShift_ = 64 - std::countr_zero(table_.size());
        std::size_t mask = table_.size() - 1;
        for (const Slot& at : old) {
            if (at.layer != layer_)
                continue;
            std::size_t slot = home(at.state);
            // The states moved are all distinct, so a free slot is enough and no state is
            // compared.
            while (table_[slot].layer == layer_)
                slot = (slot + 1) & mask;
            table_[slot] = at;
        }
    }

    // Fibonacci hashing: the top bits of the key times 2^64 / golden ratio.
    std::size_t home(StateKey state) const {
        return std::size_t((state * 0x9E3779B97F4A7C15ull) >> homeShift_);
    }

    void startLayer() {
        ++layer_;
        layerCount_ = 0;
        layerStart_ = entries_.size();
    }

    // Extends one way by the note on each candidate string. findCandidates must have run for this
    // note's pitch before.
    void placeFrom(int before, const BeforeNote& state, MappingCost cost, const NoteToPlace& note,
                   const StateNeeds& needs) {
        for (int s : candidates_) {
            std::optional<Placement> placed = rules_.place(note, state, s);
            if (!placed)
                continue;
            offer(keyFor(placed->after, needs), cost + placed->cost, before,
                  {placed->fret, s, placed->windowLow, note.joined});
        }
    }

    // Which strings reach a pitch does not depend on the state, so this is done once per note
    // rather than once per entry.
    void findCandidates(int pitch) {
        candidates_.clear();
        for (int s = 0; s <= input_.instrument.lastString; ++s) {
            if (rules_.reaches(pitch, s))
                candidates_.push_back(s);
        }
    }

    // Fills one layer of states per examined note; false when a note has
    // no state left (no complete way) or the run was stopped.
    bool search() {
        entries_.clear();
        startLayer();
        NoteToPlace note = noteAt(notes_.first);
        findCandidates(note.pitch);
        placeFrom(-1, rules_.start(), 0, note, needsOf(notes_.first + 1));
        for (int k = notes_.first + 1; k <= notes_.last; ++k) {
            if (!run_.keepGoing()) {
                stopped_ = true;
                return false;
            }
            // The bounds of the finished layer are taken before startLayer moves layerStart_ to
            // the end of the entries.
            std::size_t previous = layerStart_, previousEnd = entries_.size();
            if (previous == previousEnd)
                return false;
            startLayer();
            note = noteAt(k);
            findCandidates(note.pitch);
            StateNeeds needs = needsOf(k + 1);
            for (std::size_t e = previous; e < previousEnd; ++e) {
                const Entry& from = entries_[e];
                // placeFrom adds to entries_, which may move them and leave from dangling. The
                // state is therefore unpacked into its own object and the cost passed by value,
                // and from is not read afterwards.
                placeFrom(int(e), Unpack(from.state), from.cost, note, needs);
            }
        }
        return layerStart_ < entries_.size();
    }

    // Needs a last layer with at least one entry, which search() returning true guarantees. The
    // divisor is the same for all ways, so the lowest total is also the lowest average.
    Way bestWay(MappingCost& total) const {
        std::size_t best = layerStart_;
        for (std::size_t e = layerStart_ + 1; e < entries_.size(); ++e) {
            if (entries_[e].cost < entries_[best].cost)
                best = e;
        }
        total = entries_[best].cost;
        Way way;
        way.firstNote = notes_.first;
        way.notes.resize(std::size_t(notes_.count()));
        int e = int(best);
        // Fills the notes from last to first along the links; e becomes -1 after the first note,
        // just as the loop ends.
        for (std::size_t n = way.notes.size(); n-- > 0; e = entries_[std::size_t(e)].before)
            way.notes[n] = entries_[std::size_t(e)].placed;
        way.average = double(total) / (notes_.last + 1);  // counted from note 0
        return way;
    }

    struct Slot {
        StateKey state = 0;
        // Never equal to a running layer number, since startLayer raises layer_ to 0 before the
        // first offer, so a new slot counts as free.
        int layer = -1;
        int entry = 0;
    };

    const MappingInput& input_;
    const MelodySettings& settings_;
    RunControl& run_;
    PlacementRules rules_;
    ExaminedNotes notes_;
    std::vector<int> candidates_;
    std::vector<Entry> entries_;
    std::vector<Slot> table_;
    // Holds only until the first growTable; home() must not be called before it, as shifting a
    // 64-bit key by 64 is undefined.
    int homeShift_ = 64;
    std::size_t layerStart_ = 0;
    int layer_ = -1;
    int layerCount_ = 0;
    bool stopped_ = false;
};

}  // namespace

BestWayOutcome MapMelodyBest(const MappingInput& input, MappingEvents& events, RunControl& run) {
    return BestWaySearch(input, run).run(events);
}

}  // namespace velmo
