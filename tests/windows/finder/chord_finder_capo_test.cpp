// The capo of the chord finder: one setting with the song options' CapoFret,
// remembered; the positions above it name their shape and the capo, and
// their picture draws the capo.
#include <gtest/gtest.h>

#include "finder/chords/capo.h"
#include "finder_fixture.h"

namespace velmo::testing {
namespace {

class FinderCapoTest : public FinderTest {
protected:
    std::vector<std::string> gMajorAboveTheCapo() {
        finder();
        mainWindow->List3->setCurrentRow(7);  // G
        analyse("Maggiore", "043");
        searchWithOptions();
        return shown(finder()->List1);
    }
};

TEST_F(FinderCapoTest, PositionsAboveTheCapoNameTheShapeAndDrawTheCapo) {
    prompts.type("3");
    finder()->item("PosizioneCapotastoMus")->trigger();
    EXPECT_EQ(settings->read("Settings", "Capo"), "3") << "remembered";
    std::vector<std::string> found = gMajorAboveTheCapo();
    ASSERT_FALSE(found.empty());
    for (const std::string& entry : found)
        EXPECT_TRUE(entry.ends_with(" forma E, capo 3")) << entry;
    EXPECT_NE(std::find(found.begin(), found.end(), "G Maggiore     [0 2 2 1 0 0] forma E, capo 3"),
              found.end());

    ChordFinderWindow* f = finder();
    f->List1->setCurrentRow(0);
    const ChordPicture& picture = f->Picture2->picture();
    ASSERT_TRUE(picture.drawn);
    bool titled = false, bar = false;
    for (const PictureShape& shape : picture.shapes) {
        titled |= shape.text.find(" - forma E, capo 3") != std::string::npos;
        bar |= shape.kind == PictureShape::Kind::FilledBox;
    }
    EXPECT_TRUE(titled && bar);
    // It sounds as G: the open high string plays the capo's G.
    EXPECT_EQ(picture.soundingNotes.back(), 36 + Instrument{}.openPitch(0) + 3);

    workbench.reset();
    startIn(folder.path());
    EXPECT_EQ(finder()->melody.CapoFret, 3) << "read back at the next start";
}

TEST_F(FinderCapoTest, ACapoOutOfRangeIsSaidAndNothingIsSearched) {
    finder()->melody.CapoFret = 13;
    gMajorAboveTheCapo();
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{kMessageCapoRange});
    EXPECT_TRUE(shown(finder()->List1).empty());
}

}  // namespace
}  // namespace velmo::testing
