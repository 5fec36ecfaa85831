/*
 * Wires a chord search and a scale search to the same entries, text diagrams, logs and run
 * control, then lets the caller start the chord search.
 */
#include "finder/scales/finder_search.h"

#include "finder/chords/capo.h"

namespace velmo {

bool RunFinderSearch(const Instrument& instrument, const SearchSettings& settings,
                     const ScaleSettings& scaleSettings, const FinderSearchRequest& request,
                     const FinderSearchOutputs& outputs, RunControl& run,
                     const std::function<void(ChordSearch&)>& search) {
    Instrument neck = NeckAboveCapo(instrument, request.capoFret);
    ChordSearch chords(neck, settings,
                       {outputs.entries, outputs.textDiagrams, outputs.analysisLog,
                        outputs.tablatureLog, outputs.chordEvents, outputs.namer},
                       run);
    ScaleSearch scales(
        instrument, settings, scaleSettings,
        {outputs.entries, outputs.textDiagrams, outputs.analysisLog, outputs.tablatureLog,
         outputs.melodyLine, outputs.positionNotes, outputs.scaleEvents, outputs.showMessage},
        run);
    scales.finderFormula = request.finderFormula;
    scales.mainFormula = request.mainFormula;
    scales.ChordFrets = request.chordFrets;
    // The formulas and chord frets are set and the scale search attached before `search` runs,
    // since it may start searching at once. Both searches are locals, so `search` must not keep
    // the reference it is given.
    scales.attach(chords, request.melodyFolder);
    search(chords);
    return chords.stopRequested();
}

}  // namespace velmo
