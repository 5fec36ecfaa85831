// Every chord that the notes of a scale form on each of its degrees.
#pragma once

#include "base/run_control.h"
#include "core/analysis_view.h"
#include "core/harmony_settings.h"

namespace velmo {

// The most combinations of notes the enumerations try (every degree counted):
// more would fill the results with a list no one could read. A chromatic
// scale with chords of all its notes tries 24,576.
inline constexpr long kMaxScaleChordTries = 100000;

// On every degree, every chord of the root and up to m other notes of the
// mode on that degree that holds a fifth, under a heading; the results are
// replaced. `ask` is asked for the largest chord (m + 1 notes); an answer
// below 2 or a cancel stops the command before anything changes, and so does
// an enumeration of more than kMaxScaleChordTries combinations, with a message.
// The object is derived again from the selected entry of `shown` at the end.
void ChordsInScale(AnalysisView& view, const CatalogueList& shown, const AskFunction& ask,
                   LogSink& log, RunControl& run);

// The same enumeration kept to proper chords of exactly harmonyNotesPerChord
// notes: a third, a fifth and, from four notes on, a sixth or a seventh.
void ChordArm(AnalysisView& view, const CatalogueList& shown, const HarmonySettings& settings,
              LogSink& log, RunControl& run);

}  // namespace velmo
