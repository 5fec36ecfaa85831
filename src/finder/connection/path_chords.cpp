/*
 * Turns progression text into chords with root, formula, caption and bass. ReadPathChords goes
 * line by line: it tries the words as chord symbols, falls back to reading the whole line as a
 * list line, and stops at the first line that is neither, returning the chords read so far with
 * the word that failed. ReadChordSymbol splits off the slash bass, takes the intervals, and
 * accepts the symbol only if a root remains.
 */
#include "finder/connection/path_chords.h"

#include <algorithm>

#include "base/file_io.h"
#include "base/text.h"
#include "core/chord_symbol.h"
#include "core/intervals.h"
#include "core/notes.h"
#include "core/slash_chord.h"

namespace velmo {

namespace {

// A root letter with an optional "#" or "b"; -1 for anything else.
int RootOfRest(std::string rest) {
    std::erase(rest, '/');
    return PitchFromNoteSymbol(rest);
}

bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A line of a chord list: a root cell, then from character 18 a formula.
bool ReadListLine(std::string_view line, PathChord& chord) {
    int root = PitchFromNoteName(Mid(line, 1, 2));
    std::string formula = TrimRight(Mid(line, 18, 15));
    if (root < 0 || !IsDigits(formula))
        return false;
    chord = {std::string(line), root, formula,
             TrimRight(NoteName(root)) + " " + TrimRight(Mid(line, 3, 15))};
    return true;
}

std::vector<std::string> Symbols(std::string_view line) {
    std::vector<std::string> symbols;
    std::string symbol;
    // The added blank closes the last symbol, so nothing is left over after the loop. Runs of
    // separators add nothing, as empty symbols are dropped.
    for (char c : std::string(line) + " ") {
        if (c == ' ' || c == ',' || c == kTab) {
            if (!symbol.empty())
                symbols.push_back(symbol);
            symbol.clear();
        } else {
            symbol += c;
        }
    }
    return symbols;
}

}  // namespace

bool ReadChordSymbol(std::string_view symbol, PathChord& chord, std::string* badBass) {
    SlashSplit split = SplitSlashBass(symbol);
    if (!split.badBass.empty()) {
        if (badBass)
            *badBass = split.badBass;
        return false;
    }
    std::string rest = split.chord;
    // Parsing takes the chord type out of rest and leaves the root, so RootOfRest must come after
    // it.
    IntervalMask mask = ParseChordSymbol(rest);
    int root = RootOfRest(rest);
    if (root < 0)
        return false;
    std::string formula = IntervalsFromMask(mask);
    // A bass equal to the root is stored as -1, so "C/C" carries no separate bass.
    chord = {std::string(symbol), root, formula, NoteName(root) + ChordSuffix(formula),
             split.bass == root ? -1 : split.bass};
    return true;
}

PathChords ReadPathChords(std::string_view text) {
    PathChords read;
    for (const std::string& line : SplitLines(text)) {
        if (!line.empty() && line[0] == '_')
            continue;
        // Symbols first: a line of symbols may hold digits from its 18th
        // character on, as a list line does.
        std::vector<PathChord> symbols;
        std::string unreadable, badBass;
        for (const std::string& symbol : Symbols(line)) {
            PathChord chord;
            if (!ReadChordSymbol(symbol, chord, &badBass)) {
                unreadable = symbol;
                break;
            }
            symbols.push_back(chord);
        }
        PathChord listed;
        // Symbols join the result only once the whole line has been read, so a line that fails
        // halfway leaves none behind. A blank line has no words and adds nothing here.
        if (unreadable.empty()) {
            read.chords.insert(read.chords.end(), symbols.begin(), symbols.end());
        } else if (ReadListLine(line, listed)) {
            read.chords.push_back(listed);
        } else {
            read.unreadable = unreadable;
            read.badBass = badBass;
            return read;
        }
    }
    return read;
}

}  // namespace velmo
