/*
 * Checks where tooltip text is broken into lines and where its window is placed.
 */
#include "base/tooltip_text.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

TEST(WrapTooltip, BreaksAtTheFirstBlankAtOrAfterEveryThirtiethCharacter) {
    // The 30th character is an a, so the break waits for the blank at index 31; the next one falls
    // at index 62.
    std::string text =
        std::string(31, 'a') + " " + std::string(30, 'b') + " " + std::string(7, 'c');
    ASSERT_EQ(text.size(), 70u);
    EXPECT_EQ(WrapTooltip(text),
              std::string(31, 'a') + "\r" + std::string(30, 'b') + "\r" + std::string(7, 'c'));
    std::string blankAt30 = std::string(29, 'a') + " " + std::string(10, 'b');
    EXPECT_EQ(WrapTooltip(blankAt30)[29], '\r');
}

TEST(WrapTooltip, LeavesShortTextsAndTextsWithoutBlanks) {
    // The blank at index 30 would qualify, but the text is too short to break.
    std::string shortText = std::string(30, 'a') + " bb";  // 33 characters
    EXPECT_EQ(WrapTooltip(shortText), shortText);
    std::string noBlanks(90, 'x');
    EXPECT_EQ(WrapTooltip(noBlanks), noBlanks);
}

TEST(PlaceTooltip, StandsAboveThePointerAndInsideTheRightEdge) {
    TooltipPlace inside = PlaceTooltip(100, 200, 80, 20, 1024, 1);
    EXPECT_EQ(inside.x, 100);
    EXPECT_EQ(inside.y, 180);
    TooltipPlace edge = PlaceTooltip(1000, 200, 80, 20, 1024, 1);
    // 1000 + 80 would pass 1024, so x moves back to 943.
    EXPECT_EQ(edge.x, 1024 - 80 - 1);
}

}  // namespace
}  // namespace velmo
