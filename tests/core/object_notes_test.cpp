/*
 * Checks how a formula of semitone steps becomes notes, a row of two-character names and a line of
 * melody text with octaves. The main derivation treats headings apart, while the quiet form reads
 * them like other formulas. Blanks and empty formulas make the last note index disagree with the
 * number of notes, so the two are checked separately.
 */
#include "core/object_notes.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace velmo {
namespace {

using testing::ReadBytes;
using testing::TempFolder;

// An explicit root wins over the tonality: the first case passes 0 and 5 and starts on C. In the
// case on A, 9 + 4 = 13 passes 12, so C# is written with 204 and the later notes stay there. With
// root -1, tonality 7 plus the first step 2 starts on A.
TEST(DeriveNotes, DerivesNotesCompositionAndMelodyLine) {
    const struct {
        const char* formula;
        int root;
        int tonality;
        std::vector<int> notes;
        const char* composition;
        const char* melody;
    } cases[] = {
        {"0221222",
         0,
         5,
         {0, 2, 4, 5, 7, 9, 11},
         "C  D  E  F  G  A  B ",
         "c 104d 104e 104f 104g 104a 104b 104"},
        // the octave rises when the running pitch plus the step passes 12
        {"0435", 9, 0, {9, 1, 4, 9}, "A  C# E  A ", "a 104C 204e 204a 204"},
        // landing exactly on 12 does not raise it
        {"01", 11, 0, {11, 0}, "B  C ", "b 104c 104"},
        // root -1: the selected tonality plus the first step
        {"2343", -1, 7, {9, 0, 4, 7}, "A  C  E  G ", "a 104c 104e 104g 104"},
        {"0x3", -1, 2, {2, 2, 5}, "D  D  F ", "d 104d 104f 104"},  // a non-digit is 0
    };
    for (const auto& c : cases) {
        ObjectNotes object = DeriveNotes(c.formula, c.root, c.tonality);
        EXPECT_FALSE(object.heading);
        EXPECT_EQ(object.notes, c.notes) << c.formula;
        EXPECT_EQ(object.lastNoteIndex, int(std::string_view(c.formula).size()) - 1);
        EXPECT_EQ(object.composition, c.composition) << c.formula;
        EXPECT_EQ(object.melodyLine, c.melody) << c.formula;
    }
}

// The last index comes from the length of the text, 4 - 1 = 3, although a single note was derived.
// It must not be used as a bound on notes.
TEST(DeriveNotes, ABlankEndsTheNotesButNotTheLastNoteIndex) {
    ObjectNotes object = DeriveNotes("0 47", 0, 0);
    EXPECT_EQ(object.notes, std::vector<int>{0});
    EXPECT_EQ(object.lastNoteIndex, 3);
    EXPECT_EQ(object.composition, "C ");
    EXPECT_EQ(object.melodyLine, "c 104");
    EXPECT_EQ(NotePosition(object, 4), -1);  // only the notes derived are searched
}

// An underscore is not a digit, so the quiet form reads two steps of 0 and gives the start note
// twice. An empty formula still yields one note, the tonality, with a last index of -1.
TEST(DeriveNotes, HeadingsAndEmptyFormulas) {
    ObjectNotes heading = DeriveNotes("__Accordi", -1, 0);
    EXPECT_TRUE(heading.heading);
    EXPECT_TRUE(heading.notes.empty());
    EXPECT_TRUE(heading.melodyLine.empty());
    EXPECT_FALSE(DeriveNotesQuiet("__", 3).heading);  // the quiet form has no heading test
    EXPECT_EQ(DeriveNotesQuiet("__", 3).notes, (std::vector<int>{3, 3}));

    ObjectNotes empty = DeriveNotes("", -1, 4);
    EXPECT_EQ(empty.notes, std::vector<int>{4});
    EXPECT_EQ(empty.lastNoteIndex, -1);
    EXPECT_EQ(empty.melodyLine, "e 104");
}

// Positions count from 1, with -1 for a note that is absent. G stands third and fourth, and the
// answer is 3.
TEST(NotePosition, FindsTheFirstMatch) {
    ObjectNotes object = DeriveNotes("0430", 0, 0);  // C E G G
    EXPECT_EQ(NotePosition(object, 0), 1);
    EXPECT_EQ(NotePosition(object, 7), 3);
    EXPECT_EQ(NotePosition(object, 2), -1);
}

// The first character is passed over, so the leading 5 of 5433 has no effect. The sums are not
// reduced modulo 12: starting from 2, the last note is 13.
TEST(CumulativeNotes, AddsTheStepsAfterTheFirst) {
    EXPECT_EQ(CumulativeNotes("0221222", 2), (std::vector<int>{2, 4, 6, 7, 9, 11, 13}));
    EXPECT_EQ(CumulativeNotes("5433", 0), (std::vector<int>{0, 4, 7, 10}));
    EXPECT_TRUE(CumulativeNotes("", 0).empty());
}

TEST(WriteMelodyFile, WritesOneLine) {
    TempFolder folder;
    EXPECT_EQ(WriteMelodyFile(folder.path(), "c 104e 104"), "");
    EXPECT_EQ(ReadBytes(folder / "temp.mus"), "c 104e 104\r\n");
    // The second write must replace the file, not add a line to it.
    EXPECT_EQ(WriteMelodyFile(folder.path(), "g 104"), "");
    EXPECT_EQ(ReadBytes(folder / "temp.mus"), "g 104\r\n");
    // An empty return means success; a folder that does not exist gives a message.
    EXPECT_NE(WriteMelodyFile(folder / "missing", "g 104"), "");
}

}  // namespace
}  // namespace velmo
