// The chord search's enumeration: positions are built string by string from
// the lowest string up, each string muted or on a chord-tone fret, and a
// branch is cut as soon as no completion can pass a rule that every position
// must pass: the fret span of a window, the rules of the lowest sounding
// string, the numbers of sounding strings, the tones to cover and the string
// filter. Each complete position is judged as the literal enumeration judges
// a window (or a whole combination, when no string is muted), with what its
// strings share with the previous position judged once along the way, and
// listed in the literal enumeration's order.
//
// The positions are put in that order in a buffer of bounded size: when a
// key has more of them, the enumeration runs again for each further share,
// so that memory stays the same whatever the number of positions.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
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
    // The positions held at once by default, twice this at most before the
    // highest half is left to a further run (32 MB).
    static constexpr std::size_t kPositionsHeld = 1 << 20;

    PositionEnumeration(const Instrument& instrument, const SearchSettings& settings,
                        const SearchChord& chord, const ChordOnNeck& neck, ToneVerdicts& verdicts,
                        RunControl& run, std::size_t positionsHeld = kPositionsHeld);

    // Hands the accepted positions to `found` in recording order. Asks `run`
    // often whether to go on; false, with stopRequested set, when it was
    // stopped or stopRequested was set meanwhile (`found` may set it too).
    bool run(const std::function<void(const FoundPosition&)>& found, bool& stopRequested);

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

    // A position found, as small as it can be kept, in one number that sorts
    // in the recording order: from the highest bits, 7 for each string's fret
    // in the first combination that yields it (string 0 first), 7 for its
    // window's start, then one bit per string, set for a muted string.
    using Kept = unsigned __int128;
    static constexpr int kFretBits = 7;
    void keep(const Fingering& enumerated, const Fingering& working, int windowStart);
    // One run of the enumeration: keeps the positions after `after` (all of
    // them without it), as many as the buffer holds from the lowest.
    void enumerate();
    FoundPosition unpack(Kept kept) const;

    const Instrument& instrument_;
    const SearchSettings& settings_;
    const SearchChord& chord_;
    const ChordOnNeck& neck_;
    ToneVerdicts& verdicts_;
    RunControl& run_;
    const int last_;
    const bool windows_;  // whether estratti can cut any combination into windows
    const std::size_t positionsHeld_;
    bool stopped_ = false;
    bool* stopRequested_ = nullptr;
    int sinceLastPoll_ = 0;
    long built_ = 0;
    long judged_ = 0;
    Fingering position_{};
    std::vector<Kept> kept_;
    std::optional<Kept> after_;  // the last position handed over, once a share was
    std::optional<Kept> above_;  // the positions after this one are left to the next run
    // By set of sounding pitch classes: the fewest further chord tones that
    // make the tones pass (CheckTones 0); more than any string count when none do.
    std::array<std::int8_t, 4096> tonesToAccept_{};
};

}  // namespace velmo
