/*
 * Exercises chord operations that read and write one AnalysisView. Name and formula are converted
 * into each other, Inversions and OneNoteApart list related chords in results below a heading, and
 * ChordFromNotes sets the formula from typed note names and lists the inversions. A listed chord
 * is a two-character root cell, a 15-character name and the formula, which therefore starts at
 * column 17.
 */
#include "core/chord_utilities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace velmo {
namespace {

AnalysisView ChordOn(int tonic, std::string formula) {
    AnalysisView view;
    view.tonic = tonic;
    view.formula = std::move(formula);
    return view;
}

// Root cell and formula of each entry below the heading.
std::vector<std::string> RootsAndFormulas(const std::vector<std::string>& results) {
    std::vector<std::string> out;
    for (std::size_t i = 1; i < results.size(); ++i) {
        out.push_back(results[i].substr(0, 2) + results[i].substr(17));
    }
    return out;
}

TEST(ChordConversions, NamesAndFormulas) {
    AnalysisView view = ChordOn(0, "0343");
    ChordFromNumbers(view);
    EXPECT_EQ(view.name, "m7");

    struct Case {
        const char* symbol;
        const char* formula;
        const char* name;
    };
    // The name comes back rewritten from the formula: the root C# is dropped, and 7/9 becomes 9.
    // An empty symbol stands for the major triad.
    for (const Case& c : std::vector<Case>{
             {"C#m7", "0343", "m7"},
             {"7/9", "02233", "9"},
             {"", "043", ""},
             {"sus4", "052", "sus4"},
         }) {
        AnalysisView typed;
        typed.name = c.symbol;
        NumbersFromChord(typed);
        EXPECT_EQ(typed.formula, c.formula) << c.symbol;
        EXPECT_EQ(typed.name, c.name) << c.symbol;
    }
}

TEST(ChordConversions, EmptyFormulaKeepsTheName) {
    AnalysisView view;
    view.name = "kept";
    ChordFromNumbers(view);
    EXPECT_EQ(view.name, "kept");
}

TEST(Inversions, EachNoteOfTheTriadAsRoot) {
    AnalysisView view = ChordOn(0, "043");
    view.results = {"earlier result"};
    VectorLogSink log;
    Inversions(view, log);

    ASSERT_EQ(view.results.size(), 5u);
    EXPECT_EQ(view.results[0], "____Rivolti___________");
    EXPECT_EQ(view.results[3], "C                043");
    // This older line has 14 characters and no column 17, so RootsAndFormulas would throw on it.
    view.results.pop_back();
    // The notes are taken in the order C, E, G, as scratch shows, but the list holds them in
    // reverse. From E the notes lie at 0, 3 and 8, hence 035.
    EXPECT_EQ(RootsAndFormulas(view.results),
              (std::vector<std::string>{"G 054", "E 035", "C 043"}));
    EXPECT_EQ(view.scratch, "043 :035 :054 :");
    EXPECT_EQ(log.lines[0], "Rivolti dell'accordo C ");
    EXPECT_EQ(log.lines[1], "\tC\t(043)");
    EXPECT_EQ(log.lines.size(), 4u);
}

TEST(Inversions, ShortFormulasStopSilently) {
    // The last formula has three characters but only two digits. Both calls return before writing
    // even a heading.
    for (const char* formula : {"", "0", "0 4"}) {
        AnalysisView view = ChordOn(0, formula);
        VectorLogSink log;
        Inversions(view, log);
        OneNoteApart(view);
        EXPECT_TRUE(view.results.empty()) << formula;
        EXPECT_TRUE(log.lines.empty());
    }
}

TEST(ChordFromNotes, ChordOfTheNamedNotesOnTheFirstOne) {
    struct Case {
        const char* composition;
        const char* formula;
        const char* rootEntry;  // the inversion on the first note, last in the list
    };
    for (const Case& c : std::vector<Case>{
             {"C E G", "043", "C                043"},
             {"E G B ", "034", "E m              034"},
             {"  C  E   G", "043", "C                043"},
             {"G# C D#", "043", "G#               043"},
         }) {
        AnalysisView view = ChordOn(5, "0221222");
        view.composition = c.composition;
        NullLogSink log;
        // Each note is measured upwards from the one before: G# to C is 4 and C to D# is 3, giving
        // 043. The view's tonic stays 5 although the last entry is built on the first named note.
        ChordFromNotes(view, log);
        EXPECT_EQ(view.formula, c.formula) << c.composition;
        EXPECT_EQ(view.results.back(), c.rootEntry) << c.composition;
        EXPECT_EQ(view.tonic, 5);
        EXPECT_TRUE(view.message.empty());
    }
}

TEST(ChordFromNotes, UnknownNoteNameChangesNothing) {
    // Flat names and a lone # are unknown, since the accepted names use sharps. One bad name
    // rejects the whole line, valid notes included.
    for (const char* composition : {"C H G", "Db F Ab", "C E #"}) {
        AnalysisView view = ChordOn(3, "0221222");
        view.composition = composition;
        view.results = {"kept"};
        NullLogSink log;
        ChordFromNotes(view, log);
        EXPECT_EQ(view.formula, "0221222");
        EXPECT_EQ(view.results, std::vector<std::string>{"kept"});
        EXPECT_EQ(view.tonic, 3);
    }
    AnalysisView view;
    view.composition = "C H G";
    NullLogSink log;
    ChordFromNotes(view, log);
    EXPECT_EQ(view.message, "Nota sconosciuta H ,\r\nC C#D D#E F F#G G#A A#B ");
}

TEST(OneNoteApart, ChordsWithAFifthEachListedOnce) {
    AnalysisView view = ChordOn(0, "043");
    OneNoteApart(view);

    EXPECT_EQ(view.results.front(), "_Accordi_Con_1_Nota_Diversa________");
    std::vector<std::string> chords(view.results.begin() + 1, view.results.end());
    // A set drops duplicates, so equal sizes prove that no entry is repeated.
    EXPECT_EQ(std::set<std::string>(chords.begin(), chords.end()).size(), chords.size());
    for (const std::string& entry : chords) {
        EXPECT_TRUE(MaskFromIntervals(entry.substr(17)) & masks::kAnyFifth) << entry;
    }
    // Moving E gives 034 or 052, and raising G gives 044. Moving G to A gives A C E, listed from
    // its new root A as 034.
    for (const char* neighbour : {"C 034", "C 052", "C 044", "A 034"}) {
        std::vector<std::string> found = RootsAndFormulas(view.results);
        EXPECT_NE(std::find(found.begin(), found.end(), neighbour), found.end()) << neighbour;
    }
}

}  // namespace
}  // namespace velmo
