// The positions the chord search lists for one chord, collected on their own
// (for the smoothest path and the command-line progression search).
#pragma once

#include <string>
#include <string_view>

#include "base/run_control.h"
#include "core/instrument.h"
#include "finder/chords/entry_list.h"
#include "finder/chords/search_settings.h"

namespace velmo {

struct FoundPositions {
    PositionList entries;
    bool stopped = false;  // the run control ended the search early
};

// The chord `formula` titled `caption` in the key `key` only, or in all
// twelve keys from it when `allKeys`, under `settings` otherwise as they are.
FoundPositions ChordPositions(const Instrument& instrument, const SearchSettings& settings,
                              const std::string& caption, std::string_view formula, int key,
                              bool allKeys, RunControl& run);

// The positions of a slash chord: the chord `formula` in the key `key` with
// its bass `bass` added as a tone, inversions allowed, and only the positions
// whose lowest sounding note is the bass. With `bass` -1, or the root, the
// chord's own positions.
FoundPositions SlashChordPositions(const Instrument& instrument, const SearchSettings& settings,
                                   const std::string& caption, std::string_view formula, int key,
                                   int bass, RunControl& run);

// A slash chord's formula: `formula` in the key `key` with the tone `bass`.
std::string WithBassTone(std::string_view formula, int key, int bass);

// The pitch class of the lowest sounding string of a chord entry, -1 when it
// holds no position of this instrument.
int EntryBass(std::string_view entry, const Instrument& instrument);

}  // namespace velmo
