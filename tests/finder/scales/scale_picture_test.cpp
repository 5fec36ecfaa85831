/*
 * Checks how a scale entry, a 15-character caption column followed by one colon-ended field of
 * two-digit frets per string, is parsed into notes and drawn as shapes. Draw() renders an entry on
 * a default guitar, then Shapes() and Markers() pick shapes back out by kind and colour, which is
 * how the tests tell markers, fret lines, string lines and chord marks apart. Other tests cover
 * refused entries and the order in which the notes play.
 */
#include "finder/scales/scale_picture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "scale_run.h"

namespace velmo::testing {
namespace {

using Kind = PictureShape::Kind;

constexpr double kWidth = 3000, kHeight = 2500;

ScalePicture Draw(const std::string& entry, ScaleMarks marks = {}) {
    Instrument guitar;
    return DrawScaleEntry(entry, kWidth, kHeight, guitar, marks, {});
}

// A negative colour accepts every colour. The result points into picture.shapes, so the picture
// has to outlive it; a temporary picture will do only within the same full expression.
std::vector<const PictureShape*> Shapes(const ScalePicture& picture, Kind kind, int colour = -1) {
    std::vector<const PictureShape*> found;
    for (const PictureShape& shape : picture.shapes) {
        if (shape.kind == kind && (colour < 0 || shape.colour == colour))
            found.push_back(&shape);
    }
    return found;
}

// The centred black texts: the note markers in the order of the entry.
std::vector<std::string> Markers(const ScalePicture& picture) {
    std::vector<std::string> texts;
    for (const PictureShape* shape : Shapes(picture, Kind::Text, 0)) {
        if (shape->centred)
            texts.push_back(shape->text);
    }
    return texts;
}

TEST(ScaleEntryNotes, ReadsTheFretsLowestStringFirst) {
    // Fields run from string 5 downwards: 0810 gives frets 8 and 10 on string 5, 12 gives fret 12
    // on string 4, and the empty field adds no note.
    std::optional<std::vector<PositionNote>> notes = ScaleEntryNotes("0810:12::", 5);
    ASSERT_TRUE(notes);
    EXPECT_EQ(*notes, (std::vector<PositionNote>{{8, 5}, {10, 5}, {12, 4}}));
    EXPECT_FALSE(ScaleEntryNotes("01:02:03:04:05:06:07:", 5)) << "seven strings on six";
    EXPECT_FALSE(ScaleEntryNotes("0a:", 5));
    EXPECT_FALSE(ScaleEntryNotes("[0 1 2]:", 5));
}

TEST(ScalePicture, TheMajorScaleFromFret8) {
    ScalePicture picture = Draw(kMajorFromFret8);
    ASSERT_TRUE(picture.drawn);
    EXPECT_TRUE(picture.failure.empty());
    // Six strings in light red, frets 8..13 between seven black fret lines.
    EXPECT_EQ(Shapes(picture, Kind::Line, 12).size(), 6u);
    EXPECT_EQ(Shapes(picture, Kind::Line, 0).size(), 7u);
    EXPECT_EQ(Markers(picture),
              (std::vector<std::string>{"T", "2", "3", "4", "5", "6", "7#", "T", "2", "3", "4", "5",
                                        "6", "7#", "T", "2", "3", "4"}));
    // Index 0 is the caption, 1 to 18 are the markers and the last is a fret number. With three
    // notes per string, texts[1] and texts[4] are both fret 8, on strings 5 and 4.
    std::vector<const PictureShape*> texts = Shapes(picture, Kind::Text, 0);
    EXPECT_EQ(texts.front()->text, "C");
    EXPECT_TRUE(texts.front()->bold);
    EXPECT_EQ(texts.back()->text, "7") << "the fret below the lowest one drawn";
    // A fret's markers share one column; the strings' markers one row.
    EXPECT_EQ(texts[1]->x1, texts[4]->x1);
    EXPECT_GT(texts[1]->y1, texts[18]->y1) << "string 5 lies lowest";
}

TEST(ScalePicture, MarkerStyles) {
    const std::string entry = "C              0810:::::00:";
    struct Case {
        MarkerStyle style;
        std::vector<std::string> markers;
    };
    const Case cases[] = {
        {MarkerStyle::DisegnaGradi, {"T", "2", "3"}},
        {MarkerStyle::DisegnaNumeroTasti, {"8", "10", "0"}},
        {MarkerStyle::DisegnaNote, {"C", "D", "E"}},
        {MarkerStyle::DisegnaPallini, {"\xAE", "O", "O"}},
    };
    for (const Case& c : cases) {
        ScaleMarks marks;
        marks.style = c.style;
        EXPECT_EQ(Markers(Draw(entry, marks)), c.markers);
    }
}

TEST(ScalePicture, ChordMarksOnlyForSoundingStringsWithinThePosition) {
    ScaleMarks marks;
    marks.AccordiSuScaleMnu = true;
    marks.ChordFrets = NoChordFrets();
    marks.ChordFrets[0] = 8;   // inside
    marks.ChordFrets[1] = 3;   // below the position
    marks.ChordFrets[2] = -1;  // muted
    ScalePicture picture = Draw(kMajorFromFret8, marks);
    // The strings are drawn in colour 12 too, so the kind Text is what singles out the chord
    // marks.
    std::vector<const PictureShape*> chordMarks = Shapes(picture, Kind::Text, 12);
    ASSERT_EQ(chordMarks.size(), 1u);
    EXPECT_EQ(chordMarks[0]->text, "\xA9");
    marks.AccordiSuScaleMnu = false;
    EXPECT_TRUE(Shapes(Draw(kMajorFromFret8, marks), Kind::Text, 12).empty());
}

TEST(ScalePicture, EntriesThatDoNotFitTheTuningDrawNothing) {
    // In turn: a seventh field, a cell that is no number, and one-digit cells.
    for (const char* entry :
         {"C              01:02:03:04:05:06:07:", "C              0x:", "C              1:2:3:"}) {
        ScalePicture picture = Draw(entry);
        EXPECT_FALSE(picture.drawn) << entry;
        EXPECT_TRUE(picture.shapes.empty()) << entry;
        EXPECT_EQ(picture.failure, kCannotDrawWithTuning) << entry;
    }
    ScalePicture empty = Draw("C              ::::::");
    EXPECT_FALSE(empty.drawn);
    EXPECT_TRUE(empty.failure.empty()) << "nothing to draw is no error";
}

TEST(ScalePicture, PlaysUpAndBackDown) {
    // Open strings 5 and 4 sound 40 and 45, so frets 8, 10 and 12 give 48, 50 and 57. The way back
    // leaves out the top note, making 2 * 3 - 1 = 5 notes.
    ScalePicture picture = Draw("C              0810:12:::::");
    EXPECT_EQ(picture.ascendingNotes, (std::vector<int>{48, 50, 57}));
    EXPECT_EQ(picture.playSequence(), (std::vector<int>{48, 50, 57, 50, 48}));
}

}  // namespace
}  // namespace velmo::testing
