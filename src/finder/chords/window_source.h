// Where the literal enumeration first meets a fret window: a position with
// muted strings is listed when some combination of chord-tone frets, cut into
// windows, yields it; the first such combination in that enumeration's order
// (string 0 first, frets ascending, then windows from the lowest) decides
// where it is listed and what its text diagram shows of the muted strings.
#pragma once

#include <optional>

#include "finder/chords/chord_on_neck.h"
#include "finder/chords/fingering.h"
#include "finder/chords/search_settings.h"
#include "finder/chords/tone_verdicts.h"

namespace velmo {

struct WindowSource {
    Fingering candidate{};  // the combination, every string on a chord-tone fret
    int windowStart = 0;    // the lowest fret of the window that yields the position
};

// The first combination whose window yields `position` (muted strings above
// 99, at least one of them): its muted strings on frets outside the window,
// wider than FretSpan and at most as wide as estratti cuts, its tones not
// missing. Nothing when no combination yields it.
std::optional<WindowSource> FirstWindowSource(const Fingering& position, const ChordOnNeck& neck,
                                              const SearchSettings& settings,
                                              ToneVerdicts& verdicts);

}  // namespace velmo
