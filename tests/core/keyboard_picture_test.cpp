/*
 * Checks the geometry of a drawn keyboard: key borders as lines, black keys as boxes and the notes
 * of an object as marks. White keys are 10 units wide here, so an octave spans 70 and the expected
 * positions can be worked out by hand. Black keys have two thirds of a white key's width and reach
 * down two thirds of the height.
 */
#include "core/keyboard_picture.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

// 16.8 white keys of 10 units each.
constexpr double kWidth = 168;
constexpr double kHeight = 60;

ObjectNotes Notes(std::vector<int> notes) {
    ObjectNotes object;
    // The count must be taken before the move below empties the vector.
    object.lastNoteIndex = int(notes.size()) - 1;
    object.notes = std::move(notes);
    return object;
}

TEST(DrawKeyboard, DrawsTheKeys) {
    KeyboardPicture picture = DrawKeyboard(Notes({}), kWidth, kHeight);
    ASSERT_EQ(picture.lines.size(), 17u);
    EXPECT_DOUBLE_EQ(picture.lines[16].x, 160);
    std::vector<double> centres;
    for (const KeyboardBox& box : picture.boxes) {
        centres.push_back((box.left + box.right) / 2);
        EXPECT_NEAR(box.right - box.left, 20.0 / 3, 1e-9);
        EXPECT_DOUBLE_EQ(box.top, 0);
        EXPECT_DOUBLE_EQ(box.bottom, 40);
        EXPECT_EQ(box.colour, kPaletteRed);
    }
    // Black keys sit across the borders of white ones. 30, 70, 100 and 140 are absent because E
    // and F, and B and C, have no black key between them.
    EXPECT_EQ(centres, (std::vector<double>{10, 20, 40, 50, 60, 80, 90, 110, 120, 130, 150, 160}));
    EXPECT_TRUE(picture.marks.empty());
}

struct Mark {
    double left;
    bool black;
};

void ExpectMarks(const std::vector<int>& notes, const std::vector<Mark>& expected) {
    KeyboardPicture picture = DrawKeyboard(Notes(notes), kWidth, kHeight);
    ASSERT_EQ(picture.marks.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const KeyboardMark& mark = picture.marks[i];
        EXPECT_NEAR(mark.left, expected[i].left, 1e-9) << i;
        if (expected[i].black) {
            EXPECT_NEAR(mark.right - mark.left, 20.0 / 3, 1e-9);
            EXPECT_DOUBLE_EQ(mark.baseline, 40);
            EXPECT_EQ(mark.colour, kPaletteWhite);
        } else {
            EXPECT_DOUBLE_EQ(mark.right - mark.left, 10);
            EXPECT_DOUBLE_EQ(mark.baseline, 60);
            EXPECT_EQ(mark.colour, kPaletteBlack);
        }
    }
}

TEST(DrawKeyboard, MarksWhiteKeysAtTheBottom) {
    ExpectMarks({0, 4, 7}, {{0, false}, {20, false}, {40, false}});
}

TEST(DrawKeyboard, ANoteBelowThePreviousMovesTheRestUpAnOctave) {
    // A C# E G: C# wraps, and E and G stay in the upper octave with it.
    ExpectMarks({9, 1, 4, 7}, {{50, false}, {70 + 20.0 / 3, true}, {90, false}, {110, false}});
}

}  // namespace
}  // namespace velmo
