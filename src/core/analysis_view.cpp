/*
 * Helpers for showing chords and scales as list entries and for deriving the notes behind them. An
 * entry is a title padded to a fixed width and then its formula, so the formulas line up in a
 * column. The derivation kept in the view records what was last derived and is replaced when
 * another object is chosen.
 */
#include "core/analysis_view.h"

#include <algorithm>

#include "base/text.h"
#include "core/chord_symbol.h"
#include "core/notes.h"
#include "core/object_notes.h"

namespace velmo {

void DeriveSelectedEntryAgain(AnalysisView& view, const CatalogueList& shown) {
    view.derivation.reset();
    // The selection is tested before it is used as an index; with none, or with an entry under two
    // characters, the derivation stays cleared.
    if (shown.hasSelection() && shown.entries[shown.selected].size() >= 2)
        view.derivation = Derivation{EntryFormula(shown.entries[shown.selected]), -1, view.tonic};
}

std::string ResultEntry(std::string_view title, std::string_view formula) {
    return PadRight(title, kTitleWidth) + std::string(formula);
}

std::string ChordTitle(int root, std::string_view formula) {
    return NoteName(root) + ChordSuffix(formula);
}

std::string NamedChord::entry() const {
    return ResultEntry(title, formula);
}

NamedChord NameChord(int root, IntervalMask mask) {
    std::string formula = IntervalsFromMask(mask);
    return {ChordTitle(root, formula), formula};
}

std::string ObjectFormula(std::string_view text) {
    // The search for a space starts at index 1, so a leading space is kept: " 0221 x" gives "
    // 0221". Without a later space the whole text is returned.
    return std::string(text.substr(0, text.find(' ', 1)));
}

std::vector<int> ObjectNotesOf(std::string_view formula, int root, int tonic) {
    if (formula.empty())
        return {};
    return DeriveNotes(formula, root, tonic).notes;
}

std::vector<int> DeriveObjectNotes(AnalysisView& view) {
    std::string first16 = Mid(view.formula, 1, 16);
    view.derivation = Derivation{first16, -1, view.tonic};
    return ObjectNotesOf(first16, -1, view.tonic);
}

int WrapIndex(long index, int count) {
    // In C++ the remainder takes the sign of the index: -1 % 12 is -1, which becomes 11. The count
    // must not be 0.
    long wrapped = index % count;
    return int(wrapped < 0 ? wrapped + count : wrapped);
}

namespace {

// n choose k, or cap + 1 when it is larger.
long Binomial(long n, long k, long cap) {
    // Choosing 8 of 10 is the same as leaving out 2, which takes fewer steps.
    k = std::min(k, n - k);
    long ways = 1;
    // After step i, ways is (n - k + i) choose i: it only grows.
    for (long i = 1; i <= k; ++i) {
        // Multiplying before dividing keeps each division exact: 5 choose 2 goes 1, 4, 10.
        ways = ways * (n - k + i) / i;
        if (ways > cap)
            return cap + 1;
    }
    return ways;
}

}  // namespace

// Adds up the ways to choose from least to most of n things, stopping once past cap. With n = 4,
// sizes 2 to 3 and cap 8, 6 + 4 = 10 is returned as 9, meaning too many.
long ChoiceCount(int n, int least, int most, long cap) {
    long total = 0;
    for (int k = std::max(least, 0); k <= std::min(most, n) && total <= cap; ++k)
        total += Binomial(n, k, cap);
    return std::min(total, cap + 1);
}

std::string TooManyCombinationsMessage(long limit) {
    return "Troppe combinazioni da esaminare: il limite \xE8 " + std::to_string(limit) +
           ". Riduci il numero di note.";
}

void InsertAtTop(std::vector<std::string>& results, std::string entry) {
    results.insert(results.begin(), std::move(entry));
}

}  // namespace velmo
