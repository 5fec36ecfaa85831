/*
 * Turns formulas into 12-bit sets of semitones above a root, and names, compares or extends
 * objects through those sets. The degree text and the mode's name together form the properties
 * line. The two list commands share an AnalysisView: one looks for the object inside the modes of
 * catalogue entries, the other adds scale notes to a chord and has the inversions listed. Both
 * take their notes from view.tonic and end up in view.results and the log.
 */
#include "core/scale_analysis.h"

#include "base/text.h"
#include "core/chord_utilities.h"
#include "core/mode_name.h"
#include "core/notes.h"

namespace velmo {

namespace {

// Both tables hold two characters per semitone, blanks included, so semitone s starts at 2 * s;
// the alternative table is filled only at 3, 6 and 8.
constexpr std::string_view kDegreeNames = "T 2b2 2#3 4 4#5 6b6 7 7#";
constexpr std::string_view kAlternativeDegreeNames = "      3m    5b  5#      ";

constexpr IntervalMask kAllNotes = 0xFFF;
constexpr int kMinorThird = 3, kMajorThird = 4, kFlatFifth = 6, kFifth = 7, kSharpFifth = 8;

// A minor third beside a major one keeps its "2#" name, so semitones 3 and 4 together read "2#"
// and "3".
bool UsesAlternativeName(IntervalMask mask, int semitone) {
    auto has = [mask](int semitones) { return (mask & (1 << semitones)) != 0; };
    if (semitone == kMinorThird)
        return !has(kMajorThird);
    if (semitone == kFlatFifth || semitone == kSharpFifth)
        return !has(kFifth);
    return false;
}

}  // namespace

std::string ScaleDegrees(std::string_view formula) {
    IntervalMask mask = MaskFromIntervals(formula);
    std::string degrees;
    for (int semitone = 0; semitone < 12; ++semitone) {
        if (!(mask & (1 << semitone)))
            continue;
        std::string_view table =
            UsesAlternativeName(mask, semitone) ? kAlternativeDegreeNames : kDegreeNames;
        // Names come out in rising order whatever the formula's order, and a repeated note appears
        // once; semitones 0, 4 and 7 give "T  3  5  ".
        degrees += std::string(table.substr(2 * semitone, 2)) + " ";
    }
    return degrees;
}

std::string RecogniseScale(std::string_view formula) {
    return ModeName(formula);
}

std::string ObjectProperties(std::string_view formula) {
    return ObjectProperties(formula, RecogniseScale(formula));
}

std::string ObjectProperties(std::string_view formula, std::string_view shownName) {
    return ScaleDegrees(formula) + ": " + std::string(shownName);
}

void AssociatedScales(AnalysisView& view, const CatalogueList& shown, LogSink& log) {
    if (view.formula.empty())
        return;
    view.resultsFontSize = kSmallResultsFont;
    view.results.clear();
    IntervalMask object = MaskFromIntervals(view.formula);
    for (const std::string& entry : shown.entries) {
        std::string name = EntryName(entry);
        // Every chord fits the chromatic scale, whatever name the list shows it by.
        if (TrimRight(name) == "Cromatica" || MaskFromIntervals(EntryFormula(entry)) == kAllNotes)
            continue;
        std::string scale = ObjectFormula(Mid(EntryFormula(entry), 1, 16));
        std::vector<int> notes = ObjectNotesOf(scale, -1, view.tonic);
        if (notes.empty())
            continue;
        int count = int(notes.size());
        for (int m = 0; m < count; ++m) {
            // The steps of the mode on degree m, closed by the step back to it.
            std::string full = "0";
            for (int j = 0; j < count; ++j) {
                full +=
                    std::to_string(PitchClass(notes[(m + j + 1) % count] - notes[(m + j) % count]));
            }
            std::string mode = full.substr(0, full.size() - 1);
            // The object fits when all its bits are in the mode; extra scale notes do not matter.
            // An entry is listed once for each degree that fits.
            if ((MaskFromIntervals(mode) & object) != object)
                continue;
            // The object's tonic is degree m of the scale, so the scale's root lies that far
            // below: for a major scale with m = 1 and tonic 0, the root is 10.
            int root = PitchClass(view.tonic - (notes[m] - notes[0]));
            // Rotates the mode's steps back to start on the scale's own root and drops that
            // scale's closing step. With m = 1, "02122212" becomes "0" + "2" + "21222", the major
            // formula "0221222".
            std::string ownFormula =
                "0" + full.substr(full.size() - m) + Mid(full, 2, full.size() - m - 2);
            view.results.push_back(NoteName(root) + name + ownFormula);
        }
    }
    log.writeLine("Scale associate a " + NoteName(view.tonic) + view.name);
    for (const std::string& entry : view.results)
        log.writeLine(Mid(entry, 1, 15));
    DeriveSelectedEntryAgain(view, shown);
}

void ExtendChordOnScale(AnalysisView& view, const CatalogueList& scales,
                        const CatalogueList& chords, LogSink& log) {
    view.resultsFontSize = kSmallResultsFont;
    if (!scales.hasSelection() || !chords.hasSelection())
        return;
    const std::string& scaleEntry = scales.entries[scales.selected];
    const std::string& chordEntry = chords.entries[chords.selected];
    std::vector<int> scale = ObjectNotesOf(EntryFormula(scaleEntry), -1, view.tonic);
    if (scale.size() > 12)
        scale.resize(12);
    view.name = EntryName(chordEntry);
    view.formula = EntryFormula(chordEntry);
    view.properties = ObjectProperties(view.formula);
    // Taken before the loop, which overwrites view.formula, so each extension adds one note to the
    // original chord instead of piling up. A scale note already in the chord leaves the set
    // unchanged.
    IntervalMask chord = MaskFromIntervals(view.formula);
    for (int note : scale) {
        view.formula = IntervalsFromMask(chord | 1 << PitchClass(note - view.tonic));
        Inversions(view, log);
    }
    log.writeLine("Estensione dell'accordo di: " + NoteName(view.tonic) + chordEntry +
                  " con le note della scala di:" + NoteName(view.tonic) + scaleEntry);
    for (auto entry = view.results.rbegin(); entry != view.results.rend(); ++entry) {
        log.writeLine(*entry);
    }
    // Inserted after the log loop, so the heading shows in the results but is not logged with
    // them.
    InsertAtTop(view.results, "_Estaensione_Accordi_Su_Scala___________");
}

}  // namespace velmo
