// The chord search's enumeration: positions are built string by string from
// the lowest string up, each string muted or on a chord-tone fret, and a
// branch is cut as soon as no completion can pass a rule that every position
// must pass: the fret span of a window, the rules of the lowest sounding
// string, the numbers of sounding strings, the tones to cover and the string
// filter. Each complete position is judged as the literal enumeration judges
// a window (or a whole combination, when no string is muted), with what its
// strings share with the previous position judged once along the way, and
// listed in the literal enumeration's order.
#pragma once

#include <vector>

#include "base/run_control.h"
#include "core/instrument.h"
#include "finder/chords/chord_on_neck.h"
#include "finder/chords/fingering.h"
#include "finder/chords/search_chord.h"
#include "finder/chords/search_settings.h"
#include "finder/chords/tone_verdicts.h"

namespace velmo {

// A position to record, as the literal enumeration records it.
struct FoundPosition {
    Fingering enumerated{};  // the first combination of chord-tone frets that yields it
    Fingering working{};     // the position judged: strings outside its window muted
    int minFret = 0;         // MinFret when it was judged
    int windowStart = 0;     // where its window starts (0 for a whole combination)
    bool fromWindow = false;
};

class PositionEnumeration {
public:
    PositionEnumeration(const Instrument& instrument, const SearchSettings& settings,
                        const SearchChord& chord, const ChordOnNeck& neck, ToneVerdicts& verdicts,
                        RunControl& run);

    // Finds the accepted positions in recording order. Asks `run` often
    // whether to go on; false, with stopRequested set, when it was stopped or
    // stopRequested was set meanwhile.
    bool run(std::vector<FoundPosition>& found, bool& stopRequested);

    long built() const { return built_; }
    long judged() const { return judged_; }

private:
    // What the strings placed so far (from the lowest up) hold.
    struct Placed {
        int played = 0;            // the pitch classes sounding
        int low = 99, high = -1;   // the sounding frets that widen the span
        int pressed = 0;           // sounding strings
        int run = 0, longest = 0;  // adjacent sounding strings
        bool muted = false;
        bool gap = false;     // a string muted above a sounding one
        bool whole = false;   // can still be a whole combination (no string muted)
        bool window = false;  // can still be a window of a wider combination
    };
    void place(int s, const Placed& placed);
    void placeFret(int s, int fret, const Placed& placed);
    void placeMuted(int s, const Placed& placed);
    void descend(int s, int value, Placed& next);
    // Whether the strings above s can still complete a position that passes.
    bool canComplete(int s, Placed& placed) const;
    void judge(const Placed& placed);
    void judgeWhole(const Placed& placed);
    void judgeWindow(const Placed& placed);
    bool keepGoing();
    void fillTonesToAccept();

    const Instrument& instrument_;
    const SearchSettings& settings_;
    const SearchChord& chord_;
    const ChordOnNeck& neck_;
    ToneVerdicts& verdicts_;
    RunControl& run_;
    const int last_;
    const bool windows_;  // whether estratti can cut any combination into windows
    bool stopped_ = false;
    bool* stopRequested_ = nullptr;
    int sinceLastPoll_ = 0;
    long built_ = 0;
    long judged_ = 0;
    Fingering position_{};
    std::vector<FoundPosition>* found_ = nullptr;
    // By set of sounding pitch classes: the fewest further chord tones that
    // make the tones pass (CheckTones 0); more than any string count when none do.
    std::array<std::int8_t, 4096> tonesToAccept_{};
};

}  // namespace velmo
