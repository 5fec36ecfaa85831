// The main window's fields as the harmony and scale analyses see them, and
// the pieces every analysis shares: result entries, chord titles and the
// notes of the current object.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue.h"
#include "core/intervals.h"

namespace velmo {

inline constexpr std::size_t kTitleWidth = 17;
inline constexpr double kSmallResultsFont = 6;
inline constexpr double kNormalResultsFont = 8.25;

// The last derivation of the current object's notes that a command made; the
// window repeats it (DeriveNotes) so that its notes, composition, keyboard and
// melody file follow the command.
struct Derivation {
    std::string formula;
    int root = -1;  // a pitch class, or -1 for the tonic plus the first step
    int tonic = 0;
    bool operator==(const Derivation&) const = default;
};

// The controls an analysis reads and writes. The window copies its controls
// in, runs the command and copies them back.
struct AnalysisView {
    int tonic = 0;                     // selected tonality (List3 index)
    std::string name;                  // Text2
    std::string formula;               // Text4
    std::string composition;           // Text3
    std::vector<std::string> results;  // List5, top to bottom
    std::string properties;            // Text6
    std::string scratch;               // Text9
    double resultsFontSize = kNormalResultsFont;
    std::optional<Derivation> derivation;
    std::string message;  // a message box to show, empty for none
};

// A result entry: the title padded and cut to 17 characters, then the formula.
std::string ResultEntry(std::string_view title, std::string_view formula);

// The root's two-character note cell followed directly by the chord suffix.
std::string ChordTitle(int root, std::string_view formula);

// A chord found by an analysis: its title and its formula.
struct NamedChord {
    std::string title;
    std::string formula;
    std::string entry() const;  // the result entry
};
NamedChord NameChord(int root, IntervalMask mask);

// The formula part of the current object: the text up to the first blank
// after its first step. Notes are derived only that far, so the analyses
// count only those notes (a formula padded with blanks has no more notes).
std::string ObjectFormula(std::string_view text);

// The pitch classes DeriveNotes gives for the formula (up to its first
// blank); none for an empty formula, which has no notes to analyse.
std::vector<int> ObjectNotesOf(std::string_view formula, int root, int tonic);

// The notes of the first 16 characters of the view's formula on its tonic,
// recorded as the view's derivation.
std::vector<int> DeriveObjectNotes(AnalysisView& view);

// An analysis that walked other scales leaves the object derived again from
// the selected catalogue entry, so that the notes shown (and the next
// analysis) are the selected entry's; with nothing selected it derives nothing.
void DeriveSelectedEntryAgain(AnalysisView& view, const CatalogueList& shown);

// `index` taken modulo `count` into 0..count-1, negative indices included.
int WrapIndex(long index, int count);

// The mask of the chord stacked on notes[from]: for each next note index the
// step up from the note before it is added to a running offset above the root.
template <class NextIndex>
IntervalMask StackedChordMask(const std::vector<int>& notes, int from, int count,
                              NextIndex nextIndex) {
    IntervalMask mask = 1;
    int previous = notes[from];
    int offset = 0;
    for (int j = 1; j <= count; ++j) {
        int note = notes[WrapIndex(nextIndex(j), int(notes.size()))];
        offset = (offset + PitchClass(note - previous)) % 12;
        mask |= 1 << offset;
        previous = note;
    }
    return mask;
}

// How many ways there are to choose from `least` to `most` of `n` things,
// counted up to `cap` + 1 (a larger count gives cap + 1).
long ChoiceCount(int n, int least, int most, long cap);

// The message of an enumeration that would try more than `limit` combinations
// and is therefore not run.
std::string TooManyCombinationsMessage(long limit);

// Inserts `entry` at the top of the results.
void InsertAtTop(std::vector<std::string>& results, std::string entry);

}  // namespace velmo
