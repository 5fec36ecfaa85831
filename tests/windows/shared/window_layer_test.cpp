// The window layer as a user meets it: dialogs that Escape cancels, windows
// that fit the screen and come to the front, the finder's lists that grow
// with it, and titles and Qt's own texts in the interface language.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QtTest/QTest>

#include "finder_fixture.h"
#include "platform/qt_text.h"
#include "windows/main/frame_window.h"
#include "windows/main/fretboard_text_window.h"
#include "windows/main/splash.h"
#include "windows/sound/sound_settings_window.h"

namespace velmo::testing {
namespace {

// Drives the windows through the workbench and checks what shows on the outside: the answer to
// Escape, sizes and places, which window is in front, and the language of titles and texts.
// Dialogs are handled by callbacks queued on the modal runner before the dialog is run, one for
// each run. One table of dialogs with both titles serves the Italian and the English test, the
// latter by writing another language number into the settings beforehand.
class WindowLayerTest : public FinderTest {
protected:
    // The next dialog run gets an Escape, given to the control that has the focus.
    void escapeNextDialog() {
        modal.then([](QWidget& dialog) {
            // focusWidget is null while no child has taken the focus; the key then goes to the
            // dialog itself.
            QWidget* focused = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
            QTest::keyClick(focused, Qt::Key_Escape);
        });
    }
};

TEST_F(WindowLayerTest, EscapeCancelsEveryDialog) {
    escapeNextDialog();
    EXPECT_TRUE(workbench->runHarmonizationDialog({}).cancelled);
    escapeNextDialog();
    EXPECT_TRUE(workbench->runSubscaleDialog({}).cancelled);
    escapeNextDialog();
    EXPECT_TRUE(workbench->runChordOptionsDialog({}, "043", 5).cancelled);
    escapeNextDialog();
    // Cancelling shows in the form each call returns: a cancelled flag above, false here and for
    // the import, an empty name for the file choice.
    EXPECT_FALSE(workbench->runResolutionDialog({}, 0, 0, 0));
    escapeNextDialog();
    EXPECT_FALSE(workbench->runImportMidi());
    escapeNextDialog();
    EXPECT_EQ(workbench->chooseFile({}), "");
    // A callback left over would mean that a dialog was never shown and its result did not come
    // from Escape.
    EXPECT_TRUE(modal.scriptUsedUp());
}

TEST_F(WindowLayerTest, TheSplashGoesOnATimerAndTheFrameFitsTheScreen) {
    EXPECT_NE(workbench->splash(), nullptr);
    // The manual clock is moved by 2000 ms, so the splash's timer runs out without any real
    // waiting.
    clock.advance(2000);
    EXPECT_EQ(workbench->splash(), nullptr);
    QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(workbench->frameWindow()->geometry()));
}

TEST_F(WindowLayerTest, TheFinderGrowsWithItsWindowAndShowsWholeEntries) {
    analyse("Maj7", "0434");
    ChordFinderWindow* f = finder();
    QFontMetrics metrics(f->List1->font());
    const QString longest = "C              [10 12 12 11 10 10]";
    // Compared with the viewport, not with the list, since the frame and a scroll bar take their
    // share of the list's width. The text is measured in the list's own font.
    EXPECT_GE(f->List1->viewport()->width(), metrics.horizontalAdvance(longest));
    // A copy of the geometry before the resize, which the grown list is compared with.
    QRect designList = f->List1->geometry();
    f->resize(1200, 700);
    EXPECT_GT(f->List1->width(), designList.width());
    EXPECT_GE(f->List1->height(), 680);
    // QRect::right() is left + width - 1. In a window 1200 wide the list's right edge is therefore
    // pixel 1195, which leaves the four pixels 1196 to 1199 free.
    EXPECT_EQ(f->List1->geometry().right(), f->width() - 5);
    EXPECT_GE(f->Picture2->height(), 680);
    EXPECT_EQ(f->Text1->geometry().right(), f->List1->geometry().right());
}

TEST_F(WindowLayerTest, TheTablatureWindowComesToTheFront) {
    mainWindow->Text2->setText("Maggiore");
    mainWindow->Text4->setText("043");
    mainWindow->item("dis")->trigger();
    FretboardTextWindow* tablature = workbench->fretboardTextWindow();
    ASSERT_NE(tablature, nullptr);
    QMdiArea* area = workbench->frameWindow()->mdiArea();
    EXPECT_EQ(area->activeSubWindow()->widget(), tablature);
    EXPECT_TRUE(tablature->isVisible());
    // A window larger than the area cannot lie wholly inside it; for that case it is enough that
    // its top left corner stands at the area's origin.
    EXPECT_TRUE(area->viewport()->rect().contains(tablature->parentWidget()->geometry()) ||
                tablature->parentWidget()->geometry().topLeft() == QPoint(0, 0));
}

TEST_F(WindowLayerTest, QtsOwnTextsAreItalianInTheItalianInterface) {
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Sì");
}

// Every dialog as the user opens it, and its title in each interface.
struct DialogTitle {
    std::function<void(Workbench&)> open;
    const char* italian;
    const char* english;
};

// The order counts: the tests build their expected titles from this table and compare them
// position by position with those collected by OpenedTitles, which walks the same table.
std::vector<DialogTitle> DialogTitles() {
    return {
        {[](Workbench& w) { w.runHarmonizationDialog({}); }, "Armonizzazione", "Harmonization"},
        {[](Workbench& w) { w.runSubscaleDialog({}); }, "Sottoscale", "Subscales"},
        {[](Workbench& w) { w.runChordOptionsDialog({}, "043", 5); }, "Opzioni accordi",
         "Chord Options"},
        {[](Workbench& w) { w.runScaleOptionsDialog({}); }, "Opzioni scale", "Scale Options"},
        {[](Workbench& w) { w.runResolutionDialog({}, 0, 0, 0); }, "Risoluzione accordo",
         "Chord resolution"},
        {[](Workbench& w) { w.runTuningsDialog(); }, "Accordature", "Tunings"},
        {[](Workbench& w) { w.runConnectionDialog({}); }, "Collega Accordi", "Connect Chords"},
        {[](Workbench& w) { w.runProgressionDialog(0, kAllStringsSound, 5); }, "Progressioni",
         "Progressions"},
        {[](Workbench& w) { w.runSongOptionsDialog({}, {}); }, "Opzioni canzone", "Song Options"},
        {[](Workbench& w) { w.runImportMidi(); }, "Importa MIDI", "Import MIDI"},
        {[](Workbench& w) { w.chooseFile({}); }, "Scelta del file", "Files"},
        {[](Workbench& w) { w.runGraphicsOptionsDialog({}); }, "Opzioni grafici", "Graph Options"},
        {[](Workbench& w) { w.runDiagramWindow(); }, "Grafici e intavolature",
         "Diagrams and tablatures"},
    };
}

// The titles the dialogs show, each opened in turn.
std::vector<QString> OpenedTitles(Workbench& workbench, ScriptedModalRunner& modal) {
    std::vector<QString> titles;
    for (const DialogTitle& dialog : DialogTitles()) {
        // The title is taken while the dialog is shown. A dialog that never appears adds no title,
        // which makes the list shorter than the expected one and fails the comparison.
        modal.then([&](QWidget& shown) { titles.push_back(shown.windowTitle()); });
        dialog.open(workbench);
    }
    return titles;
}

TEST_F(WindowLayerTest, DialogTitlesAreItalianInTheItalianInterface) {
    std::vector<QString> expected;
    for (const DialogTitle& dialog : DialogTitles())
        expected.push_back(dialog.italian);
    EXPECT_EQ(OpenedTitles(*workbench, modal), expected);
}

class EnglishWindowsTest : public FinderTest {
    void prepareFolder() override {
        FinderTest::prepareFolder();
        // Language 2 goes into the file after the base's preparation, so that the base cannot
        // replace it.
        SettingsFile(folder / "VelmoGtr.INI").write("Active Language", "Language", "2");
    }
};

TEST_F(EnglishWindowsTest, TitlesButtonsAndTheSynthesizerAreEnglish) {
    EXPECT_EQ(workbench->frameWindow()->windowTitle(), "Velmo Guitar Software III");
    EXPECT_EQ(mainWindow->windowTitle(), "Velmo Guitar Software III - General");
    EXPECT_EQ(finder()->windowTitle(), "Velmo Guitar-soft chords");
    workbench->loadSoundSettings();
    SoundSettingsWindow* sound = workbench->soundSettingsWindow();
    EXPECT_EQ(sound->windowTitle(), "Sound settings");
    EXPECT_EQ(sound->MidiOutput->itemText(0), "Built-in synthesizer");
    std::vector<QString> expected;
    for (const DialogTitle& dialog : DialogTitles())
        expected.push_back(dialog.english);
    EXPECT_EQ(OpenedTitles(*workbench, modal), expected);
    // translate gives back the source text when no translation is found, so the unchanged "&Yes"
    // shows that no Italian text answers for it here.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
}

}  // namespace
}  // namespace velmo::testing
