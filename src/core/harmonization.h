// Harmonization of the current object seen as a scale: one chord on every
// degree, its notes taken every few scale steps or by a mask of degrees.
#pragma once

#include <string_view>

#include "base/run_control.h"
#include "core/analysis_view.h"
#include "core/catalogue.h"
#include "core/harmony_settings.h"

namespace velmo {

// Stacks every harmonyStep-th scale note on each degree. The block (heading,
// then the degrees from the last to the first) goes above the results; the
// chord titles each followed by ";" go to the properties text and the
// formulas each followed by " :" to the scratch text.
void Harmonize(AnalysisView& view, const HarmonySettings& settings, LogSink& log);

// As Harmonize, the notes taken from the degrees that the mask digits name
// counted from each chord's own degree; no heading.
void HarmonizeWithMask(AnalysisView& view, const HarmonySettings& settings, LogSink& log);

// The mask of the positions of the object's formula whose notes belong to
// the selected chord of `shown` (the catalogue list shown), and the notes per
// chord that go with it. No entry selected or an empty formula leave the
// settings alone.
void ComputeMask(std::string_view formula, const CatalogueList& shown, HarmonySettings& settings);

}  // namespace velmo
