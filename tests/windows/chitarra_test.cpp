/*
 * Starts the main window through the workbench fixture and checks what it shows at the start, how
 * its menus, toolbar codes, keys and pointer moves act, and how it copes with unusual settings.
 * Commands are triggered on the controls themselves, key and mouse events are sent straight to a
 * widget, and the questions and messages are read from prompts. The derived fixtures at the end
 * alter the folder before the window starts, because the language, captions and catalogue are
 * settled at that point.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QSignalSpy>
#include <fstream>

#include "platform/control_properties.h"
#include "workbench_fixture.h"

namespace velmo::testing {
namespace {

class MainWindowTest : public WorkbenchTest {};

TEST_F(MainWindowTest, StartsWithScalesShownAndCOfTheTonalities) {
    EXPECT_FALSE(form1->List4[0]->isHidden());
    EXPECT_TRUE(form1->List4[1]->isHidden());
    EXPECT_EQ(form1->List3->count(), 12);
    EXPECT_EQ(form1->List3->currentItem()->text(), "C ");
    EXPECT_EQ(form1->windowTitle(), "Velmo Guitar Software III - Generale");
    // The current value follows the tab, so a command that changes it has to rewrite the caption
    // too.
    EXPECT_EQ(form1->item("NumeroNote")->text(), "NumeroNote\t5");
    EXPECT_EQ(form1->item("IntervalloMinimo")->text(), "IntervalloMinimo\t2");
    EXPECT_EQ(form1->item("Trasposizione")->text(), "Trasposizione\t0");
    EXPECT_TRUE(form1->item("SuonoAttivo")->isChecked());
    EXPECT_FALSE(form1->item("boxac")->isEnabled());
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(MainWindowTest, AddAndModifyWaitForBothNameAndFormula) {
    EXPECT_FALSE(form1->Command1->isEnabled());
    EXPECT_TRUE(form1->Command3->isEnabled());
    form1->Text2->setText("Prova");
    EXPECT_FALSE(form1->Command1->isEnabled());
    // The analysis command needs only a name to be enabled, whereas adding and modifying need the
    // formula as well.
    EXPECT_TRUE(form1->item("boxac")->isEnabled());
    form1->Text4->setText("0434");
    EXPECT_TRUE(form1->Command1->isEnabled());
    EXPECT_TRUE(form1->Command2->isEnabled());
}

TEST_F(MainWindowTest, ToolbarCodesRunTheirCommands) {
    QSignalSpy harmonize(form1->item("armon"), &QAction::triggered);
    // The spy counts how often the menu action fires, which shows that code 11 goes through the
    // action and that 7 and 0 leave it alone.
    form1->Label2->send(7);
    form1->Label2->send(0);
    EXPECT_EQ(harmonize.count(), 0);
    form1->Label2->send(11);
    EXPECT_EQ(harmonize.count(), 1);
    // Code 1 switches to the chords, shown in List4[1], and code 2 back to the scales.
    form1->Label2->send(1);
    EXPECT_EQ(workbench->state().catalogueMode, 1);
    EXPECT_FALSE(form1->List4[1]->isHidden());
    form1->Label2->send(2);
    EXPECT_EQ(workbench->state().catalogueMode, 0);
}

TEST_F(MainWindowTest, DeleteRemovesEverySelectedResult) {
    for (const char* entry : {"a", "b", "c", "d", "e", "f"})
        form1->List5->addItem(entry);
    // The rows are not adjacent and include the first and the last. Each removal moves the later
    // rows up, so a deletion by the old row numbers from the top would hit the wrong entries; b, d
    // and e must remain.
    for (int row : {0, 2, 5})
        form1->List5->item(row)->setSelected(true);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(form1->List5, &press);
    ASSERT_EQ(form1->List5->count(), 3);
    EXPECT_EQ(form1->List5->item(0)->text(), "b");
    EXPECT_EQ(form1->List5->item(2)->text(), "e");
}

TEST_F(MainWindowTest, TranspositionIsAskedAndShownInTheCaption) {
    prompts.type("-3");
    form1->item("Trasposizione")->trigger();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Numero di semitoni  di trasposizione");
    // The question offers the value in force as its default, which is still 0 here.
    EXPECT_EQ(prompts.asked()[0].defaultValue, "0");
    EXPECT_EQ(workbench->midiOutput().transposition, -3);
    EXPECT_EQ(form1->item("Trasposizione")->text(), "Trasposizione\t-3");
}

TEST_F(MainWindowTest, AnalyseWithoutFormulaExplainsWhatIsMissing) {
    form1->Text2->setText("x");
    // The name alone has enabled this command, so the missing formula is found only when it runs.
    form1->item("boxac")->trigger();
    EXPECT_EQ(
        prompts.messages(),
        std::vector<std::string>{"E' necessarion definire una scala o un accordo da eleborare!"});
    EXPECT_FALSE(form1->item("MostraAnalisiPrecedente")->isEnabled());
}

TEST_F(MainWindowTest, LogsGetAStampLineAndABigLogIsWarnedAbout) {
    std::string log = ReadBytes(folder / "guitar.dat");
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the log begins with the dashes.
    EXPECT_EQ(log.rfind("---- ", 0), 0u);
    EXPECT_EQ(log.substr(log.size() - 2), "\r\n");
    EXPECT_EQ(ReadBytes(folder / "guitar.tab").rfind("---- ", 0), 0u);
    // Takes the log past a million characters, which is enough for the warning.
    form1->analysisLog().writeLine(std::string(1000001, 'x'));
    prompts.clear();
    form1->onActivated();
    // The warning is not limited to the first time: each activation repeats it, and both give the
    // same size.
    form1->onActivated();
    std::string warning = "attento a guitar.dat " + std::to_string(form1->analysisLog().size());
    EXPECT_EQ(prompts.messages(), (std::vector<std::string>{warning, warning}));
}

TEST_F(MainWindowTest, ClosingClosesTheLogs) {
    form1->close();
    EXPECT_FALSE(form1->analysisLog().isOpen());
    EXPECT_FALSE(form1->tablatureLog().isOpen());
}

TEST_F(MainWindowTest, TypingANameSelectsTheFirstCatalogueEntryBeginningWithIt) {
    QListWidget* scales = form1->List4[0];
    scales->addItem("Zzz prova      0221");
    form1->Text2->setText("zZZ ");
    // Setting the text sends no key event, and the search runs when a key is released, so the
    // release is sent by hand.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Z, Qt::NoModifier, "Z");
    QApplication::sendEvent(form1->Text2, &release);
    // The entry is found although the case differs, and a name that matches nothing leaves that
    // selection in place.
    EXPECT_EQ(scales->currentRow(), scales->count() - 1);
    form1->Text2->setText("no such entry");
    QApplication::sendEvent(form1->Text2, &release);
    EXPECT_EQ(scales->currentRow(), scales->count() - 1);
}

TEST_F(MainWindowTest, TheWindowListNamesTheOpenWindows) {
    QMenu* windows = form1->menu("Finestre");
    // The list of windows is filled when the menu is about to open, so the signal stands in for
    // opening it.
    emit windows->aboutToShow();
    ASSERT_FALSE(windows->actions().isEmpty());
    EXPECT_EQ(windows->actions()[0]->text(), "Velmo Guitar Software III - Generale");
}

TEST_F(MainWindowTest, MovingThePointerOverAControlShowsItsTooltip) {
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // Qt delivers the mouse events of a list to its viewport, not to the list widget itself.
    QApplication::sendEvent(form1->List3->viewport(), &move);
    ASSERT_NE(tooltips.window(), nullptr);
    EXPECT_EQ(tooltips.window()->toolText()->text(), "Lista delle tonalità.");
    EXPECT_TRUE(form1->List3->toolTip().isEmpty());
}

class UnwritableFolderTest : public WorkbenchTest {
    // Takes the place of the SetUp of WorkbenchTest, so it has to create the application itself
    // before the window starts.
    void SetUp() override {
        // The program folder is a file: nothing can be written there.
        WriteBytes(folder / "not-a-folder", "");
        TestApplication();
        startIn(folder / "not-a-folder");
    }
};

TEST_F(UnwritableFolderTest, RunsOnAfterOneClearMessageForTheLogsAndOneForTheSettings) {
    // The settings are reported before the logs, and the window still opens with its twelve
    // tonalities.
    ASSERT_EQ(prompts.messages().size(), 2u);
    EXPECT_NE(prompts.messages()[0].find("VelmoGtr.INI"), std::string::npos);
    EXPECT_NE(prompts.messages()[1].find("guitar.dat"), std::string::npos);
    EXPECT_FALSE(form1->analysisLog().isOpen());
    EXPECT_EQ(form1->List3->count(), 12);
}

class EnglishMainWindowTest : public WorkbenchTest {
    void prepareFolder() override {
        // The base class puts the usual files in place first; the language is then changed in that
        // settings file before the window reads it.
        WorkbenchTest::prepareFolder();
        SettingsFile(folder / "VelmoGtr.INI").write("Active Language", "Language", "2");
    }
};

TEST_F(EnglishMainWindowTest, ShowsEnglishCaptionsAndTooltips) {
    EXPECT_EQ(form1->menu("varie")->title(), "&Miscellaneous");
    EXPECT_EQ(Tag(form1->List3), "List of keys.");
    EXPECT_EQ(form1->item("NumeroNote")->text(), "NoteCount\t5");
}

class MissingSettingsTest : public WorkbenchTest {
    // Left empty on purpose, so that the window starts in a folder without a settings file.
    void prepareFolder() override {}
};

TEST_F(MissingSettingsTest, StartsWithTheDesignedItalianTexts) {
    // With no texts to read, captions and tooltips keep the values built into the window, and the
    // list of scales stays empty.
    EXPECT_EQ(form1->Command1->text(), "&Add");
    EXPECT_EQ(Tag(form1->List3), "Lista delle tonalità.");
    EXPECT_EQ(form1->List4[0]->count(), 0);
    // The first run writes the toolbar setting, but its switch stays off.
    EXPECT_EQ(settings->read("Settings", "Toolbar"), "Yes");
    EXPECT_FALSE(workbench->state().toolbarFlag);
}

class GarbledSettingsTest : public WorkbenchTest {
    void prepareFolder() override {
        std::string garbage(5000, '\0');
        // 7919 is odd, so each run of 256 bytes holds every byte value once, zeros and line ends
        // included: 0, 239, 222 and so on. The bytes are the same on each run, which keeps a
        // failure repeatable.
        for (std::size_t i = 0; i < garbage.size(); ++i)
            garbage[i] = char((i * 7919) % 256);
        // After the garbage come a section header without its closing bracket and a line of 100000
        // equals signs.
        WriteBytes(folder / "VelmoGtr.INI", garbage + "\n[Form1\n" + std::string(100000, '='));
    }
};

TEST_F(GarbledSettingsTest, StartsAsWithAnEmptyFile) {
    EXPECT_EQ(form1->List3->count(), 12);
    // This is the built-in caption, which shows that nothing in the garbage was taken for a text.
    EXPECT_EQ(form1->Command2->text(), "&Mod");
}

}  // namespace
}  // namespace velmo::testing
