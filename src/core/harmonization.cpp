#include "core/harmonization.h"

#include <algorithm>

#include "base/text.h"
#include "core/notes.h"

namespace velmo {

namespace {

// The notes stacked above each root: notesPerChord - 1, but no more than can
// change the chord. Past the mask's digits the same degree comes back; before,
// the scale note and the offset above the root repeat after twelve rounds of
// the scale at most, so every later note is one the chord already holds.
int StackedNotes(int notesPerChord, std::size_t scaleNotes, std::size_t maskDigits) {
    long useful = long(maskDigits) + 12 * long(scaleNotes);
    return int(std::clamp(long(notesPerChord) - 1, 0L, useful));
}

// One chord per degree of the object's scale (its first 16 steps); the j-th
// note above degree d is the scale note at noteIndex(d, j).
template <class NoteIndex>
void HarmonizeDegrees(AnalysisView& view, int notesPerChord, std::size_t maskDigits,
                      NoteIndex noteIndex, LogSink* degreeLog) {
    std::vector<int> notes = DeriveObjectNotes(view);
    view.properties.clear();
    view.scratch.clear();
    int stacked = StackedNotes(notesPerChord, notes.size(), maskDigits);
    for (int d = 0; d < int(notes.size()); ++d) {
        IntervalMask mask =
            StackedChordMask(notes, d, stacked, [&](int j) { return noteIndex(d, j); });
        NamedChord chord = NameChord(notes[d], mask);
        view.properties += chord.title + ";";
        view.scratch += chord.formula + " :";
        std::string entry = chord.entry();
        if (degreeLog)
            degreeLog->writeLine(entry);
        InsertAtTop(view.results, entry);
    }
}

}  // namespace

void Harmonize(AnalysisView& view, const HarmonySettings& settings, LogSink& log) {
    view.resultsFontSize = kNormalResultsFont;
    if (ObjectFormula(view.formula).size() < 2)
        return;
    log.writeLine(" ");
    log.writeLine("Armonizzazione di:" + NoteName(view.tonic) + view.name);
    HarmonizeDegrees(
        view, settings.harmonyNotesPerChord, 0,
        [&](int d, int j) { return long(d) + long(settings.harmonyStep) * j; }, &log);
    InsertAtTop(view.results, "____Armonizzazione___________");
}

void HarmonizeWithMask(AnalysisView& view, const HarmonySettings& settings, LogSink& log) {
    if (ObjectFormula(view.formula).size() < 2)
        return;
    // A mask character that is not a digit (or is missing) counts as 0: the
    // degree below, taken round the scale.
    const std::string& mask = settings.harmonyMask;
    auto degreeAbove = [&](int j) { return j <= int(mask.size()) ? DigitValue(mask[j - 1]) : 0; };
    HarmonizeDegrees(
        view, settings.harmonyNotesPerChord, mask.size(),
        [&](int d, int j) { return long(d) + degreeAbove(j) - 1; }, nullptr);
    log.writeLine("Armonizzazione");
    log.writeLine(view.properties);
    log.writeLine(view.scratch);
}

void ComputeMask(std::string_view formula, const CatalogueList& shown, HarmonySettings& settings) {
    std::string scale = ObjectFormula(formula);
    if (scale.empty() || !shown.hasSelection())
        return;
    IntervalMask chord = MaskFromIntervals(EntryFormula(shown.entries[shown.selected]));
    int offset = 0;
    std::string positions;
    for (std::size_t i = 2; i <= scale.size(); ++i) {
        offset = (offset + DigitValue(scale[i - 1])) % 12;
        if (chord & (1 << offset))
            positions += std::to_string(i);
    }
    settings.harmonyMask = positions;
    settings.harmonyNotesPerChord = int(positions.size()) + 1;
}

}  // namespace velmo
