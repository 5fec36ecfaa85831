/*
 * Converts the view's chord between numbers, symbol and typed notes, and lists its inversions and
 * the chords that differ from it by one note. ChordFromNotes reduces the notes to a formula and
 * passes on to Inversions. Inversions and OneNoteApart derive the object's notes, stack a chord on
 * each of them and insert the entries at the top of the results, so the heading has to go in last.
 */
#include "core/chord_utilities.h"

#include <algorithm>

#include "base/text.h"
#include "core/chord_symbol.h"
#include "core/notes.h"

namespace velmo {

void ChordFromNumbers(AnalysisView& view) {
    if (view.formula.empty())
        return;
    view.name = ChordSuffix(view.formula);
}

void NumbersFromChord(AnalysisView& view) {
    // Parsing eats the recognised tokens, so it works on a copy. The name is then rebuilt from the
    // formula, which unifies the spelling and drops the root's letters: min7 comes back as m7.
    std::string symbol = view.name;
    view.formula = IntervalsFromMask(ParseChordSymbol(symbol));
    view.name = ChordSuffix(view.formula);
}

namespace {

// The blank-separated words of a text; runs of blanks separate like one.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at)
            words.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// The chord of the k notes that follow notes[root] round the chord.
IntervalMask InversionMask(const std::vector<int>& notes, int root, int k) {
    return StackedChordMask(notes, root, k, [root](int j) { return root + j; });
}

NamedChord InversionOn(const std::vector<int>& notes, int root, int k) {
    return NameChord(notes[root], InversionMask(notes, root, k));
}

}  // namespace

void ChordFromNotes(AnalysisView& view, LogSink& log) {
    std::vector<std::string> words = Words(view.composition);
    if (words.empty())
        return;
    int root = 0;
    IntervalMask mask = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The lookup takes a two-character cell, so a one-letter note gets a blank and a longer
        // word counts only by its first two characters.
        std::string cell = PadRight(TrimRight(words[i].substr(0, 2)), 2);
        int pc = PitchFromNoteName(cell);
        // The formula and results are still untouched here, so an unknown note changes nothing but
        // the message.
        if (pc < 0) {
            view.message = "Nota sconosciuta " + cell + "," + kLineEnd + std::string(kNoteNames);
            return;
        }
        if (i == 0)
            root = pc;
        // Offsets count from the first word, so repeated notes fall on one bit and the order of
        // the others is lost: E G C gives 0, 3, 8.
        mask |= 1 << PitchClass(pc - root);
    }
    view.formula = IntervalsFromMask(mask);
    // Inversions derives the notes on the view's tonic, so the root is lent to it for the call and
    // the selected tonality is put back afterwards.
    int tonic = view.tonic;
    view.tonic = root;
    Inversions(view, log);
    view.tonic = tonic;
}

void Inversions(AnalysisView& view, LogSink& log) {
    view.resultsFontSize = kNormalResultsFont;
    std::string chord = ObjectFormula(view.formula);
    if (chord.size() < 2)
        return;
    std::vector<int> notes = DeriveObjectNotes(view);
    view.properties.clear();
    view.scratch.clear();
    // The first step stands for the root itself, so 043 has two notes left to stack on it.
    int k = int(chord.size()) - 1;
    for (int r = 0; r < int(notes.size()); ++r) {
        NamedChord chord = InversionOn(notes, r, k);
        view.properties += chord.title + ";";
        if (r == 0)
            log.writeLine("Rivolti dell'accordo " + chord.title);
        log.writeLine(kTab + TrimRight(chord.title) + kTab + "(" + chord.formula + ")");
        view.scratch += chord.formula + " :";
        InsertAtTop(view.results, chord.entry());
    }
    InsertAtTop(view.results, "____Rivolti___________");
}

void OneNoteApart(AnalysisView& view) {
    view.resultsFontSize = kNormalResultsFont;
    std::string chord = ObjectFormula(view.formula);
    if (chord.size() < 2)
        return;
    const std::vector<int> original = DeriveObjectNotes(view);
    int k = int(chord.size()) - 1;
    for (std::size_t i = 0; i < original.size(); ++i) {
        std::vector<int> notes = original;
        // Eleven semitone rises bring the note to every pitch class but its own; the 4 of 0 4 7
        // goes through 5, 6, 7 and on to 3. It may land on another chord note, which leaves fewer
        // distinct notes.
        for (int shift = 1; shift <= 11; ++shift) {
            notes[i] = PitchClass(notes[i] + 1);
            for (int r = 0; r < int(notes.size()); ++r) {
                IntervalMask mask = InversionMask(notes, r, k);
                // A root without any kind of fifth above it is left out of the properties, the
                // scratch text and the results alike.
                if (!(mask & masks::kAnyFifth))
                    continue;
                NamedChord chord = NameChord(notes[r], mask);
                view.properties += chord.title + ";";
                view.scratch += chord.formula + " :";
                std::string entry = chord.entry();
                // Different moves can give the same chord: in 0 4 7, moving the 4 to 0 or to 7
                // leaves 0 and 7 both times. The search covers the whole list, entries from
                // earlier commands included, while the properties and the scratch text do receive
                // repeats.
                if (std::find(view.results.begin(), view.results.end(), entry) ==
                    view.results.end()) {
                    InsertAtTop(view.results, entry);
                }
            }
        }
    }
    InsertAtTop(view.results, "_Accordi_Con_1_Nota_Diversa________");
}

}  // namespace velmo
