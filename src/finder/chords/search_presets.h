// Named presets of the chord search: one choice that sets several settings.
// "guitarist" lists the shapes chord books print (the hand search with
// inversions and three strings at least, four frets for the fretted notes)
// and orders them by playability.
#pragma once

#include <string>
#include <string_view>

#include "finder/chords/search_settings.h"

namespace velmo {

inline constexpr std::string_view kGuitaristPreset = "guitarist";

void ApplyGuitaristPreset(SearchSettings& settings);

// Applies the preset `name`; false, changing nothing, for a name no preset has.
bool ApplySearchPreset(std::string_view name, SearchSettings& settings);

// The presets' names, for messages: "guitarist".
std::string SearchPresetNames();

}  // namespace velmo
