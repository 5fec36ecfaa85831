/*
 * Drives the tunings window as a user would: the finder's Accordatura item opens it, and a queued
 * step clicks, selects and types before the window closes. List2 holds the catalogue and List1 the
 * strings of the current tuning, and a change made there goes straight into the workbench's state.
 * The tests therefore read the widgets while the window is open, and the instrument, the MIDI
 * messages, the fretboard text or the exported guitar.ads afterwards. Steps and typed answers must
 * be queued before the action that uses them.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "base/file_io.h"
#include "finder_fixture.h"
#include "windows/dialogs/tunings_dialog.h"
#include "windows/main/fretboard_text_window.h"

namespace velmo::testing {
namespace {

class TuningsWindowTest : public FinderTest {
protected:
    // The finder's Accordatura, with `work` done in the tunings window.
    void inTuningsWindow(const std::function<void(TuningsDialog&)>& work) {
        // The step is queued first because trigger() comes back after the window has closed. A
        // dynamic_cast to a reference throws when some other window opens, so a wrong dialog
        // cannot pass unnoticed.
        modal.then([work](QWidget& window) {
            auto& dialog = dynamic_cast<TuningsDialog&>(window);
            work(dialog);
            dialog.close();
        });
        finder()->item("Accordatura")->trigger();
        // If no window opened, the expectations inside `work` would be skipped silently; this
        // check turns that into a failure. ASSERT_ leaves this helper, not the calling test.
        ASSERT_TRUE(modal.scriptUsedUp());
    }
    static void releaseOn(TuningsDialog& window, int row, Qt::MouseButton button) {
        // visualItemRect answers in viewport coordinates, so the click is sent to the viewport and
        // not to the list.
        QRect place = window.List1->visualItemRect(window.List1->item(row));
        QTest::mouseClick(window.List1->viewport(), button, {}, place.center());
    }
    // References into the live state: a change made in the window can be read at once, and still
    // after it has closed.
    Instrument& instrument() { return workbench->state().instrument; }
    TuningList& tunings() { return workbench->state().tunings; }
};

TEST_F(TuningsWindowTest, ListsTheCatalogueAndChoosingAnEntryRetunesTheProgram) {
    inTuningsWindow([this](TuningsDialog& window) {
        EXPECT_EQ(window.windowTitle(), "Accordature");
        EXPECT_EQ(shown(window.List2).size(), 17u);
        EXPECT_EQ(window.List2->currentRow(), 0) << "the first entry is the instrument at start";
        // Row 0 is the highest string and row 5 the lowest, while List2 and the stored entries
        // write a tuning from the lowest string up. A note is an octave digit and a name padded to
        // two characters.
        EXPECT_EQ(shown(window.List1),
                  (std::vector<std::string>{"2E ", "1B ", "1G ", "1D ", "0A ", "0E "}));
        EXPECT_EQ(window.Text1->text(), "6");
        // Names of every length, and the tunings in one column after them.
        EXPECT_EQ(FromQt(window.List2->item(0)->text()), "Standard          0E 0A 1D 1G 1B 2E");
        // Names are padded to 18 columns: 8 letters and 10 blanks for Standard, 16 and 2 here.
        EXPECT_EQ(FromQt(window.List2->item(9)->text()), "Mezzo tono sotto  0D#0G#1C#1F#1A#2D#");
        window.List2->setCurrentRow(14);  // "Basso 4 corde"
        EXPECT_EQ(instrument().stringCount(), 4);
        EXPECT_EQ(window.Text1->text(), "4");
        window.List2->setCurrentRow(1);  // "Drop D"
        EXPECT_EQ(shown(window.List1).back(), "0D ");
    });
    // Pitches count semitones: 0D is 2, where the standard tuning's 0E is 4.
    EXPECT_EQ(instrument().openStringPitch[5], 2);
    mainWindow->Text2->setText("Maggiore");
    mainWindow->Text4->setText("0221222");
    mainWindow->item("dis")->trigger();
    QString fretboard = workbench->fretboardTextWindow()->Label1->text();
    EXPECT_TRUE(fretboard.contains("\n0D |")) << "the main window's fretboard follows";
}

TEST_F(TuningsWindowTest, RetuningSingleStringsWithTheMouse) {
    inTuningsWindow([this](TuningsDialog& window) {
        window.show();
        releaseOn(window, 5, Qt::LeftButton);
        EXPECT_EQ(window.List1->item(5)->text(), "0D#");
        EXPECT_EQ(instrument().openStringPitch[5], 3);
        // The right button acts on the selected row, not on the one under the pointer: row 5 goes
        // from 3 back to 4, and row 0 keeps its 2E.
        releaseOn(window, 0, Qt::RightButton);
        EXPECT_EQ(window.List1->item(5)->text(), "0E ")
            << "the right button raises the string already selected";
        EXPECT_EQ(window.List1->item(0)->text(), "2E ");
    });
}

TEST_F(TuningsWindowTest, StoringOverwritingRemovingAndTheNumberOfStrings) {
    inTuningsWindow([this](TuningsDialog& window) {
        window.show();
        releaseOn(window, 0, Qt::LeftButton);  // 2D#
        prompts.type("Mia");
        window.item("Aggiungi")->trigger();
        // \xE8 is one byte, the accented e of the Windows Latin code page; the blank after it ends
        // the hex escape.
        EXPECT_EQ(prompts.asked().back().text, "Qual \xE8 il nome della nuova accordatura?");
        EXPECT_EQ(tunings().entries[0], "Mia\t0E 0A 1D 1G 1B 2D#");
        EXPECT_EQ(window.List2->currentRow(), 0);
        EXPECT_EQ(shown(window.List2).size(), 18u);

        // Mia at row 0 has pushed Drop D from row 1 to row 2. Lowering its bottom string takes 0D
        // to 0C#, and Modifica then rewrites the notes but keeps the name.
        window.List2->setCurrentRow(2);  // "Drop D"
        releaseOn(window, 5, Qt::LeftButton);
        window.item("Modifica")->trigger();
        EXPECT_EQ(tunings().entries[2], "Drop D\t0C#0A 1D 1G 1B 2E ");

        // The next entry moves up into the freed row, which stays current. 17 + 1 - 1 gives the 17
        // entries seen when the window is opened again.
        window.item("Elimina")->trigger();
        EXPECT_EQ(FromQt(window.List2->item(2)->text()).substr(0, 6), "DADGAD");
        EXPECT_EQ(window.List2->currentRow(), 2);

        prompts.type("7");
        window.item("NumeroCorde")->trigger();
        EXPECT_EQ(window.List1->count(), 7);
        EXPECT_EQ(window.Text1->text(), "6");
        prompts.type("20");
        window.item("NumeroCorde")->trigger();
        EXPECT_EQ(window.List1->count(), 7);
        EXPECT_FALSE(prompts.messages().empty()) << "the refusal says why";
    });
    EXPECT_EQ(instrument().stringCount(), 7);
    mainWindow->item("sald")->trigger();
    std::string ads = ReadBytes(folder / "guitar.ads");
    // The line ends on both sides make this match a whole line of the file.
    EXPECT_NE(ads.find("\r\nMia\t0E 0A 1D 1G 1B 2D#\r\n"), std::string::npos)
        << "the export writes the tunings window's list";

    inTuningsWindow([this](TuningsDialog& window) {
        EXPECT_EQ(shown(window.List2).size(), 17u) << "the list keeps its changes";
        EXPECT_EQ(window.List1->count(), 7);
    });
}

// Every tuning added is in the export, after every tuning read and before
// the spare line, and the count says how many there are.
TEST_F(TuningsWindowTest, AddedTuningsAreAllExported) {
    inTuningsWindow([this](TuningsDialog& window) {
        for (const char* name : {"Prima", "Seconda", "Terza"}) {
            prompts.type(name);
            window.item("Aggiungi")->trigger();
        }
    });
    mainWindow->item("sald")->trigger();
    std::vector<std::string> lines = SplitLines(ReadBytes(folder / "guitar.ads"));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], " 20 ");
    // 17 tunings at start and 3 added make 20, at 0 to 19 here, with the spare line at 20. Ukulele
    // at 19 shows that the added ones stand before it.
    std::vector<std::string> tunings(lines.end() - 21, lines.end());
    EXPECT_EQ(tunings.back(), "") << "the spare line";
    for (const char* name : {"Prima", "Seconda", "Terza"}) {
        // The tab closes the name, so a longer name with the same beginning is not counted.
        EXPECT_EQ(std::ranges::count_if(tunings,
                                        [&](const std::string& line) {
                                            return line.starts_with(std::string(name) + "\t");
                                        }),
                  1)
            << name;
    }
    EXPECT_EQ(tunings[19].substr(0, 8), "Ukulele\t") << "the last tuning read stays";
}

TEST_F(TuningsWindowTest, PlaysTheTuning) {
    inTuningsWindow([this](TuningsDialog& window) {
        window.List2->setCurrentRow(14);  // "Basso 4 corde"
        window.Command1->click();
        EXPECT_TRUE(window.Command1->isEnabled());
    });
    // A match adds 1 to the sum. 0x90 is a note-on on the first channel, and the note is the base
    // 36 plus the open string's pitch 4.
    int struck = 0;
    for (const RecordedMessage& message : midi->messages())
        struck += message.status == 0x90 && message.data1 == 36 + 4;
    EXPECT_EQ(struck, 8 + 4 + 4) << "the low E: eight times, then in each round";
}

TEST_F(TuningsWindowTest, WhileItPlaysSuonaGivesWayToStopAndEscStopsWithoutClosing) {
    inTuningsWindow([this](TuningsDialog& window) {
        window.show();
        bool stopInPlace = false;
        // The click on Command1 returns once the playing is over, so the look at the buttons and
        // the Esc must be scheduled before it. If the callback never ran, stopInPlace would stay
        // false and the test would fail.
        clock.callAfter(2000, [&] {
            stopInPlace = window.Command2->isVisible() && !window.Command1->isEnabled() &&
                          window.Command2->geometry() == window.Command1->geometry();
            QTest::keyClick(window.List2, Qt::Key_Escape);
        });
        window.Command1->click();
        EXPECT_TRUE(stopInPlace);
        EXPECT_LE(clock.nowMs(), 2100);
        EXPECT_TRUE(window.isVisible()) << "Esc stopped the sound, not the window";
        EXPECT_FALSE(window.Command2->isVisible());
        EXPECT_TRUE(window.Command1->isEnabled());
    });
}

TEST_F(TuningsWindowTest, ExitClosesTheWindowAndKeepsItsList) {
    inTuningsWindow([this](TuningsDialog& window) {
        window.show();
        // Choosing the row already retunes the program, so Exit has nothing left to confirm.
        window.List2->setCurrentRow(1);
        window.item("Exit")->trigger();
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_EQ(instrument().openStringPitch[5], 2) << "Drop D stays the instrument";
}

}  // namespace
}  // namespace velmo::testing
