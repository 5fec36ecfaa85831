/*
 * Opens a small ChordPro song through the finder's menu and checks what the song sheet window then
 * shows, recalculates, saves and prints. `open` writes the song into the test folder, queues its
 * path as the answer to the file prompt and triggers the menu item, so the answer has to be
 * waiting before the trigger. List1 holds the song's chords, List2 the positions of the chord
 * selected there, and `voicings()` is the state both lists are compared with.
 */
#include <gtest/gtest.h>

#include <QPrinterInfo>

#include "finder_fixture.h"
#include "windows/finder/song_sheet_window.h"

namespace velmo::testing {
namespace {

constexpr const char* kSong =
    "{title: Window Song}\n"
    "[C]one [Am]two [F]three [G7]four\n"
    "[C]five [Xyz]six\n";

class SongSheetWindowTest : public FinderTest {
protected:
    SongSheetWindow* open() {
        WriteBytes(folder / "song.cho", kSong);
        prompts.pickFile((folder / "song.cho").string());
        finder()->item("CanzoneChordPro")->trigger();
        return workbench->songSheetWindow();
    }
};

TEST_F(SongSheetWindowTest, TheFindersFileMenuOpensTheSongWithItsVoicings) {
    QList<QAction*> file = finder()->menu("File")->actions();
    qsizetype song = file.indexOf(finder()->item("CanzoneChordPro"));
    EXPECT_TRUE(song >= 0 && song < file.indexOf(finder()->item("Exit"))) << "above Exit";
    SongSheetWindow* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(prompts.messages(),
              std::vector<std::string>{"Accordo non riconosciuto: Xyz alla riga 3"});
    std::vector<std::string> chords = shown(window->List1);
    ASSERT_EQ(chords.size(), 5u);
    EXPECT_EQ(chords[0].substr(0, 3), "C [");
    // An unknown chord keeps its row, marked "?", instead of stopping the song from opening.
    EXPECT_EQ(chords[4], "Xyz ?");
    EXPECT_NE(FromQt(window->Label1->text()).find("Window Song"), std::string::npos);
    // The positions of the chord selected, the chosen one selected.
    window->List1->setCurrentRow(1);
    EXPECT_EQ(int(shown(window->List2).size()), int(window->voicings().chords[1].positions.size()));
    EXPECT_EQ(window->List2->currentRow(), window->voicings().chords[1].chosen);
    // The page: black on white, drawn.
    const QImage& page = window->page();
    int dark = 0;
    // One pixel row in three is enough to find ink; each comparison adds 1 for a pixel darker than
    // grey 80.
    for (int y = 0; y < page.height(); y += 3)
        for (int x = 0; x < page.width(); ++x)
            dark += qGray(page.pixel(x, y)) < 80;
    EXPECT_GT(dark, 500);
}

TEST_F(SongSheetWindowTest, APositionTakenIsHeldAndTheOthersChosenAroundIt) {
    SongSheetWindow* window = open();
    window->List1->setCurrentRow(0);
    // Picks whichever of positions 0 and 1 is not the chosen one, so the C chord must have at
    // least two.
    int other = window->voicings().chords[0].chosen == 0 ? 1 : 0;
    window->List2->setCurrentRow(other);
    EXPECT_EQ(window->voicings().chords[0].chosen, other);
    EXPECT_EQ(window->List1->currentRow(), 0);
    EXPECT_EQ(window->List2->currentRow(), other);
    EXPECT_EQ(FromQt(window->List1->item(0)->text()),
              VoicingLine(window->voicings().chords[0], Instrument{}));
}

TEST_F(SongSheetWindowTest, TheFindersSettingsInPlaceOfTheGuitaristPreset) {
    SongSheetWindow* window = open();
    EXPECT_FALSE(window->Check1->isChecked());
    // The finder's settings at load ask for four tones: the triads have no position.
    finder()->settings.MinVoicingTones = 4;
    // The new minimum is set before the tick, because the tick is what brings it into the list. C
    // has three tones and falls short of 4; G7, at index 3, has G, B, D and F.
    window->Check1->setChecked(true);
    EXPECT_EQ(shown(window->List1).at(0), "C -");
    EXPECT_EQ(window->voicings().chords[3].status, VoicingStatus::Chosen) << "G7 has four tones";
    window->Check1->setChecked(false);
    EXPECT_EQ(shown(window->List1).at(0).substr(0, 3), "C [");
}

TEST_F(SongSheetWindowTest, SavesThePageAndTheSongAndPrints) {
    SongSheetWindow* window = open();
    // The same button writes both formats; the extension of the name picked is what differs.
    prompts.pickFile((folder / "page.pdf").string());
    window->Command2->click();
    EXPECT_EQ(ReadBytes(folder / "page.pdf").substr(0, 5), "%PDF-");
    prompts.pickFile((folder / "page.png").string());
    window->Command2->click();
    // A PNG file starts with one non-text byte, so its name is read from offset 1.
    EXPECT_EQ(ReadBytes(folder / "page.png").substr(1, 3), "PNG");
    prompts.pickFile((folder / "out.cho").string());
    window->Command3->click();
    std::string written = ReadBytes(folder / "out.cho");
    EXPECT_EQ(written.substr(0, 21), "{title: Window Song}\n");
    EXPECT_NE(written.find("{define: C base-fret"), std::string::npos);
    // The folder "no" does not exist, so the write fails and the message has to name the file.
    prompts.pickFile((folder / "no" / "out.cho").string());
    window->Command3->click();
    EXPECT_NE(prompts.messages().back().find("out.cho"), std::string::npos);
    // With a printer installed this step is skipped; without one, Command1 asks for a file and
    // writes a PDF.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        prompts.pickFile((folder / "printed.pdf").string());
        window->Command1->click();
        EXPECT_EQ(ReadBytes(folder / "printed.pdf").substr(0, 5), "%PDF-");
    }
}

TEST_F(SongSheetWindowTest, ABadSongIsToldAndOpensNothing) {
    WriteBytes(folder / "bad.cho", "{title: x}\n[C]one [G two\n");
    prompts.pickFile((folder / "bad.cho").string());
    finder()->item("CanzoneChordPro")->trigger();
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0].find("Parentesi quadre non bilanciate alla riga 2"), 0u);
    SongSheetWindow* window = workbench->songSheetWindow();
    EXPECT_TRUE(window == nullptr || !window->isVisible());
}

}  // namespace
}  // namespace velmo::testing
