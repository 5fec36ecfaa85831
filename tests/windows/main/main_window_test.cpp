/*
 * Drives the main window through its widgets, menu items and key events, then checks what the user
 * would see, the workbench state behind it and the files in the test's folder. The fixtures differ
 * in what the program starts with: the shared set-up as it is, an edited, absent or garbled
 * settings file, or a start path that cannot hold files. Questions and messages go through a
 * scripted `prompts`, so an answer has to be queued before the action that asks for it, and
 * earlier messages cleared where only new ones count.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <fstream>

#include "core/catalogue.h"
#include "platform/control_properties.h"
#include "platform/qt_text.h"
#include "windows/main/chord_from_staff_window.h"
#include "workbench_fixture.h"

namespace velmo::testing {
namespace {

class MainWindowTest : public WorkbenchTest {};

TEST_F(MainWindowTest, StartsWithScalesShownAndCOfTheTonalities) {
    EXPECT_FALSE(mainWindow->List4[0]->isHidden());
    EXPECT_TRUE(mainWindow->List4[1]->isHidden());
    EXPECT_EQ(mainWindow->List3->count(), 12);
    // The trailing blank belongs to the item's text, so comparing with a bare "C" would fail.
    EXPECT_EQ(mainWindow->List3->currentItem()->text(), "C ");
    EXPECT_EQ(mainWindow->windowTitle(), "Velmo Guitar Software III - Generale");
    // An item's text is its caption, a tab and the current value; Qt menus show what follows the
    // tab in the shortcut column.
    EXPECT_EQ(mainWindow->item("NumeroNote")->text(), "NumeroNote\t5");
    EXPECT_EQ(mainWindow->item("IntervalloMinimo")->text(), "IntervalloMinimo\t2");
    EXPECT_EQ(mainWindow->item("Trasposizione")->text(), "Trasposizione\t0");
    EXPECT_TRUE(mainWindow->item("SuonoAttivo")->isChecked());
    EXPECT_FALSE(mainWindow->item("boxac")->isEnabled());
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(MainWindowTest, AddAndModifyWaitForBothNameAndFormula) {
    EXPECT_FALSE(mainWindow->Command1->isEnabled());
    EXPECT_TRUE(mainWindow->Command3->isEnabled());
    // The name alone enables boxac but leaves Command1 disabled; the formula set below completes
    // the pair.
    mainWindow->Text2->setText("Prova");
    EXPECT_FALSE(mainWindow->Command1->isEnabled());
    EXPECT_TRUE(mainWindow->item("boxac")->isEnabled());
    mainWindow->Text4->setText("0434");
    EXPECT_TRUE(mainWindow->Command1->isEnabled());
    EXPECT_TRUE(mainWindow->Command2->isEnabled());
}

TEST_F(MainWindowTest, ToolbarCodesRunTheirCommands) {
    QSignalSpy harmonize(mainWindow->item("armon"), &QAction::triggered);
    mainWindow->Label2->send(7);
    mainWindow->Label2->send(0);
    // Still 0 after codes 7 and 0, so the one trigger counted next can only come from code 11.
    EXPECT_EQ(harmonize.count(), 0);
    mainWindow->Label2->send(11);
    EXPECT_EQ(harmonize.count(), 1);
    // Codes 1 and 2 switch the catalogue mode to 1 and back to 0, and the list shown has to follow
    // the mode.
    mainWindow->Label2->send(1);
    EXPECT_EQ(workbench->state().catalogueMode, 1);
    EXPECT_FALSE(mainWindow->List4[1]->isHidden());
    mainWindow->Label2->send(2);
    EXPECT_EQ(workbench->state().catalogueMode, 0);
}

TEST_F(MainWindowTest, DeleteRemovesEverySelectedResult) {
    for (const char* entry : {"a", "b", "c", "d", "e", "f"})
        mainWindow->List5->addItem(entry);
    // The rows are not adjacent, so removal must cope with shifting indexes: once row 0 is gone,
    // "c" sits at row 1. Taking out a, c and f leaves b, d, e.
    for (int row : {0, 2, 5})
        mainWindow->List5->item(row)->setSelected(true);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(mainWindow->List5, &press);
    ASSERT_EQ(mainWindow->List5->count(), 3);
    EXPECT_EQ(mainWindow->List5->item(0)->text(), "b");
    EXPECT_EQ(mainWindow->List5->item(2)->text(), "e");
}

TEST_F(MainWindowTest, TranspositionIsAskedAndShownInTheCaption) {
    // Queued first, because the question is asked and answered while trigger() runs.
    prompts.type("-3");
    mainWindow->item("Trasposizione")->trigger();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Numero di semitoni  di trasposizione");
    EXPECT_EQ(prompts.asked()[0].defaultValue, "0");
    EXPECT_EQ(workbench->midiOutput().transposition, -3);
    EXPECT_EQ(mainWindow->item("Trasposizione")->text(), "Trasposizione\t-3");
}

TEST_F(MainWindowTest, AnalyseWithoutFormulaExplainsWhatIsMissing) {
    // Only the name is filled in. That is enough to enable boxac, so the command can be chosen
    // without a formula and has to answer with a message.
    mainWindow->Text2->setText("x");
    mainWindow->item("boxac")->trigger();
    EXPECT_EQ(
        prompts.messages(),
        std::vector<std::string>{"E' necessarion definire una scala o un accordo da eleborare!"});
    EXPECT_FALSE(mainWindow->item("MostraAnalisiPrecedente")->isEnabled());
}

TEST_F(MainWindowTest, LogsGetAStampLineAndABigLogIsWarnedAbout) {
    std::string log = ReadBytes(folder / "guitar.dat");
    // rfind with position 0 can match only at the very start, so a result of 0 means "begins
    // with".
    EXPECT_EQ(log.rfind("---- ", 0), 0u);
    EXPECT_EQ(log.substr(log.size() - 2), "\r\n");
    EXPECT_EQ(ReadBytes(folder / "guitar.tab").rfind("---- ", 0), 0u);
    mainWindow->analysisLog().writeLine(std::string(1000001, 'x'));
    // Drops the messages so far, leaving just those of the two activations. Both must warn: the
    // warning is repeated for as long as the log stays big.
    prompts.clear();
    mainWindow->onActivated();
    mainWindow->onActivated();
    std::string warning =
        "attento a guitar.dat " + std::to_string(mainWindow->analysisLog().size());
    EXPECT_EQ(prompts.messages(), (std::vector<std::string>{warning, warning}));
}

// Closed by its title bar's button, the main window ends the program: the
// frame is not left empty with the finder and the other windows unloaded.
TEST_F(MainWindowTest, ClosingClosesTheLogsAndEndsTheProgram) {
    workbench->loadFinder();
    // A QPointer turns null when its object is destroyed, so the last check holds whether the
    // frame was deleted or merely hidden.
    QPointer<FrameWindow> frame = workbench->frameWindow();
    mainWindow->parentWidget()->close();
    // Checked before any events are processed: the logs must be closed within close() itself, not
    // by some later event.
    EXPECT_FALSE(mainWindow->analysisLog().isOpen());
    EXPECT_FALSE(mainWindow->tablatureLog().isOpen());
    QCoreApplication::processEvents();
    EXPECT_TRUE(!frame || !frame->isVisible());
}

TEST_F(MainWindowTest, ExitAndCtrlQQuitTheProgram) {
    for (bool shortcut : {false, true}) {
        if (shortcut) {
            // The first round ended the program through Exit, so the shortcut needs a new one. The
            // old workbench is destroyed before startIn opens the same folder again, and the frame
            // pointer below is fetched anew in each round.
            workbench.reset();
            startIn(folder.path());
        }
        QPointer<FrameWindow> frame = workbench->frameWindow();
        if (shortcut) {
            // Qt matches a window's shortcuts only while that window is active.
            QApplication::setActiveWindow(frame);
            QTest::keyClick(frame, Qt::Key_Q, Qt::ControlModifier);
        } else {
            mainWindow->item("Exit")->trigger();
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(!frame || !frame->isVisible()) << (shortcut ? "Ctrl+Q" : "Exit");
    }
}

TEST_F(MainWindowTest, F1OpensTheUserGuide) {
    QPointer<FrameWindow> frame = workbench->frameWindow();
    QApplication::setActiveWindow(frame);
    QTest::keyClick(frame, Qt::Key_F1);
    ASSERT_FALSE(programs.started.empty());
    std::filesystem::path guide = programs.started.back().arguments.at(0);
    EXPECT_EQ(guide.filename(), "user-guide.md");
    // The path must lead to a real file, not just end in the right name.
    EXPECT_TRUE(std::filesystem::exists(guide));
}

TEST_F(MainWindowTest, TypingANameSelectsTheFirstCatalogueEntryBeginningWithIt) {
    QListWidget* scales = mainWindow->List4[0];
    scales->addItem("Zzz prova      0221");
    mainWindow->Text2->setText("zZZ ");
    // setText causes no key events, so the release that typing would bring is sent by hand.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Z, Qt::NoModifier, "Z");
    QApplication::sendEvent(mainWindow->Text2, &release);
    EXPECT_EQ(scales->currentRow(), scales->count() - 1);
    // A name without a match leaves the previous selection in place.
    mainWindow->Text2->setText("no such entry");
    QApplication::sendEvent(mainWindow->Text2, &release);
    EXPECT_EQ(scales->currentRow(), scales->count() - 1);
}

TEST_F(MainWindowTest, TheWindowListNamesTheOpenWindows) {
    QMenu* windows = mainWindow->menu("Finestre");
    // Qt emits this just before a menu opens; emitting it directly gives the list its chance to
    // update without popping up the menu.
    emit windows->aboutToShow();
    ASSERT_FALSE(windows->actions().isEmpty());
    EXPECT_EQ(windows->actions()[0]->text(), "Velmo Guitar Software III - Generale");
}

TEST_F(MainWindowTest, MovingThePointerOverAControlShowsItsTooltip) {
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // The mouse events of a list widget arrive at its viewport, not at the list itself.
    QApplication::sendEvent(mainWindow->List3->viewport(), &move);
    ASSERT_NE(tooltips.window(), nullptr);
    EXPECT_EQ(tooltips.window()->toolText()->text(), "Lista delle tonalità.");
    // Qt's own tooltip stays empty, otherwise a second one would appear beside the program's
    // window.
    EXPECT_TRUE(mainWindow->List3->toolTip().isEmpty());
}

class UnwritableFolderTest : public WorkbenchTest {
    // Replaces the whole set-up, since the start path itself changes. TestApplication() comes
    // before startIn because Qt widgets need an application object.
    void SetUp() override {
        // The program folder is a file: nothing can be written there.
        WriteBytes(folder / "not-a-folder", "");
        TestApplication();
        startIn(folder / "not-a-folder");
    }
};

TEST_F(UnwritableFolderTest, RunsOnAfterOneClearMessageForTheLogsAndOneForTheSettings) {
    // Exactly two messages, the settings first: the two logs must not complain separately.
    ASSERT_EQ(prompts.messages().size(), 2u);
    EXPECT_NE(prompts.messages()[0].find("VelmoGtr.INI"), std::string::npos);
    EXPECT_NE(prompts.messages()[1].find("guitar.dat"), std::string::npos);
    EXPECT_FALSE(mainWindow->analysisLog().isOpen());
    EXPECT_EQ(mainWindow->List3->count(), 12);
}

class EnglishMainWindowTest : public WorkbenchTest {
    // The shared preparation runs first, then a single value is changed, so everything else in the
    // settings stays as in the other tests.
    void prepareFolder() override {
        WorkbenchTest::prepareFolder();
        SettingsFile(folder / "VelmoGtr.INI").write("Active Language", "Language", "2");
    }
};

TEST_F(EnglishMainWindowTest, ShowsEnglishCaptionsAndTooltips) {
    EXPECT_EQ(mainWindow->menu("varie")->title(), "&Miscellaneous");
    EXPECT_EQ(Tag(mainWindow->List3), "List of keys.");
    // The item is still looked up as NumeroNote: lookup names do not change with the language,
    // captions do.
    EXPECT_EQ(mainWindow->item("NumeroNote")->text(), "NoteCount\t5");
    workbench->loadStaffChord();
    EXPECT_EQ(workbench->chordFromStaffWindow()->element("Alterazioni", 2)->text(), "natural");
}

TEST_F(EnglishMainWindowTest, ShowsTheCatalogueInEnglishAndKeepsTheStoredNames) {
    QListWidget* chords = mainWindow->List4[1];
    EXPECT_EQ(FromQt(mainWindow->List4[0]->item(0)->text()), CatalogueEntry("Ionian", "0221222"));
    EXPECT_EQ(FromQt(chords->item(0)->text()), CatalogueEntry("Major", "043"));
    EXPECT_EQ(FromQt(chords->item(4)->text()), CatalogueEntry("sus4", "052"))
        << "a name the English catalogue lacks stays";
    EXPECT_EQ(workbench->state().tunings.entries[9], "Half step down\t0D#0G#1C#1F#1A#2D#");
    emit chords->itemDoubleClicked(chords->item(0));
    EXPECT_EQ(mainWindow->Text2->text().trimmed(), "Major");
    // simplified() trims the text and collapses runs of blanks, so the padding between notes does
    // not matter.
    EXPECT_EQ(mainWindow->Text3->text().simplified(), "C E G");
    QListWidget* scales = mainWindow->List4[0];
    emit scales->itemDoubleClicked(scales->item(0));
    EXPECT_EQ(mainWindow->Text6->text().simplified(), "T 2 3 4 5 6 7# : Ionian")
        << "the recognised mode named as the list names it";
    // Read straight from the settings: the list shows "Major" while the stored entry remains
    // "Maggiore".
    EXPECT_EQ(ReadCatalogueSection(*settings, kChordsSection)[0],
              CatalogueEntry("Maggiore", "043"));
}

class MissingSettingsTest : public WorkbenchTest {
    void prepareFolder() override {}
};

TEST_F(MissingSettingsTest, StartsWithTheDesignedItalianTexts) {
    EXPECT_EQ(mainWindow->Command1->text(), "&Add");
    EXPECT_EQ(Tag(mainWindow->List3), "Lista delle tonalità.");
    EXPECT_EQ(mainWindow->List4[0]->count(), 0);
    // The first run writes the toolbar setting, but its switch stays off.
    EXPECT_EQ(settings->read("Settings", "Toolbar"), "Yes");
    EXPECT_FALSE(workbench->state().Toolbar);
}

class GarbledSettingsTest : public WorkbenchTest {
    void prepareFolder() override {
        std::string garbage(5000, '\0');
        // Repeatable noise: 7919 is odd, so the bytes run through all 256 values before repeating
        // (0, 239, 222, ...), zero bytes and line breaks included.
        for (std::size_t i = 0; i < garbage.size(); ++i)
            garbage[i] = char((i * 7919) % 256);
        // After the noise come a section header without its closing bracket and one line of 100000
        // equals signs.
        WriteBytes(folder / "VelmoGtr.INI", garbage + "\n[Form1\n" + std::string(100000, '='));
    }
};

TEST_F(GarbledSettingsTest, StartsAsWithAnEmptyFile) {
    EXPECT_EQ(mainWindow->List3->count(), 12);
    EXPECT_EQ(mainWindow->Command2->text(), "&Mod");
}

}  // namespace
}  // namespace velmo::testing
