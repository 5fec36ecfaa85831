// The subscales that can be cut out of the current object's notes.
#pragma once

#include <vector>

#include "base/run_control.h"
#include "core/analysis_view.h"
#include "core/catalogue.h"
#include "core/harmony_settings.h"

namespace velmo {

// The most chains the subscale search may try (every root counted); a
// chromatic scale with subscales of seven notes tries 23,760.
inline constexpr long kMaxSubscaleTries = 1000000;

// On each note of `objectNotes` as root, every rising chain of
// subscaleNoteCount further notes whose steps lie strictly between
// subscaleMinStep and subscaleMaxStep and which keep away from the root, named
// by their mode. The results are replaced; the selected entry of `shown` (the
// catalogue list shown) becomes the object again afterwards. A search that
// could try more than kMaxSubscaleTries chains is not run: a message says so
// and nothing changes.
void FindSubscales(AnalysisView& view, const std::vector<int>& objectNotes,
                   const HarmonySettings& settings, const CatalogueList& shown, RunControl& run);

}  // namespace velmo
