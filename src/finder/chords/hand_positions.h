// The positions a hand holds: the search the guitarist preset runs in place
// of the fret windows. Every string is muted or sounds a chord tone; the
// fretted notes lie within the fret span (open strings anywhere, above or
// below them), the essential tones of the chord sound, the bass is the root
// (any chord tone with Rivolti, the wanted bass with Basso), the rules of the
// sounding strings that are on hold as they do for a window, and the hand
// model fingers the position no harder than DifficoltaMassima. So shapes with
// a second barre, muted inner strings, open strings above fretted ones and
// four-string voicings are listed, and what no hand plays is not.
#pragma once

#include <vector>

#include "base/run_control.h"
#include "core/instrument.h"
#include "core/intervals.h"
#include "finder/chords/position_enumeration.h"
#include "finder/chords/search_chord.h"
#include "finder/chords/search_settings.h"

namespace velmo {

// The tones of a chord (relative to its root) a voicing must sound: all of a
// triad's; from four tones up the fifth may be left out, and in a seventh
// chord with a ninth and an eleventh or a thirteenth the lower extensions too
// (the ninth under either, the eleventh under a thirteenth with a third).
IntervalMask EssentialTones(const std::vector<int>& tones);

class HandPositionSearch {
public:
    HandPositionSearch(const Instrument& instrument, const SearchSettings& settings,
                       const SearchChord& chord, RunControl& run);

    // Finds the positions in enumeration order (strings from the lowest up,
    // each muted first, then its frets ascending). False, with stopRequested
    // set, when it was stopped or stopRequested was set meanwhile.
    bool run(std::vector<FoundPosition>& found, bool& stopRequested);

    long built() const { return built_; }

private:
    struct Placed {
        int played = 0;         // pitch classes sounding
        int strings = 0;        // sounding strings, bit s for string s
        int low = 0, high = 0;  // the fretted span (low 0: nothing fretted yet)
        int frets = 0;          // distinct fretted frets, bit per fret
    };
    void place(int s, const Placed& placed);
    void judge(const Placed& placed);
    bool keepGoing();
    int bassOf(int strings) const;
    void dropPartialShapes(std::vector<FoundPosition>& found);

    // What judging found of each position listed.
    struct Judged {
        int strings;
        int bass;
        int score;
        int fingers;
        int barres;
        int low;  // the lowest fretted fret, 0 for none
    };
    std::vector<Judged> judged_;

    const Instrument& instrument_;
    const SearchSettings& settings_;
    const SearchChord& chord_;
    RunControl& run_;
    int required_ = 0;  // essential pitch classes, absolute
    int chordMask_ = 0;
    int wantedBass_ = -1;
    std::array<std::vector<int>, kMaxStrings> toneFrets_;
    Fingering position_{};
    std::vector<FoundPosition>* found_ = nullptr;
    bool* stopRequested_ = nullptr;
    bool stopped_ = false;
    int sinceLastPoll_ = 0;
    long built_ = 0;
};

}  // namespace velmo
