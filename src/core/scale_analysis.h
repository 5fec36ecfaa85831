// Analyses of the current object seen as a scale: its degree names, its mode,
// the catalogue scales that hold it and the extension of a chord by the notes
// of a scale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/run_control.h"
#include "core/analysis_view.h"
#include "core/catalogue.h"

namespace velmo {

// The degree names of the formula's notes, each followed by one blank: "T",
// "2b", ... "7#", with "3m" for a minor third without a major one and "5b",
// "5#" for a flat or sharp fifth without a perfect one.
std::string ScaleDegrees(std::string_view formula);

// The name of the formula's mode (or chord).
std::string RecogniseScale(std::string_view formula);

// What a double click on a catalogue entry shows as the object's properties:
// the degrees, ": ", the recognised name (or that name as the interface's
// language shows it).
std::string ObjectProperties(std::string_view formula);
std::string ObjectProperties(std::string_view formula, std::string_view shownName);

// Every mode of every entry of `shown` (the catalogue list shown, the
// chromatic scale aside: "Cromatica", or any entry of all twelve notes) that holds the object on
// the tonic, as a result entry naming the root on which that scale holds it. The results are
// replaced.
void AssociatedScales(AnalysisView& view, const CatalogueList& shown, LogSink& log);

// The selected chord becomes the object; it is extended by each note of the
// selected scale on the tonic in turn and the inversions of every extension
// are listed, under a heading. Without a selected scale and chord the
// command does nothing.
void ExtendChordOnScale(AnalysisView& view, const CatalogueList& scales,
                        const CatalogueList& chords, LogSink& log);

}  // namespace velmo
