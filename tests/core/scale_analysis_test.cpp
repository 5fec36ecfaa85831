/*
 * Names the degrees of a formula, finds the catalogue scales that hold a chord, and extends a
 * chord with the notes of a scale. The two searches work on an AnalysisView: they read the
 * object's tonic and formula or the selected entries, write the results back into the view and
 * report to a log sink. A missing formula or selection makes them return with the view's results
 * as they were. The small catalogues built here keep the expected lists short.
 */
#include "core/scale_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmo {
namespace {

TEST(ScaleDegrees, NamesEachDegreeInItsCell) {
    struct Case {
        const char* formula;
        const char* degrees;
    };
    // Each digit is a step from the note before, so "033" stands for 0, 3 and 6. The name of a
    // note depends on the others: 6 is 5b there, but 4# in "0615", whose notes are 0, 6, 7 and 12.
    // The 12 is the root again and gets no cell.
    for (const Case& c : std::vector<Case>{
             {"0221222", "T  2  3  4  5  6  7# "},
             {"0212212", "T  2  3m 4  5  6b 7  "},
             {"033", "T  3m 5b "},   // flat fifth without a perfect one
             {"0615", "T  4# 5  "},  // with a perfect fifth it is a sharp fourth
             {"044", "T  3  5# "},
             {"0431", "T  3  5  6b "},  // with a perfect fifth a sharp fifth is a flat sixth
             {"031", "T  2# 3  "},      // with a major third the minor one is a sharp second
             {"", ""},
         }) {
        EXPECT_EQ(ScaleDegrees(c.formula), c.degrees) << c.formula;
    }
}

TEST(ObjectProperties, DegreesThenTheModeName) {
    EXPECT_EQ(ObjectProperties("0221222"), "T  2  3  4  5  6  7# : Ionico ");
    EXPECT_EQ(RecogniseScale("0221212"), "Misolidio 6b ");
}

// Covers the edge cases of the search: a scale holding every note, a second entry with an equal
// formula but trailing blanks, and an entry too short to have a formula. The first entry is
// selected.
CatalogueList Scales() {
    return {{CatalogueEntry("Ionico", "0221222"), CatalogueEntry("Cromatica", "011111111111"),
             CatalogueEntry("Pent Maggiore", "02232"),
             CatalogueEntry("Ionico mod", "0221222        "), "Corta"},
            0};
}

TEST(AssociatedScales, ScalesHoldingTheMajorTriadOnEachTonic) {
    struct Case {
        int tonic;
        std::vector<std::string> results;
    };
    // A scale is listed once for each place where the triad fits. C major is the first, fourth and
    // fifth chord of the C, G and F scales, hence that order. The pentatonic holds it on its root
    // only. Trailing blanks are gone from the results, and the short entry gives none.
    for (const Case& c : std::vector<Case>{
             {0,
              {"C Ionico         0221222", "G Ionico         0221222", "F Ionico         0221222",
               "C Pent Maggiore  02232", "C Ionico mod     0221222", "G Ionico mod     0221222",
               "F Ionico mod     0221222"}},
             {2,
              {"D Ionico         0221222", "A Ionico         0221222", "G Ionico         0221222",
               "D Pent Maggiore  02232", "D Ionico mod     0221222", "A Ionico mod     0221222",
               "G Ionico mod     0221222"}},
         }) {
        AnalysisView view;
        view.tonic = c.tonic;
        view.formula = "043";
        view.name = "Maggiore";
        // Must be gone afterwards: this search replaces the results, while ExtendChordOnScale puts
        // its own before the old ones.
        view.results = {"earlier result"};
        VectorLogSink log;
        AssociatedScales(view, Scales(), log);
        EXPECT_EQ(view.results, c.results);
        EXPECT_EQ(view.resultsFontSize, kSmallResultsFont);
        // One line comes before the results, so the first result is at index 1.
        ASSERT_EQ(log.lines.size(), c.results.size() + 1);
        EXPECT_EQ(log.lines[1], c.results[0].substr(0, 15));
    }
}

TEST(AssociatedScales, LeavesTheSelectedEntryAsTheObject) {
    AnalysisView view;
    view.formula = "043";
    NullLogSink log;
    CatalogueList shown = Scales();
    // -1 means no selection. This run comes first, while the view has no derivation yet.
    shown.selected = -1;
    AssociatedScales(view, shown, log);
    EXPECT_FALSE(view.derivation);
    shown.selected = 0;
    AssociatedScales(view, shown, log);
    EXPECT_EQ(view.derivation, (Derivation{EntryFormula(shown.entries[0]), -1, 0}));
}

TEST(AssociatedScales, ChromaticScaleIsNeverReported) {
    for (const char* name : {"Cromatica", "Chromatic"}) {  // the English list shows the second
        CatalogueList scales = Scales();
        scales.entries[1] = CatalogueEntry(name, "011111111111");
        AnalysisView view;
        view.formula = "0111";  // only the chromatic scale holds C C# D D#
        NullLogSink log;
        AssociatedScales(view, scales, log);
        EXPECT_TRUE(view.results.empty()) << name;
    }
}

TEST(AssociatedScales, EmptyFormulaStops) {
    AnalysisView view;
    view.results = {"kept"};
    VectorLogSink log;
    // The view's formula is empty by default, so the call returns before it clears the results or
    // logs anything.
    AssociatedScales(view, Scales(), log);
    EXPECT_EQ(view.results, std::vector<std::string>{"kept"});
    EXPECT_TRUE(log.lines.empty());
}

TEST(ExtendChordOnScale, InversionsOfTheChordWithEachScaleNote) {
    AnalysisView view;
    view.results = {"earlier result"};
    CatalogueList scales{{CatalogueEntry("Ionico", "0221222")}, 0};
    CatalogueList chords{{CatalogueEntry("Maggiore", "043")}, 0};
    VectorLogSink log;
    ExtendChordOnScale(view, scales, chords, log);

    EXPECT_EQ(view.name, "Maggiore       ");
    // The view keeps the last chord built: steps 0, 4, 3 and 4 give C, E, G and B.
    EXPECT_EQ(view.formula, "0434");  // the triad with B, the last note
    EXPECT_EQ(view.results.front(), "_Estaensione_Accordi_Su_Scala___________");
    EXPECT_EQ(view.results.back(), "earlier result");
    // One heading for each of the seven scale notes. With the title line, three triads of 3
    // inversions, four chords of 4 and the old result, the list has 1 + 7 + 9 + 16 + 1 = 34 lines.
    EXPECT_EQ(std::count(view.results.begin(), view.results.end(), "____Rivolti___________"), 7);
    // C, E and G add nothing; D, F, A and B make four-note chords.
    EXPECT_EQ(view.results.size(), 1 + 7 + 3 * 3 + 4 * 4 + 1u);
    // Searched by its beginning, so the test does not depend on how many lines are logged before
    // it.
    auto extension = std::find_if(log.lines.begin(), log.lines.end(), [](const std::string& l) {
        return l.rfind("Estensione", 0) == 0;
    });
    ASSERT_NE(extension, log.lines.end());
    EXPECT_EQ(*extension,
              "Estensione dell'accordo di: C Maggiore       043 con le note della scala di:C "
              "Ionico         0221222");
    EXPECT_EQ(*(extension + 1), "earlier result");
}

TEST(ExtendChordOnScale, NeedsASelectedScaleAndChord) {
    AnalysisView view;
    view.formula = "043";
    NullLogSink log;
    // The chord is selected but the scale is not, and that alone stops the call.
    ExtendChordOnScale(view, CatalogueList{{CatalogueEntry("Ionico", "0221222")}, -1},
                       CatalogueList{{CatalogueEntry("Maggiore", "043")}, 0}, log);
    EXPECT_TRUE(view.results.empty());
    EXPECT_EQ(view.formula, "043");
}

}  // namespace
}  // namespace velmo
