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

}  // namespace velmo
