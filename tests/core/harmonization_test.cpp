/*
 * Checks the building of chords on the degrees of a scale, either by a fixed step or by a mask of
 * degrees. A formula becomes notes, the notes picked for a degree become an interval mask, and the
 * mask is named as a chord entry. Both ways put new entries at the top of the results, so the last
 * degree comes first, and results.back() is the chord on the tonic when the list started empty. A
 * mask can also be computed from a chord selected in the catalogue, and is then read back one
 * digit at a time.
 */
#include "core/harmonization.h"

#include <gtest/gtest.h>

#include <climits>

namespace velmo {
namespace {

AnalysisView ScaleOn(int tonic, std::string formula, std::string name = "Ionico") {
    AnalysisView view;
    view.tonic = tonic;
    view.formula = std::move(formula);
    view.name = std::move(name);
    return view;
}

// The heading stands first because it goes in after the last chord. Harmonizing by mask writes no
// heading, so its test skips this element.
const std::vector<std::string> kMajorScaleSevenths = {
    "____Armonizzazione___________", "B \xF8              0334", "A m7             0343",
    "G 7              0433",         "F maj7           0434",    "E m7             0343",
    "D m7             0343",         "C maj7           0434",
};

// The default stacks four notes two degrees apart: C, E, G and B are 0, 4, 7 and 11, written as
// the steps 0434. The properties, the scratch text and the log run upwards from the tonic, against
// the order of the results.
TEST(Harmonize, MajorScaleGivesItsSeventhChordsLastDegreeFirst) {
    AnalysisView view = ScaleOn(0, "0221222");
    view.results = {"earlier result"};
    VectorLogSink log;
    Harmonize(view, HarmonySettings{}, log);

    std::vector<std::string> expected = kMajorScaleSevenths;
    expected.push_back("earlier result");
    EXPECT_EQ(view.results, expected);
    EXPECT_EQ(view.properties, "C maj7;D m7;E m7;F maj7;G 7;A m7;B \xF8;");
    EXPECT_EQ(view.scratch, "0434 :0343 :0343 :0434 :0433 :0343 :0334 :");
    // A blank line, the title and seven chords make nine.
    ASSERT_EQ(log.lines.size(), 9u);
    EXPECT_EQ(log.lines[0], " ");
    EXPECT_EQ(log.lines[1], "Armonizzazione di:C Ionico");
    EXPECT_EQ(log.lines[2], "C maj7           0434");
    EXPECT_EQ(view.derivation, (Derivation{"0221222", -1, 0}));
}

TEST(Harmonize, StepAndSizeAndTonic) {
    HarmonySettings triadsInFourths;
    triadsInFourths.harmonyNotesPerChord = 3;
    // The step counts the degrees moved, so a fourth is 3. From G it reaches C and F#, 5 and 11
    // semitones up, which gives the steps 0, 5, 6.
    triadsInFourths.harmonyStep = 3;
    AnalysisView view = ScaleOn(7, "0221222");  // G major
    NullLogSink log;
    Harmonize(view, triadsInFourths, log);
    // G C F#: the stack of fourths on the first degree, named by its notes.
    EXPECT_EQ(view.results.back(), "G no5 susmaj7/4  056");
}

// Catalogue formulas can carry trailing blanks. Read as steps of 0, they would repeat the last
// note and add chords on it.
TEST(Harmonize, PaddedFormulaHasOnlyItsOwnNotes) {
    AnalysisView padded = ScaleOn(0, "0221222        ");
    NullLogSink log;
    Harmonize(padded, HarmonySettings{}, log);
    EXPECT_EQ(padded.results, kMajorScaleSevenths);
}

// On the first degree the index becomes -1 and must wrap to 6, the B. In an entry the formula
// starts at character 17, after the two-character tonic cell and the fifteen-character name.
TEST(Harmonize, NegativeStepWrapsRoundTheScale) {
    HarmonySettings downwards;
    downwards.harmonyStep = -1;
    downwards.harmonyNotesPerChord = 2;
    AnalysisView view = ScaleOn(0, "0221222");
    NullLogSink log;
    Harmonize(view, downwards, log);
    // On C the note below is B: C and B, eleven semitones up.
    EXPECT_EQ(view.results.back().substr(17), "011");
}

// Any number of notes per chord, however large or small, ends at once with
// the chord that stacking that many notes gives.
TEST(Harmonize, AnyNumberOfNotesPerChordEnds) {
    const std::string scale = "0213124";
    std::vector<int> notes = ObjectNotesOf(scale, -1, 0);
    // None of these steps shares a factor with the seven notes, so the indexes modulo seven pass
    // through every degree and repeat after seven notes.
    for (int step : {1, 2, 5, -3}) {
        std::vector<std::string> stacked;
        for (int d = 0; d < int(notes.size()); ++d) {
            // 2000 notes can therefore stand for a larger number: the later ones set bits that are
            // already set.
            IntervalMask mask =
                StackedChordMask(notes, d, 2000, [&](int j) { return d + step * j; });
            InsertAtTop(stacked, NameChord(notes[d], mask).entry());
        }
        HarmonySettings settings;
        settings.harmonyStep = step;
        settings.harmonyNotesPerChord = INT_MAX;
        AnalysisView view = ScaleOn(0, scale);
        NullLogSink log;
        Harmonize(view, settings, log);
        // The one extra element is the heading, which the comparison skips.
        ASSERT_EQ(view.results.size(), notes.size() + 1);
        EXPECT_EQ(std::vector<std::string>(view.results.begin() + 1, view.results.end()), stacked)
            << step;
    }
    // A count below one still leaves the root: mask 1 has bit 0 alone.
    HarmonySettings none;
    none.harmonyNotesPerChord = INT_MIN;
    AnalysisView view = ScaleOn(0, scale);
    NullLogSink log;
    HarmonizeWithMask(view, none, log);
    EXPECT_EQ(view.results.back(), NameChord(0, 1).entry());
}

// Trailing blanks are not notes, so a 0 with two blanks is still a single note. With fewer than
// two notes both functions return before they touch the results, the properties or the log.
TEST(Harmonize, ShortFormulasStopSilently) {
    for (std::string formula : {"", "0", "0  "}) {
        AnalysisView view = ScaleOn(0, formula);
        view.results = {"kept"};
        view.properties = "kept";
        VectorLogSink log;
        Harmonize(view, HarmonySettings{}, log);
        HarmonizeWithMask(view, HarmonySettings{}, log);
        EXPECT_EQ(view.results, std::vector<std::string>{"kept"}) << formula;
        EXPECT_EQ(view.properties, "kept");
        EXPECT_TRUE(log.lines.empty());
    }
}

// The default mask is 357246. Four notes per chord use its first three digits beside the root,
// which picks the same degrees as steps of two.
TEST(HarmonizeWithMask, DefaultMaskGivesTheHarmonizationByThirds) {
    AnalysisView byMask = ScaleOn(0, "0221222");
    VectorLogSink log;
    HarmonizeWithMask(byMask, HarmonySettings{}, log);

    std::vector<std::string> chords(kMajorScaleSevenths.begin() + 1, kMajorScaleSevenths.end());
    EXPECT_EQ(byMask.results, chords);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"Armonizzazione", byMask.properties, byMask.scratch}));
}

// A digit n means the n-th degree with the root as 1, an offset of n - 1. A non-digit or a missing
// place counts as 0, hence offset -1: 3x on C gives C, E and B, which are 0, 4 and 11, written
// 047.
TEST(HarmonizeWithMask, NonDigitsAndMissingDigitsTakeTheDegreeBelow) {
    struct Case {
        std::string mask;
        int notesPerChord;
        std::string firstDegree;  // the chord on C of the C major scale
    };
    for (const Case& c : std::vector<Case>{
             {"35", 3, "043"},  // C E G
             {"3x", 3, "047"},  // C E and the note below C: B
             {"", 2, "011"},    // C and B
             {"3", 4, "047"},   // C E B B
         }) {
        HarmonySettings settings;
        settings.harmonyMask = c.mask;
        settings.harmonyNotesPerChord = c.notesPerChord;
        AnalysisView view = ScaleOn(0, "0221222");
        NullLogSink log;
        HarmonizeWithMask(view, settings, log);
        ASSERT_EQ(view.results.size(), 7u);
        EXPECT_EQ(view.results.back().substr(17), c.firstDegree) << c.mask;
    }
}

// The root is not written in the mask, hence the one added to its length. That length counts
// characters: the positions 10, 11 and 12 give six, so the number of notes becomes 7 for a
// four-note chord.
TEST(ComputeMask, PositionsOfTheScaleNotesInTheChord) {
    struct Case {
        std::string scale;
        std::string chord;
        std::string mask;
    };
    for (const Case& c : std::vector<Case>{
             {"0221222", "0434", "357"},
             {"0221222   ", "0434", "357"},
             {"0221222", "043", "35"},
             {"0111111111", "0111", "234"},
             {"011111111111", "0911", "101112"},
         }) {
        HarmonySettings settings;
        CatalogueList chords{{CatalogueEntry("Accordo", c.chord)}, 0};
        ComputeMask(c.scale, chords, settings);
        EXPECT_EQ(settings.harmonyMask, c.mask) << c.scale << " " << c.chord;
        EXPECT_EQ(settings.harmonyNotesPerChord, int(c.mask.size()) + 1);
    }
}

// Each call lacks one input, first the formula and then the selection, and the settings must keep
// their defaults.
TEST(ComputeMask, NeedsAFormulaAndASelectedChord) {
    HarmonySettings settings;
    ComputeMask("", CatalogueList{{CatalogueEntry("Maj7", "0434")}, 0}, settings);
    ComputeMask("0221222", CatalogueList{{CatalogueEntry("Maj7", "0434")}, -1}, settings);
    EXPECT_EQ(settings, HarmonySettings{});
}

TEST(ComputeMask, TwoDigitPositionsAreReadBackDigitByDigit) {
    HarmonySettings settings;
    ComputeMask("011111111111", CatalogueList{{CatalogueEntry("A7+", "0911")}, 0}, settings);
    ASSERT_EQ(settings.harmonyMask, "101112");
    AnalysisView view = ScaleOn(0, "011111111111");
    NullLogSink log;
    HarmonizeWithMask(view, settings, log);
    // The digits 1, 0, 1, 1, 1, 2 take C, B (the degree below), C, C, C, C#.
    EXPECT_EQ(view.results.back().substr(17), "0110");
}

}  // namespace
}  // namespace velmo
