/*
 * Resolves a chord by looking up each of its tones in a two-row table and naming what comes out.
 * Tones are counted from the key for the lookup, and the degrees found are turned back into pitch
 * classes from C, so that ResolveChord can take the lowest one as the root.
 */
#include "core/chord_resolution.h"

#include "base/text.h"
#include "core/analysis_view.h"
#include "core/catalogue.h"
#include "core/intervals.h"

namespace velmo {

ResolutionLists PrepareResolution(const std::vector<std::string>& chordCatalogue) {
    ResolutionLists lists{{}, chordCatalogue};
    for (const ResolutionScale& scale : kResolutionScales) {
        lists.scales.push_back(CatalogueEntry(scale.name, scale.table));
    }
    return lists;
}

int InitialResolutionScale(int selectedScaleIndex) {
    bool exists = selectedScaleIndex >= 0 && selectedScaleIndex < int(kResolutionScales.size());
    return exists ? selectedScaleIndex : 0;
}

namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// The resolved chord of one table row, as a mask of pitch classes from C.
IntervalMask ResolvedMask(std::string_view table, int row, int key, std::string_view chord,
                          int root) {
    IntervalMask mask = 0;
    int fromRoot = 0;
    for (char step : chord) {
        fromRoot = (fromRoot + DigitValue(step)) % 12;
        int fromKey = PitchClass(root - key + fromRoot);
        // Rows count from 1: in row 2 a tone 5 semitones above the key reads cell 17. A cell past
        // the table or without a hexadecimal digit adds no note, and two tones that reach the same
        // degree merge into one.
        std::size_t cell = 12 * (row - 1) + fromKey;
        std::size_t degree = cell < table.size() ? kHexDigits.find(table[cell]) : kHexDigits.npos;
        if (degree != kHexDigits.npos)
            mask |= 1 << PitchClass(int(degree) + key);
    }
    return mask;
}

}  // namespace

void ResolveChord(std::string_view scaleEntry, int key, std::string_view chordEntry, int root,
                  std::vector<std::string>& results) {
    std::string table = TrimRight(EntryFormula(scaleEntry));
    std::string chord = TrimRight(EntryFormula(chordEntry));
    if (table.empty() || chord.empty())
        return;
    for (int row = 1; row <= 2; ++row) {
        std::string fromC = IntervalsFromMask(ResolvedMask(table, row, key, chord, root));
        int lowest = fromC.empty() ? 0 : DigitValue(fromC[0]);
        // The first step only leads from C to the lowest note, so it is replaced by 0: 243 becomes
        // the chord 043 on pitch class 2. When no tone resolved, the formula is just 0.
        std::string formula = "0" + Mid(fromC, 2);
        InsertAtTop(results, ResultEntry(ChordTitle(lowest, formula), formula));
    }
    InsertAtTop(results, "____Risolvi_Accordi___________");
}

}  // namespace velmo
