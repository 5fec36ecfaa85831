/*
 * Turns a formula and a tonic into notes, draws them on an instrument's neck as text and compares
 * the rows one by one. Row 0 is the fret ruler; the strings follow, highest first, each labelled
 * with its open note. The numbers on a string are places in the formula, counted from 1. The notes
 * and the title are also checked on their own.
 */
#include "core/fretboard_text.h"

#include <gtest/gtest.h>

#include "core/tuning.h"

namespace velmo {
namespace {

// Returns only lines closed by CR LF; text after the last one is dropped. The loop condition sets
// end before the body uses it.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
         start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

TEST(FretboardText, MarksTheScaleDegreesOnEveryString) {
    std::vector<std::string> lines =
        Lines(FretboardText(FretboardNotes("0221222", 0), Instrument{}));
    ASSERT_EQ(lines.size(), 7u);
    // Frets 0 to 22 by their last digit, with a bar in place of frets 10 and 20.
    EXPECT_EQ(lines[0], "   |0123456789|123456789|12");
    EXPECT_EQ(lines[1], "2E |34-5-6-71-2-34-5-6-71-2");
    EXPECT_EQ(lines[2], "1B |71-2-34-5-6-71-2-34-5-6");
    EXPECT_EQ(lines[6], "0E |34-5-6-71-2-34-5-6-71-2");
}

TEST(FretboardText, FollowsTheInstrument) {
    Instrument ukulele;
    ASSERT_TRUE(ApplyTuningText(ukulele, "2G 2C 2E 2A"));
    std::vector<std::string> lines = Lines(FretboardText(FretboardNotes("043", 9), ukulele));
    ASSERT_EQ(lines.size(), 5u);
    // A, C# and E lie at frets 0, 4 and 7 of the A string. C# shows as 2 because it is the
    // formula's second note.
    EXPECT_EQ(lines[1], "2A |1---2--3----1---2--3---");
    EXPECT_EQ(lines[4], "2G |--1---2--3----1---2--3-");
}

TEST(FretboardText, PositionsAboveNineTakeTwoCharacters) {
    // The 10 at fret 5 fills two columns, so later frets move right of the ruler.
    std::string row = Lines(FretboardText(FretboardNotes("011111111111", 0), Instrument{}))[1];
    EXPECT_EQ(row.substr(0, 12), "2E |56789101");
}

// A left-handed neck: fret 22 at the left, the nut and the string's name at
// the right; the rows keep their order and a position of two digits its digits'.
TEST(FretboardText, LeftHandedIsTheNeckMirrored) {
    std::vector<std::string> major =
        Lines(FretboardText(FretboardNotes("0221222", 0), Instrument{}, true));
    ASSERT_EQ(major.size(), 7u);
    EXPECT_EQ(major[0], "21|987654321|9876543210|   ");
    EXPECT_EQ(major[1], "2-17-6-5-43-2-17-6-5-43|2E ");
    EXPECT_EQ(major[2], "6-5-43-2-17-6-5-43-2-17|1B ");
    // Rows of two-digit positions reach further left: the nut stays in one column.
    std::vector<std::string> chromatic =
        Lines(FretboardText(FretboardNotes("011111111111", 0), Instrument{}, true));
    EXPECT_TRUE(chromatic[1].ends_with("12111098765|2E ")) << chromatic[1];
    for (const std::string& line : chromatic)
        EXPECT_EQ(line.size(), chromatic[1].size()) << line;
    EXPECT_TRUE(chromatic[0].starts_with(" ")) << chromatic[0];
}

TEST(FretboardNotes, UsesTheTonicAndReadsBlanksAsSteps) {
    ObjectNotes object = FretboardNotes("2 43", 5);
    // From 5: the blank adds 0, then 5 + 4 = 9, and 9 + 3 = 12 wraps to 0.
    EXPECT_EQ(object.notes, (std::vector<int>{5, 5, 9, 0}));  // the first step is not added
    EXPECT_EQ(object.composition, "F  F  A  C ");
    EXPECT_EQ(object.lastNoteIndex, 3);
}

TEST(FretboardTitle, JoinsTheTonalityCellAndTheName) {
    EXPECT_EQ(FretboardTitle(0, "Ionico"), "Intavolatura di C  Ionico");
    EXPECT_EQ(FretboardTitle(1, "m7"), "Intavolatura di C# m7");
}

}  // namespace
}  // namespace velmo
