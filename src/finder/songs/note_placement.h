// The test of one string for one note of a melody, shared by the searches
// that map a melody onto the strings: whether the string can play the note
// (reach, string filter, the strings and frets of the notes sounding with
// it, the arpeggio and tapping rules), where it leaves the hand, and what
// the move costs.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "core/instrument.h"
#include "finder/songs/melody_settings.h"

namespace velmo {

inline constexpr int kHighestMelodyFret = 24;  // frets reached above the open string
// In tapping mode the first note of every group may take any of these strings.
inline constexpr unsigned kTappingStrings = 0x7FF;

// The frets the hand covers. Before the first note, low is above high: the
// hand is nowhere yet.
struct HandWindow {
    int low = 30;
    int high = 0;
    bool operator==(const HandWindow&) const = default;
};

// The fret range of a group of notes that sound together; (-1, -2) when the
// group has only open strings that do not count (Aperte).
struct GroupRange {
    int low = 0;
    int high = 0;
    bool operator==(const GroupRange&) const = default;
};

// What the test knows of the note before.
struct BeforeNote {
    HandWindow window;       // the window the note before left
    int previousString = 0;  // more than LastString: none
    unsigned groupStrings = 0;
    GroupRange groupRange;
};

struct NoteToPlace {
    int index = 0;  // in the song
    int pitch = 0;  // the absolute note after MelodyTransposition
    bool joined = false;
    bool first = false;  // the first examined note: the hand does not shift
};

// Costs are reals, as the factors are; with whole factors every sum over a
// thousand notes stays exact.
using MappingCost = double;

// A note placed on a string.
struct Placement {
    int fret = 0;
    int string = 0;
    MappingCost cost = 0;
    int windowLow = 0;  // the window's low fret to show above the note; 0 = nothing to show
    BeforeNote after;   // what the next note's test knows
};

class PlacementRules {
public:
    PlacementRules(const Instrument& instrument, const MelodySettings& settings,
                   std::string_view stringFilter);

    const Instrument& instrument() const { return instrument_; }
    // Before the first examined note: the hand nowhere, no string before.
    BeforeNote start() const { return {HandWindow{}, instrument_.lastString + 1, 0, GroupRange{}}; }

    // The note's pitch on string s is within the string's frets, at or above
    // the capo, and the string filter lets s sound.
    bool reaches(int pitch, int s) const {
        int fret = pitch - instrument_.openPitch(s);
        return fret >= 0 && fret <= kHighestMelodyFret && fret >= capo_ && allowed_[s];
    }

    // The note on string s after `before`, or nothing when the string is refused.
    std::optional<Placement> place(const NoteToPlace& note, const BeforeNote& before, int s) const;

private:
    bool opensCount(int fret) const { return fret != 0 || !aperte_; }

    const Instrument& instrument_;
    bool allowed_[kMaxStrings] = {};
    int capo_;
    int positionFrets_;
    int groupFretSpan_;
    int groupSize_;
    double horizontalFactor_;
    double verticalFactor_;
    double oneStringFactor_;
    bool aperte_;
    bool arpeggio_;
    bool tapping_;
};

inline std::optional<Placement> PlacementRules::place(const NoteToPlace& note,
                                                      const BeforeNote& before, int s) const {
    if (!reaches(note.pitch, s))
        return std::nullopt;
    int fret = note.pitch - instrument_.openPitch(s);
    bool groupStart = note.index % groupSize_ == 0;

    unsigned used = tapping_ && groupStart ? kTappingStrings : before.groupStrings;
    bool onUsedString = (used >> s) & 1u;
    if (note.joined || arpeggio_) {
        if (onUsedString)
            return std::nullopt;
    } else if (tapping_ && !onUsedString) {
        return std::nullopt;
    }

    Placement placed;
    placed.fret = fret;
    placed.string = s;
    GroupRange& range = placed.after.groupRange;
    if (!note.joined) {
        range = opensCount(fret) ? GroupRange{fret, 0} : GroupRange{-1, -2};
    } else {
        range = before.groupRange;
        if (opensCount(fret)) {
            // A high end of 0 is what a group's first fret leaves: not compared.
            if ((std::abs(fret - range.low) > groupFretSpan_ && range.low >= 0) ||
                (std::abs(range.high - fret) > groupFretSpan_ && range.high > 0))
                return std::nullopt;
            if (fret < range.low || range.low < 0)
                range.low = fret;
            if (fret > range.high || range.high < 0)
                range.high = fret;
        }
    }

    HandWindow& window = placed.after.window;
    window = before.window;
    int shift = 0;
    if (fret < window.low && (fret != capo_ || !aperte_)) {
        shift = fret - window.low;
        window.low = fret;
        placed.windowLow = fret;
    }
    if (fret > window.high) {
        shift = fret - window.high;
        window.high = fret;
    }
    if (note.first)
        shift = 0;
    MappingCost horizontal = 0;
    if (window.high - window.low > positionFrets_ - 1) {
        horizontal = MappingCost(std::abs(shift)) * horizontalFactor_;
        if (tapping_)
            shift = 0;  // the hand stays where it is
        if (shift > 0) {
            window.high = fret;
            window.low = fret - positionFrets_ + 1;
        } else if (shift < 0) {
            window.low = fret;
            window.high = fret + positionFrets_ - 1;
        }
        placed.windowLow = window.low;
    }

    int distance =
        before.previousString > instrument_.lastString ? 0 : std::abs(before.previousString - s);
    int counted = arpeggio_ && groupStart ? 0 : 1;
    double factor = distance == 1 ? oneStringFactor_ : verticalFactor_;
    placed.cost = horizontal + MappingCost(distance) * counted * factor;

    placed.after.previousString = s;
    placed.after.groupStrings = (note.joined ? before.groupStrings : 0u) | (1u << s);
    return placed;
}

}  // namespace velmo
