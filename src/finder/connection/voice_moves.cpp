/*
 * Two depth-first searches that hand complete results to a callback: one picks a target pitch for
 * each voice, the other assigns strings to pitches already chosen. A recursion level settles one
 * voice and then calls itself for the next, and a false from the callback passes up through the
 * levels to stop the search. The levels share one result vector and overwrite it in place, so a
 * callback that wants to keep a result has to copy it.
 */
#include "finder/connection/voice_moves.h"

#include <algorithm>

#include "core/intervals.h"

namespace velmo {

namespace {

// Frets from 100 up would read as muted strings: no position holds them.
constexpr int kHighestFret = 99;

struct VoiceOdometer {
    const std::vector<int>& from;
    int mask;
    int move;
    int lowest, highest;
    const std::function<bool(const std::vector<int>&)>& voicing;
    std::vector<int> target;

    bool turn(std::size_t v) {
        int low = std::max(from[v] - move, lowest);
        if (v > 0)
            low = std::max(low, target[v - 1] + 1);
        // The window is lopsided: from pitch 60 with a move of 3 it runs from 57 to 62. When the
        // voice below has pushed low past high, the loop does not run and true sends the search
        // back to that voice's next pitch.
        int high = std::min(from[v] + move - 1, highest);
        for (int t = low; t <= high; ++t) {
            if (!(mask & (1 << PitchClass(t))))
                continue;
            target[v] = t;
            bool goOn = v + 1 < from.size() ? turn(v + 1) : voicing(target);
            if (!goOn)
                return false;
        }
        return true;
    }
};

struct StringLayout {
    const std::vector<int>& pitches;
    const Instrument& instrument;
    const std::function<bool(const std::vector<int>&)>& layout;
    std::vector<int> strings;

    bool place(std::size_t v, int firstString) {
        for (int s = firstString; s >= 0; --s) {
            int fret = pitches[v] - instrument.openPitch(s);
            if (fret < 0)
                return true;  // below this string: the voice before moves on
            if (fret > kHighestFret)
                continue;
            strings[v] = s;
            // Passing s - 1 keeps two voices off one string. After string 0 the next voice starts
            // at -1, finds no string and returns true, so the search goes on without a result.
            bool goOn = v + 1 < pitches.size() ? place(v + 1, s - 1) : layout(strings);
            if (!goOn)
                return false;
        }
        return true;
    }
};

}  // namespace

void EnumerateVoiceMoves(const std::vector<int>& SourcePitches, int targetMask, int maxVoiceMove,
                         const Instrument& instrument,
                         const std::function<bool(const std::vector<int>&)>& voicing) {
    // Voice 0 is read without a test in turn, so an empty source has to stop here.
    if (SourcePitches.empty())
        return;
    int lowest = instrument.openPitch(0);
    int highest = lowest;
    for (int s = 0; s <= instrument.lastString; ++s) {
        lowest = std::min(lowest, instrument.openPitch(s));
        highest = std::max(highest, instrument.openPitch(s) + kHighestFret);
    }
    VoiceOdometer odometer{SourcePitches,
                           targetMask,
                           maxVoiceMove,
                           lowest,
                           highest,
                           voicing,
                           std::vector<int>(SourcePitches.size())};
    odometer.turn(0);
}

void LayVoicing(const std::vector<int>& TargetPitches, const Instrument& instrument,
                const std::function<bool(const std::vector<int>&)>& layout) {
    if (TargetPitches.empty())
        return;
    StringLayout laying{TargetPitches, instrument, layout, std::vector<int>(TargetPitches.size())};
    laying.place(0, instrument.lastString);
}

}  // namespace velmo
