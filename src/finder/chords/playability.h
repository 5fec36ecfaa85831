// How easy a chord position is to play: a difficulty in points from a model
// of both hands, 0 for a position that plays itself (open strings only),
// higher for harder, kUnplayable for a position no hand holds. Deterministic
// and cheap: the fretting hand's cheapest fingering, its stretch on the neck,
// the muted strings and the bass. docs/playability.md gives the model and its
// reasons.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/instrument.h"
#include "finder/chords/entry_list.h"
#include "finder/chords/finger_numbers.h"

namespace velmo {

inline constexpr int kUnplayable = 999;

// The parts of a difficulty, in points.
struct PlayabilityParts {
    double fingers = 0;  // fretting fingers
    double barres = 0;   // barres, partial barres and arched fingers
    double stretch = 0;  // the hand's span, in frets as wide as they are there
    double height = 0;   // far up the neck
    double muted = 0;    // muted strings inside the shape and at its edges
    double open = 0;     // open strings while the hand is up the neck
    double thin = 0;     // fewer than four sounding strings
    double bass = 0;     // the lowest note is not the one the chord wants there
    double total() const {
        return fingers + barres + stretch + height + muted + open + thin + bass;
    }
};

struct Playability {
    int score = kUnplayable;
    PlayabilityParts parts;
    HandFingering hand;
};

// `frets` as FingerNumbers reads them (index 0 the highest string, -1 muted,
// 0 open); `wantedBass` the pitch class the chord wants lowest (its root, or a
// slash chord's bass), -1 for any.
Playability MeasurePlayability(const std::vector<int>& frets, const Instrument& instrument,
                               int wantedBass);

// The difficulty of a chord entry, whose name's first cell is its root;
// `wantedBass` -1 wants that root in the bass. kUnplayable for an entry that
// holds no position of this instrument.
int EntryPlayability(std::string_view entry, const Instrument& instrument, int wantedBass = -1);

// The difficulty as the finder shows it beside a drawn entry: "difficoltà 8",
// "difficoltà -" for a position no hand holds.
std::string PlayabilityCaption(std::string_view entry, const Instrument& instrument);

// Orders entries from..end of the list easiest first; ties keep their order.
void OrderByPlayability(PositionList& list, std::size_t from, const Instrument& instrument);

}  // namespace velmo
