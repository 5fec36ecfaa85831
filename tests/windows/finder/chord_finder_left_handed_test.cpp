// A left-handed neck in the finder: its pictures of a chord and of a scale
// position, and its fretboard map, mirrored once the main window's Mancino
// is checked; the entries themselves keep their order.
#include <gtest/gtest.h>

#include "finder_fixture.h"
#include "windows/main/fretboard_text_window.h"

namespace velmo::testing {
namespace {

class FinderLeftHandedTest : public FinderTest {
protected:
    // The picture of `entry`, clicked in the results list.
    std::vector<PictureShape> pictureOf(const std::string& entry) {
        ChordFinderWindow* f = finder();
        f->lists.temporaryArchive = {entry};
        SetListEntries(f->List1, f->lists.temporaryArchive, -1);
        f->List1->setCurrentRow(0);
        EXPECT_EQ(FromQt(f->Label2->text()), entry) << "the entry as it was";
        return f->Picture2->picture().shapes;
    }
};

TEST_F(FinderLeftHandedTest, PicturesAndTheFretboardMapAreMirrored) {
    double axis = finder()->Picture2->widthTwips() / 2;
    for (const char* entry : {"C              [X 3 2 0 1 0]",
                              "C              081012:081012:091012:091012:101213:101213:"}) {
        std::vector<PictureShape> right = pictureOf(entry);
        mainWindow->item("Mancino")->trigger();
        std::vector<PictureShape> left = pictureOf(entry);
        mainWindow->item("Mancino")->trigger();
        ASSERT_EQ(left.size(), right.size()) << entry;
        ASSERT_FALSE(right.empty()) << entry;
        for (std::size_t i = 0; i < right.size(); ++i) {
            EXPECT_EQ(left[i].text, right[i].text);
            if (right[i].kind == PictureShape::Kind::Line ||
                (right[i].kind == PictureShape::Kind::Text && right[i].centred)) {
                EXPECT_NEAR(left[i].x1, 2 * axis - right[i].x1, 1e-6) << entry << " " << i;
            }
        }
    }

    mainWindow->item("Mancino")->trigger();
    mainWindow->Text4->setText("0221222");
    finder()->item("DisegnaPosizione")->trigger();
    std::string map = FromQt(workbench->fretboardTextWindow()->Label1->text());
    EXPECT_EQ(map.substr(0, map.find('\n')), "21|987654321|9876543210|   ");
}

}  // namespace
}  // namespace velmo::testing
