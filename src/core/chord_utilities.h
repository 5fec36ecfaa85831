// Commands on the current object seen as a chord: conversions between its
// name, formula and notes, its inversions, and the chords one note apart.
#pragma once

#include "base/run_control.h"
#include "core/analysis_view.h"

namespace velmo {

// The name becomes the chord suffix of the formula (an empty formula: nothing).
void ChordFromNumbers(AnalysisView& view);

// The formula becomes that of the typed chord symbol in the name, and the
// name the suffix of that formula.
void NumbersFromChord(AnalysisView& view);

// The chord of the note names in the composition (blank-separated cells, the
// first one the root) becomes the formula, and its inversions are listed on
// that root. A name that is not a cell of the note table stops the command
// with a message and changes nothing else.
void ChordFromNotes(AnalysisView& view, LogSink& log);

// The chord re-rooted on each of its notes, under a heading above the results.
void Inversions(AnalysisView& view, LogSink& log);

// Every chord with a fifth made by moving one note of the chord to another
// pitch class, on every root, each listed once, under a heading.
void OneNoteApart(AnalysisView& view);

}  // namespace velmo
