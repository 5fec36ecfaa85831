/*
 * Checks two forms of a note set against each other: a text of semitone steps and a mask with one
 * bit per semitone above the root. It also checks the names and single letters that stand for the
 * twelve pitches. Reading takes one digit per step, so the two forms agree only while the steps
 * stay below 10.
 */
#include "core/intervals.h"

#include <gtest/gtest.h>

#include "core/notes.h"

namespace velmo {
namespace {

struct MaskCase {
    const char* intervals;
    IntervalMask mask;
};

TEST(MaskFromIntervals, ReadsStepsFromTheRoot) {
    // The running sum of the steps gives the bits: 0221222 reaches 0, 2, 4, 5, 7, 9 and 11, so 1 +
    // 4 + 16 + 32 + 128 + 512 + 2048 = 2741.
    const MaskCase cases[] = {
        {"0221222", 2741},                            // major scale
        {"0", 1},          {"", 0},    {"0400", 17},  // a repeated note adds no bit
        {"04 3", 145},                                // a blank counts as 0
        {"43", 144},                                  // no root
        {"0333", 585},     {"011", 7},
    };
    for (const MaskCase& c : cases)
        EXPECT_EQ(MaskFromIntervals(c.intervals), c.mask) << c.intervals;
}

TEST(IntervalsFromMask, WritesStepsFromTheRoot) {
    const MaskCase cases[] = {
        {"0221222", 2741}, {"0", 1},      {"", 0},
        {"43", 144},       {"011", 2049},  // a step of 11 takes two characters: a limit of the
                                           // format
    };
    for (const MaskCase& c : cases)
        EXPECT_EQ(IntervalsFromMask(c.mask), c.intervals) << c.mask;
}

TEST(IntervalsFromMask, RoundTripsEveryMaskWithSmallGaps) {
    for (IntervalMask mask = 1; mask < 4096; ++mask) {
        std::string text = IntervalsFromMask(mask);
        // A step of 10 or 11 makes the text longer than the number of notes. Such masks are passed
        // over: 2049 gives 011, which reads back as 7.
        bool smallSteps = text.size() == static_cast<std::size_t>(__builtin_popcount(mask));
        if (smallSteps) {
            EXPECT_EQ(MaskFromIntervals(text), mask) << text;
        }
    }
}

TEST(NoteName, UsesTheTwoCharacterCells) {
    EXPECT_EQ(NoteName(0), "C ");
    EXPECT_EQ(NoteName(1), "C#");
    EXPECT_EQ(NoteName(11), "B ");
    EXPECT_EQ(NoteName(13), "C#");
    EXPECT_EQ(PitchFromNoteName("A#"), 10);
    EXPECT_EQ(PitchFromNoteName("H "), -1);
}

// Case carries the sharp: capital A is A#, 10, while small b is plain B, 11.
TEST(PitchFromLetter, KnowsOnlyTheTwelveNoteLetters) {
    EXPECT_EQ(PitchFromLetter("c"), 0);
    EXPECT_EQ(PitchFromLetter("A"), 10);
    EXPECT_EQ(PitchFromLetter("b"), 11);
    EXPECT_EQ(PitchFromLetter("p"), -1);
    EXPECT_EQ(PitchFromLetter("*"), -1);
    EXPECT_EQ(PitchFromLetter("\\"), -1);
    EXPECT_EQ(PitchFromLetter("x"), -1);
    EXPECT_EQ(PitchFromLetter(""), -1);
    EXPECT_EQ(NoteLetter(10), 'A');
}

}  // namespace
}  // namespace velmo
