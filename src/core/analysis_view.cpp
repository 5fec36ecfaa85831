#include "core/analysis_view.h"

#include "core/chord_symbol.h"
#include "core/notes.h"
#include "core/text.h"

namespace velmo {

std::string ResultEntry(std::string_view title, std::string_view formula) {
    return PadRight(title, kTitleWidth) + std::string(formula);
}

std::string ChordTitle(int root, std::string_view formula) {
    return NoteName(root) + ChordSuffix(formula);
}

std::string NamedChord::entry() const { return ResultEntry(title, formula); }

NamedChord NameChord(int root, IntervalMask mask) {
    std::string formula = IntervalsFromMask(mask);
    return {ChordTitle(root, formula), formula};
}

bool IsHeading(std::string_view entry) { return entry.substr(0, 2) == "__"; }

std::string ObjectFormula(std::string_view text) {
    return std::string(text.substr(0, text.find(' ', 1)));
}

static int ResolvedRoot(std::string_view formula, int root, int tonic) {
    if (root != -1) return PitchClass(root);
    return PitchClass(tonic + (formula.empty() ? 0 : DigitValue(formula[0])));
}

std::vector<int> ObjectNotesOf(std::string_view formula, int root, int tonic) {
    std::string steps = ObjectFormula(formula);
    std::vector<int> notes;
    if (steps.empty()) return notes;
    notes.push_back(ResolvedRoot(steps, root, tonic));
    for (std::size_t i = 1; i < steps.size(); ++i) {
        notes.push_back(PitchClass(notes.back() + DigitValue(steps[i])));
    }
    return notes;
}

Derivation DerivationOf(std::string_view formula, int root, int tonic) {
    return {std::string(formula), ResolvedRoot(formula, root, tonic)};
}

std::vector<int> DeriveObjectNotes(AnalysisView& view) {
    std::string first16 = Mid(view.formula, 1, 16);
    view.derivation = DerivationOf(first16, -1, view.tonic);
    return ObjectNotesOf(first16, -1, view.tonic);
}

int WrapIndex(long index, int count) {
    long wrapped = index % count;
    return int(wrapped < 0 ? wrapped + count : wrapped);
}

void InsertAtTop(std::vector<std::string>& results, std::string entry) {
    results.insert(results.begin(), std::move(entry));
}

}  // namespace velmo
