#include "core/staff_picture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmo {
namespace {

using G = StaffGlyph;

// Widths unlike each other, so that a wrong glyph shows in the positions.
constexpr StaffGlyphWidths kWidths{
    .wholeNote = 140, .doubleFlat = 130, .flat = 70, .sharp = 80, .doubleSharp = 90};

StaffPicture Layout(std::vector<StaffNote> notes) {
    return LayoutStaff(notes, kWidths);
}

std::vector<G> Glyphs(const PlacedStaffNote& note) {
    std::vector<G> glyphs;
    for (const PlacedGlyph& placed : note.glyphs)
        glyphs.push_back(placed.glyph);
    return glyphs;
}

std::vector<int> LedgerHeights(const StaffPicture& picture) {
    std::vector<int> heights;
    for (const StaffLine& line : picture.ledgerLines)
        heights.push_back(line.y);
    return heights;
}

TEST(StaffPicture, TwoStavesOfFiveLinesWithTheirClefs) {
    StaffPicture picture = Layout({});
    std::vector<int> heights;
    for (const StaffLine& line : picture.staffLines) {
        EXPECT_EQ(line.left, kStaffLeft);
        EXPECT_EQ(line.right, kStaffRight);
        heights.push_back(line.y);
    }
    EXPECT_EQ(heights, (std::vector<int>{500, 600, 700, 800, 900, 1100, 1200, 1300, 1400, 1500}));
    ASSERT_EQ(picture.clefs.size(), 2u);
    EXPECT_LT(picture.clefs[0].top, 800);  // round the G line
    EXPECT_GT(picture.clefs[0].bottom, 800);
    EXPECT_LT(picture.clefs[1].top, 1200);  // round the F line
    EXPECT_GT(picture.clefs[1].bottom, 1200);
    EXPECT_TRUE(picture.notes.empty());
}

TEST(StaffPicture, HeadsStandOnTheirLinesAndSpaces) {
    EXPECT_EQ(HeadHeight(12), kMiddleCHeight);
    EXPECT_EQ(HeadHeight(16), 900);  // E: the treble's bottom line
    EXPECT_EQ(HeadHeight(29), 500);  // F: its top line
    EXPECT_EQ(HeadHeight(9), 1100);  // A: the bass's top line
    EXPECT_EQ(HeadHeight(23), 700);  // B: the treble's middle line
    EXPECT_EQ(HeadHeight(4), 1250);  // E of octave 0, between two bass lines
    for (int pitch : {4, 12, 16, 23, 35, 47})
        EXPECT_EQ(StaffPitchAtHeight(HeadHeight(pitch) + 10), pitch) << pitch;
}

TEST(StaffPicture, TheDefaultChordLinesUpInOneColumn) {
    StaffNoteTable table = DefaultStaffNotes();
    StaffPicture picture = Layout({table.begin(), table.begin() + kDefaultStaffNoteCount});
    ASSERT_EQ(picture.notes.size(), 4u);
    for (const PlacedStaffNote& note : picture.notes) {
        EXPECT_EQ(note.glyphs, (std::vector<PlacedGlyph>{{G::WholeNote, kHeadColumnRight - 140}}));
        EXPECT_FALSE(note.displaced);
        EXPECT_EQ(note.left, kHeadColumnRight - 140);
        EXPECT_EQ(note.handleTop(), note.headY - 50);
    }
    EXPECT_EQ(LedgerHeights(picture), std::vector<int>{kMiddleCHeight});  // the C's only
}

TEST(StaffPicture, AccidentalsStandBeforeTheHead) {
    struct Case {
        int accidental;
        std::vector<G> glyphs;
    };
    for (const Case& c : std::vector<Case>{{kDoubleFlat, {G::DoubleFlat, G::WholeNote}},
                                           {kFlat, {G::Flat, G::WholeNote}},
                                           {kNatural, {G::WholeNote}},
                                           {kSharp, {G::Sharp, G::WholeNote}},
                                           {kDoubleSharp, {G::DoubleSharp, G::WholeNote}}}) {
        PlacedStaffNote note = Layout({{19, c.accidental}}).notes.at(0);
        EXPECT_EQ(Glyphs(note), c.glyphs) << c.accidental;
        EXPECT_EQ(note.left + note.width, kHeadColumnRight);
        EXPECT_EQ(note.headLeft, kHeadColumnRight - kWidths.wholeNote);
        EXPECT_EQ(note.glyphs.back().left, note.headLeft);
        if (note.glyphs.size() == 2) {  // the accidental ends a gap before the head
            EXPECT_EQ(note.glyphs[0].left, note.left);
            EXPECT_EQ(note.left + kWidths.of(c.glyphs[0]) + kAccidentalGap, note.headLeft);
        }
    }
    // A staff pitch on a black key without an accidental digit is written sharp.
    EXPECT_EQ(NoteGlyphs({13, kNoAccidental}), (std::vector<G>{G::Sharp, G::WholeNote}));
}

TEST(StaffPicture, ANoteASecondAboveTheLastIsDrawnBesideIt) {
    // C, D sharp, E: the D stands beside the column with its sharp after
    // the head; the E is a third above the C and goes back into the column.
    StaffPicture picture = Layout({{12, kNoAccidental}, {14, kSharp}, {16, kNoAccidental}});
    const PlacedStaffNote& d = picture.notes[1];
    EXPECT_TRUE(d.displaced);
    EXPECT_EQ(d.left, kDisplacedNoteLeft);
    EXPECT_EQ(d.headLeft, kDisplacedNoteLeft);
    EXPECT_EQ(d.glyphs, (std::vector<PlacedGlyph>{
                            {G::WholeNote, kHeadColumnRight},
                            {G::Sharp, kHeadColumnRight + kWidths.wholeNote + kAccidentalGap}}));
    EXPECT_FALSE(picture.notes[2].displaced);
    // Two notes on one step: the second is drawn beside the first.
    EXPECT_TRUE(Layout({{19, kFlat}, {19, kSharp}}).notes[1].displaced);
    // The note after a displaced one is never displaced, even a second higher.
    EXPECT_FALSE(Layout({{12, 0}, {14, 0}, {16, 0}}).notes[2].displaced);
    EXPECT_TRUE(Layout({{12, 0}, {14, 0}, {16, 0}, {17, 0}}).notes[3].displaced);
}

TEST(StaffPicture, ALoneHighNoteStaysInTheColumn) {
    for (int pitch : {33, 35, 36})  // A and B of octave 2, C of octave 3
        EXPECT_FALSE(Layout({{pitch, kNoAccidental}}).notes[0].displaced) << pitch;
}

TEST(StaffPicture, NotesOffTheStavesGetLedgerLines) {
    EXPECT_EQ(LedgerHeights(Layout({{33, 0}})), std::vector<int>{400});         // A
    EXPECT_EQ(LedgerHeights(Layout({{35, 0}})), std::vector<int>{400});         // B above it
    EXPECT_EQ(LedgerHeights(Layout({{36, 0}})), (std::vector<int>{400, 300}));  // C
    EXPECT_EQ(LedgerHeights(Layout({{47, 0}})), (std::vector<int>{400, 300, 200, 100, 0}));
    for (int pitch : {4, 11, 14, 31})  // inside the staves, or next to them
        EXPECT_TRUE(LedgerHeights(Layout({{pitch, 0}})).empty()) << pitch;
    StaffLine line = Layout({{12, 0}}).ledgerLines.at(0);
    EXPECT_LT(line.left, kHeadColumnRight - kWidths.wholeNote);
    EXPECT_GT(line.right, kHeadColumnRight);
}

TEST(StaffPicture, ADraggedNoteLandsOnTheStepNearestItsHead) {
    int c = HeadHeight(12);
    for (int grabbed : {c - 50, c, c + 69}) {  // anywhere on the handle
        EXPECT_EQ(DroppedStaffPitch(c, grabbed, grabbed), 12) << grabbed;
        EXPECT_EQ(DroppedStaffPitch(c, grabbed, grabbed - 24), 12);
        EXPECT_EQ(DroppedStaffPitch(c, grabbed, grabbed + 24), 12);
        EXPECT_EQ(DroppedStaffPitch(c, grabbed, grabbed - 26), 14);   // a step up: D
        EXPECT_EQ(DroppedStaffPitch(c, grabbed, grabbed + 26), 11);   // a step down: B
        EXPECT_EQ(DroppedStaffPitch(c, grabbed, grabbed - 200), 19);  // four steps: G
    }
    EXPECT_EQ(DroppedStaffPitch(c, c, -5000), 47);  // kept on the staff
    EXPECT_EQ(DroppedStaffPitch(c, c, 5000), 4);
}

TEST(StaffPicture, FindsTheNoteUnderAPoint) {
    // The handles of C and E overlap; F stands beside the column.
    StaffPicture picture = Layout({{12, 0}, {16, 0}, {17, 0}});
    EXPECT_EQ(NoteUnder(picture, 650, 1000), 0);
    EXPECT_EQ(NoteUnder(picture, 600, 900), 1);
    EXPECT_EQ(NoteUnder(picture, 600, 960), 1);  // inside both: the one drawn last
    EXPECT_EQ(NoteUnder(picture, 750, 860), 2);
    EXPECT_EQ(NoteUnder(picture, 600, 1069), 0);  // the handle's bottom row
    EXPECT_EQ(NoteUnder(picture, 600, 1070), -1);
    EXPECT_EQ(NoteUnder(picture, 300, 1000), -1);  // left of the heads
    EXPECT_EQ(NoteUnder(picture, 700, 1000), -1);  // just right of the column
}

}  // namespace
}  // namespace velmo
