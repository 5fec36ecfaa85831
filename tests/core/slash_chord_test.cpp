/*
 * Splits a chord symbol at its last slash into a chord and a bass pitch from 0 to 11, and reads
 * single note symbols. When no bass is found, the chord keeps the whole symbol and bass is -1;
 * badBass then holds a word that was refused, and stays empty for extensions such as the 9 in
 * "C7/9".
 */
#include "core/slash_chord.h"

#include <gtest/gtest.h>

namespace velmo::testing {
namespace {

TEST(SlashChord, TheBassFollowsTheLastSlash) {
    struct Case {
        const char* symbol;
        const char* chord;
        int bass;
        const char* badBass;
    } cases[] = {
        {"C/E", "C", 4, ""},        {"G/B", "G", 11, ""},
        {"D/F#", "D", 6, ""},       {"Am7/G", "Am7", 7, ""},
        {"Bb/Ab", "Bb", 8, ""},     {"C7/9", "C7/9", -1, ""},  // the parser's joined extensions
        {"C6/9/E", "C6/9", 4, ""},                             // both at once
        {"C/", "C/", -1, ""},       {"Cmaj7", "Cmaj7", -1, ""},
        {"C/H", "C/H", -1, "H"},  // a word that is no note
        {"C/Ex", "C/Ex", -1, "Ex"},
    };
    for (const Case& c : cases) {
        SlashSplit split = SplitSlashBass(c.symbol);
        EXPECT_EQ(split.chord, c.chord) << c.symbol;
        EXPECT_EQ(split.bass, c.bass) << c.symbol;
        EXPECT_EQ(split.badBass, c.badBass) << c.symbol;
    }
}

// Pitches wrap within the octave: Cb is 0 - 1, giving 11, and B# is 11 + 1, giving 0.
TEST(SlashChord, NoteSymbols) {
    EXPECT_EQ(PitchFromNoteSymbol("C"), 0);
    EXPECT_EQ(PitchFromNoteSymbol("C#"), 1);
    EXPECT_EQ(PitchFromNoteSymbol("Cb"), 11);
    EXPECT_EQ(PitchFromNoteSymbol("B#"), 0);
    for (const char* bad : {"", "H", "c", "C##", "Cx", "#"})
        EXPECT_EQ(PitchFromNoteSymbol(bad), -1) << bad;
}

}  // namespace
}  // namespace velmo::testing
