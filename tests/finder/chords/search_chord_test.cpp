/*
 * Checks how a formula, written as semitone steps from the key, becomes a chord: its normalised
 * text, tone offsets, pitch mask and note names.
 */
#include "finder/chords/search_chord.h"

#include <gtest/gtest.h>

namespace velmo::testing {
namespace {

TEST(SearchChord, NormalisedFormula) {
    struct Case {
        const char* formula;
        const char* normalised;
    };
    // Tones are folded into one octave, sorted and freed of duplicates. For 0437 the sums 0, 4, 7,
    // 14 become 0, 2, 4, 7, hence 0223; in 0444 the last tone folds onto the root and drops out.
    const Case cases[] = {
        {"043", "043"}, {"0434", "0434"}, {"0437", "0223"}, {"0444", "044"},
        {"43", "43"},   {"0 4 3", "043"}, {"", ""},         {"0x43", "043"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormaliseFormula(c.formula), c.normalised) << c.formula;
}

TEST(SearchChord, TonesAboveTheKey) {
    SearchChord chord = BuildSearchChord(9, "0437");  // A, with the ninth folded down
    EXPECT_EQ(chord.ChordFormula(), "0223");
    EXPECT_EQ(chord.ToneCount(), 4);
    EXPECT_EQ(chord.ToneOffset(3), 9 + 7);
    EXPECT_EQ(chord.ChordPitchMask(), (1 << 9) | (1 << 11) | (1 << 1) | (1 << 4));
    // Steps of 10 or 11 are written with two digits and never read back.
    SearchChord wide{0, {0, 11}};
    EXPECT_EQ(wide.ChordFormula(), "011");
    EXPECT_EQ(wide.ToneCount(), 2);
    EXPECT_EQ(wide.ChordPitchMask(), 1 | (1 << 11));
}

TEST(SearchChord, NoteNamesText) {
    EXPECT_EQ(NoteNamesText(0, "0434"), "C  E  G  B ");
    EXPECT_EQ(NoteNamesText(1, "043"), "C# F  G#");
}

}  // namespace
}  // namespace velmo::testing
