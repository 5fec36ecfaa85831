/*
 * Checks how notes on a staff become a named chord, and how heights and typed text become notes.
 * SortStaffNotes orders the leading slots of a table, and NameStaffNotes turns the notes copied
 * from them into a list, a song text, a root, a formula of semitone steps and chord titles. The
 * staff pitch is kept apart from its accidental, and SoundingPitch joins the two. Pitches count
 * semitones, 12 to the octave, so 12 is the C of octave 1.
 */
#include "core/staff_notes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmo {
namespace {

std::vector<StaffNote> FirstNotes(const StaffNoteTable& table, int count) {
    return {table.begin(), table.begin() + count};
}

TEST(StaffNotes, TheDefaultChordIsAMajorSeventhOnC) {
    StaffChord chord = NameStaffNotes(FirstNotes(DefaultStaffNotes(), kDefaultStaffNoteCount));
    EXPECT_EQ(chord.noteList, (std::vector<std::string>{"1C ", "1E ", "1G ", "1B "}));
    EXPECT_EQ(chord.songText, "c 101ea101ga101ba101");
    EXPECT_EQ(chord.root, 0);
    // After the 0 for the root, the steps count up from the note before: C to E is 4, E to G 3 and
    // G to B 4.
    EXPECT_EQ(chord.formula, "0434");
    EXPECT_EQ(chord.titles, "C maj7;E m6b;G no5 4/6;B sus5#/add9b/4;");
}

TEST(StaffNotes, NineDefaultSlotsRepeatTheC) {
    StaffNoteTable table = DefaultStaffNotes();
    EXPECT_EQ(table[8], table[0]);
    SortStaffNotes(table, kMaxStaffNotes);
    StaffChord chord = NameStaffNotes(FirstNotes(table, kMaxStaffNotes));
    EXPECT_EQ(chord.noteList.front(), "1C ");
    EXPECT_EQ(chord.noteList.back(), "2F ");
    EXPECT_EQ(chord.formula, "0221222");  // the two Cs count once
    EXPECT_EQ(std::count(chord.titles.begin(), chord.titles.end(), ';'), 7);
}

TEST(StaffNotes, AccidentalsMoveTheSoundingPitch) {
    struct Case {
        int accidental;
        int sounding;
        const char* listed;
    };
    // Names come from the sounding pitch and use sharps: G with a flat is 19 - 1 = 18 and is
    // listed as F#.
    for (const Case& c : std::vector<Case>{{kNoAccidental, 19, "1G "},
                                           {kDoubleFlat, 17, "1F "},
                                           {kFlat, 18, "1F#"},
                                           {kNatural, 19, "1G "},
                                           {kSharp, 20, "1G#"},
                                           {kDoubleSharp, 21, "1A "}}) {
        StaffNote note{19, c.accidental};
        EXPECT_EQ(SoundingPitch(note), c.sounding) << c.accidental;
        EXPECT_EQ(NameStaffNotes({note}).noteList, std::vector<std::string>{c.listed});
    }
    // A sharp on the B of octave 1 sounds the C of octave 2.
    EXPECT_EQ(NameStaffNotes({{23, kSharp}}).songText, "c 201");
}

TEST(StaffNotes, SortingOrdersByStaffPitchThenAccidental) {
    StaffNoteTable table = DefaultStaffNotes();
    table[0] = {23, kFlat};
    table[1] = {12, kSharp};
    table[2] = {12, kFlat};
    SortStaffNotes(table, 4);
    // The order follows the staff pitch, not the sound: the flat B sounds 22 yet stands after the
    // plain B at 23. On one staff pitch, no accidental sorts ahead of a flat, and a flat ahead of
    // a sharp.
    EXPECT_EQ(
        FirstNotes(table, 4),
        (std::vector<StaffNote>{{12, kFlat}, {12, kSharp}, {23, kNoAccidental}, {23, kFlat}}));
    EXPECT_EQ(table[4], DefaultStaffNotes()[4]);  // slots past the count stay
}

TEST(StaffNotes, ChordsWithAWideStepAreNamedOnTheirOwnNotes) {
    // C and B: a step of 11 from the root writes two digits in the formula.
    StaffChord chord = NameStaffNotes({{12, kNoAccidental}, {23, kNoAccidental}});
    EXPECT_EQ(chord.formula, "011");
    // Read digit by digit, 011 would mean C, C# and D. Two titles, the second on B, show that the
    // names come from the notes themselves.
    EXPECT_EQ(std::count(chord.titles.begin(), chord.titles.end(), ';'), 2);
    EXPECT_EQ(chord.titles.substr(chord.titles.find(';') + 1, 2), "B ");
}

TEST(StaffNotes, DropHeightGivesTheNoteOfThatStep) {
    struct Case {
        int y;
        int staffPitch;
    };
    // Heights grow downwards, 50 to a staff step, and a step covers the 50 values from its own
    // height on: 1000 to 1049 is C, 1050 is B.
    for (const Case& c : std::vector<Case>{{1000, 12},  // middle C
                                           {1049, 12},
                                           {1050, 11},    // B below it
                                           {950, 14},     // D
                                           {900, 16},     // E on the treble's bottom line
                                           {0, 47},       // the top: B of octave 3
                                           {-300, 47},    // above the picture: kept at the top
                                           {1250, 4},     // E of octave 0, the lowest step
                                           {9000, 4}}) {  // below: kept at the bottom
        EXPECT_EQ(StaffPitchAtHeight(c.y), c.staffPitch) << c.y;
    }
}

TEST(StaffNotes, ParsesNotesAsUsersWriteThem) {
    struct Case {
        const char* text;
        std::optional<StaffNote> note;
    };
    // The typed octave is three above the internal one, so C4 is 12 and E3 is 4. The first letter
    // is the note and what follows its accidental: bb5 is B flat, kept as 35 with a flat rather
    // than as 34.
    for (const Case& c : std::vector<Case>{{"C4", StaffNote{12, kNoAccidental}},
                                           {"Eb4", StaffNote{16, kFlat}},
                                           {"bb5", StaffNote{35, kFlat}},
                                           {"Bbb5", StaffNote{35, kDoubleFlat}},
                                           {"F##3", StaffNote{5, kDoubleSharp}},
                                           {"g#4", StaffNote{19, kSharp}},
                                           {"E3", StaffNote{4, kNoAccidental}},
                                           {"B6", StaffNote{47, kNoAccidental}},
                                           {"D3", std::nullopt},  // below the staff
                                           {"C7", std::nullopt},  // above it
                                           {"H4", std::nullopt},
                                           {"C", std::nullopt},
                                           {"C#", std::nullopt},
                                           {"Cx4", std::nullopt},
                                           {"C###4", std::nullopt},
                                           {"C44", std::nullopt},
                                           {"", std::nullopt}}) {
        EXPECT_EQ(ParseStaffNote(c.text), c.note) << c.text;
    }
}

}  // namespace
}  // namespace velmo
