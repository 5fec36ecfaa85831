/*
 * Checks how a chord entry becomes a picture made of lines, boxes and texts. DrawEntry reads the
 * bracketed frets, and the helpers below pick the shapes out by kind. The order of the texts
 * matters to the tests: list name, chord name, the markers from the lowest string to the highest,
 * then the starting fret if one is printed. Entries run from the lowest string too, while
 * ChordFrets and the result of Markers begin with string 0, the highest.
 */
#include "finder/chords/chord_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace velmo::testing {
namespace {

using Kind = PictureShape::Kind;

constexpr double kWidth = 2500, kHeight = 2000;

ChordPicture Draw(const std::string& entry, MarkerStyle style = MarkerStyle::DisegnaGradi) {
    Instrument guitar;
    // Puts the formula it receives between angle brackets, so a test can see what the drawing code
    // asked to have named.
    ChordNamer namer = [](std::string_view formula) { return "<" + std::string(formula) + ">"; };
    return DrawEntry(entry, kWidth, kHeight, 3, guitar, style, namer, {});
}

// The pointers lead into picture.shapes, so the picture must outlive them; a temporary picture
// will do only within the same expression.
std::vector<const PictureShape*> OfKind(const ChordPicture& picture, Kind kind) {
    std::vector<const PictureShape*> found;
    for (const PictureShape& shape : picture.shapes) {
        if (shape.kind == kind)
            found.push_back(&shape);
    }
    return found;
}

// The marker texts, string 0 first.
std::vector<std::string> Markers(const ChordPicture& picture) {
    std::vector<std::string> texts;
    for (const PictureShape* shape : OfKind(picture, Kind::Text)) {
        // Being both centred and bold sets markers apart from the names and the starting fret.
        // Inserting at the front turns the drawing order round.
        if (shape->centred && shape->bold)
            texts.insert(texts.begin(), shape->text);
    }
    return texts;
}

TEST(ChordPicture, OpenChordInTheFourStyles) {
    const std::string entry = "C              [X 3 2 0 1 0]";
    struct Case {
        MarkerStyle style;
        std::vector<std::string> markers;
    };
    // In note names from string 0 the chord is E, C, G, E, C and a muted string, hence 3, T, 5, 3,
    // T, x as degrees of C.
    const Case cases[] = {
        {MarkerStyle::DisegnaGradi, {"3", "T", "5", "3", "T", "x"}},
        {MarkerStyle::DisegnaNumeroTasti, {"o", "1", "o", "2", "3", "x"}},
        {MarkerStyle::DisegnaNote, {"E", "C", "G", "E", "C", "x"}},
        {MarkerStyle::DisegnaPallini, {"O", "O", "O", "O", "O", "x"}},
        {MarkerStyle::DisegnaDiteggiatura, {"o", "1", "o", "2", "3", "x"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Markers(Draw(entry, c.style)), c.markers);
    EXPECT_EQ(Markers(Draw("G              [3 2 0 0 0 3]", MarkerStyle::DisegnaDiteggiatura)),
              (std::vector<std::string>{"3", "o", "o", "o", "1", "2"}))
        << "fingers, not frets";

    ChordPicture picture = Draw(entry);
    EXPECT_TRUE(picture.drawn);
    // A span of 3 covers four frets, which takes five fret lines; the other six lines are the
    // strings.
    EXPECT_EQ(OfKind(picture, Kind::Line).size(), 5u + 6u);
    EXPECT_TRUE(OfKind(picture, Kind::Box).empty()) << "open strings: no barre";
    // Pitches from the lowest sounding string up, with the muted string left out: the open fifth
    // string is 45, and fret 3 makes it 48.
    EXPECT_EQ(picture.soundingNotes, (std::vector<int>{48, 52, 55, 60, 64}));
    // Both a muted string and a place beyond the sixth string hold -1.
    EXPECT_EQ(std::vector<int>(picture.ChordFrets.begin(), picture.ChordFrets.begin() + 7),
              (std::vector<int>{0, 1, 0, 2, 3, -1, -1}));
    // Up to fret 4 a fret's column is the fret itself: fret 1 sits in the first cell.
    double cw = kWidth / 1.25 / 6, x0 = kWidth / 1.25 * -0.05;
    // No starting fret is printed for this chord, so the last text is string 0 and the one before
    // it string 1, at fret 1. With cells of 333.33 and x0 at -100, its x1 is -100 + 850 + 15 =
    // 765.
    const PictureShape* fretOne =
        OfKind(picture, Kind::Text)[OfKind(picture, Kind::Text).size() - 2];
    EXPECT_DOUBLE_EQ(fretOne->x1, x0 + cw * (1 + 1.55) + 15);
    EXPECT_EQ(OfKind(picture, Kind::Text)[0]->text, "C") << "the list name";
    EXPECT_EQ(OfKind(picture, Kind::Text)[1]->text, "C<043>") << "the namer's chord name";
}

TEST(ChordPicture, BarreAndStartingFret) {
    ChordPicture f = Draw("F              [1 3 3 2 1 1]");
    auto boxes = OfKind(f, Kind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->colour, 1);
    double ch = kHeight / 1.25 / 8, y0 = kHeight / 1.25 * 0.2;
    // Cells are 200 high and y0 is 320, so the barre runs from 480 to 1560, across all six
    // strings.
    EXPECT_DOUBLE_EQ(boxes[0]->y1, y0 + 0.8 * ch);
    EXPECT_DOUBLE_EQ(boxes[0]->y2, y0 + ch * 6.2);

    // Drawn from its lowest fret, whose number is printed under the diagram; the
    // muted lowest string does not break the barre.
    ChordPicture d = Draw("D              [X 5 7 7 7 5]", MarkerStyle::DisegnaNumeroTasti);
    EXPECT_EQ(OfKind(d, Kind::Box).size(), 1u);
    auto texts = OfKind(d, Kind::Text);
    // The starting fret is the last text here, which moves the marker of string 0 to the place
    // before it.
    EXPECT_EQ(texts.back()->text, "5");
    EXPECT_FALSE(texts.back()->bold);
    double cw = kWidth / 1.25 / 6, x0 = kWidth / 1.25 * -0.05;
    EXPECT_DOUBLE_EQ(texts[texts.size() - 2]->x1, x0 + cw * (1 + 1.55) + 15) << "fret 5 in cell 1";

    EXPECT_TRUE(OfKind(Draw("E              [0 2 2 1 0 0]"), Kind::Box).empty());
}

TEST(ChordPicture, SlashNameForAnotherBass) {
    // The lowest sounding note is the open E, not the root, so the bass follows the namer's result
    // after one backslash; the formula stays that of plain C.
    ChordPicture picture = Draw("C\\E            [0 3 2 0 1 0]");
    EXPECT_EQ(OfKind(picture, Kind::Text)[1]->text, "C<043>\\E");
}

// The span is a typed setting: any number draws at most the frets a position can name.
TEST(ChordPicture, AnySpanDrawsAtMostNinetyNineFrets) {
    // Adding to INT_MAX would overflow, so the limit has to apply before any sum is made with the
    // span. At 99 the picture has 101 fret lines, by the same rule that gives 5 for a span of 3.
    Instrument guitar;
    const std::string entry = "C              [X 3 2 0 1 0]";
    for (int span : {INT_MAX, 1000000000, 99}) {
        ChordPicture picture =
            DrawEntry(entry, kWidth, kHeight, span, guitar, MarkerStyle::DisegnaGradi, nullptr, {});
        EXPECT_EQ(OfKind(picture, Kind::Line).size(), 101u + 6u) << span;
    }
}

TEST(ChordPicture, EntriesThatAreNoChordPosition) {
    // A scale is recognised and flagged, but gives no shapes.
    ChordPicture scale = Draw("C major        081012:081012:091012:091012:101213:101213:");
    EXPECT_TRUE(scale.isScalePosition);
    EXPECT_TRUE(scale.shapes.empty());
    // Too few frets, no brackets, too many frets, a letter that is no fret, and texts too short to
    // hold a position: each must be refused without leaving a partial picture.
    for (const char* entry :
         {"C              [X 3 2]", "C              X 3 2 0 1 0", "C              [X 3 2 0 1 0 0]",
          "C              [X 3 2 a 1 0]", "", "C"}) {
        ChordPicture picture = Draw(entry);
        EXPECT_FALSE(picture.drawn) << entry;
        EXPECT_TRUE(picture.shapes.empty()) << entry;
    }
}

}  // namespace
}  // namespace velmo::testing
