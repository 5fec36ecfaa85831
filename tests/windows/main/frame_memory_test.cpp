// What the frame remembers from one run to the next: where the user left it
// and its windows, and the files opened last, in the File menus.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "base/recent_files.h"
#include "finder_fixture.h"
#include "windows/main/chord_from_staff_window.h"
#include "windows/shared/recent_files_menu.h"
#include "windows/songs/midi_import_dialog.h"

namespace velmo::testing {
namespace {

class FrameMemoryTest : public FinderTest {
protected:
    void settle() { QCoreApplication::processEvents(); }
    void exitAndStartAgain() {
        mainWindow->item("Exit")->trigger();
        settle();
        workbench.reset();
        startIn(folder.path());
        settle();
    }
    QMdiSubWindow* mainChild() { return qobject_cast<QMdiSubWindow*>(mainWindow->parentWidget()); }
    QWidget* staffWindow() {
        workbench->loadStaffChord();
        return workbench->chordFromStaffWindow();
    }
    // The recent files as the File menu on the frame's menu bar shows them
    // when the user opens it: the menu of the active window.
    std::vector<QAction*> recentEntriesOnTheMenuBar() {
        QMenu* file = nullptr;
        for (QAction* action : workbench->frameWindow()->menuBar()->actions()) {
            if (action->menu() && action->isVisible() && action->text().remove('&') == "File")
                file = action->menu();
        }
        if (!file)
            return {};
        file->popup({0, 0});
        file->hide();
        std::vector<QAction*> entries;
        for (QAction* action : file->actions()) {
            if (action->objectName() == kRecentFileEntryName && action->isVisible())
                entries.push_back(action);
        }
        return entries;
    }
    static std::vector<std::string> captionsOf(const std::vector<QAction*>& entries) {
        std::vector<std::string> captions;
        for (QAction* entry : entries)
            captions.push_back(FromQt(entry->text()));
        return captions;
    }
    // In the import window: `file` opened with its Open button (none: the
    // file it shows), track `row` imported.
    void importTrack(const std::filesystem::path& file, int row) {
        MidiImportDialog& window = workbench->loadMidiImportDialog();
        if (!file.empty()) {
            prompts.pickFile(file.string());
            window.Command1->click();
        }
        window.List1->setCurrentRow(row);
        window.Command3->click();
    }
};

TEST_F(FrameMemoryTest, TheFrameAndItsWindowsComeBackWhereTheUserLeftThem) {
    const QRect framePlace(20, 30, 760, 560);
    workbench->frameWindow()->setGeometry(framePlace);
    mainChild()->move(10, 5);
    finder()->activate();
    finderChild()->setGeometry(60, 70, 500, 300);
    settle();
    QRect finderPlace = finderChild()->geometry();  // its top as the finder keeps it
    exitAndStartAgain();
    EXPECT_EQ(workbench->frameWindow()->geometry(), framePlace);
    EXPECT_EQ(mainChild()->pos(), QPoint(10, 5));
    workbench->frameWindow()->mdiArea()->setActiveSubWindow(finderChild());
    EXPECT_EQ(finderChild()->geometry(), finderPlace) << "activated, it stays";

    // Maximised, the frame comes back maximised, at its normal place when restored.
    workbench->frameWindow()->showMaximized();
    settle();
    exitAndStartAgain();
    EXPECT_TRUE(workbench->frameWindow()->isMaximized());
    workbench->frameWindow()->showNormal();
    settle();
    EXPECT_EQ(workbench->frameWindow()->geometry(), framePlace);
}

TEST_F(FrameMemoryTest, APlaceOffEveryScreenOrUnreadableIsNotTaken) {
    QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const char* place : {"90000,90000,700,500,0", "30,40,0,500,0", "left"}) {
        workbench.reset();
        settings->write("WindowPlaces", "MDIForm1", place);
        settings->write("WindowPlaces", "Form1", "-5000,-5000,300,200,0");
        startIn(folder.path());
        EXPECT_TRUE(screen.intersects(workbench->frameWindow()->geometry())) << place;
        EXPECT_TRUE(workbench->frameWindow()->mdiArea()->viewport()->rect().contains(
            mainChild()->geometry().topLeft()))
            << "a child window's place is made to fit the frame's area";
    }
}

// The files come from the windows that read them (a song loaded, a MIDI
// track imported) and from the command line, and stand in the File menu on
// the frame's menu bar whichever of the frame's windows is active.
TEST_F(FrameMemoryTest, EveryFileMenuListsTheFilesOpenedLastAndOpensThem) {
    std::filesystem::path song = folder / "seconda & terza.mus";
    std::filesystem::path midiFile = folder / "melodia.mid";
    WriteBytes(song, "e 204f 204g 204\r\n");
    std::filesystem::copy_file(std::filesystem::path(VELMO_SOURCE_DIR) / "docs/guide/melodia.mid",
                               midiFile);
    EXPECT_TRUE(recentEntriesOnTheMenuBar().empty());
    prompts.pickFile((folder / "missing.mus").string());
    finder()->item("OpenMus")->trigger();  // unreadable: not listed
    prompts.pickFile(song.string());
    finder()->item("OpenMus")->trigger();
    modal.then([&](QWidget&) { importTrack(midiFile, 1); });
    finder()->item("MidiMus")->trigger();
    workbench->openFile((folder / "note.txt").string());  // refused: not listed
    exitAndStartAgain();

    const std::vector<std::string> captions = {
        "&1 " + midiFile.string(), "&2 " + folder.path().string() + "/seconda && terza.mus"};
    for (QWidget* window : std::vector<QWidget*>{mainWindow, finder(), staffWindow()}) {
        workbench->frameWindow()->bringToFront(window);
        EXPECT_EQ(captionsOf(recentEntriesOnTheMenuBar()), captions)
            << FromQt(window->objectName());
    }
    workbench->frameWindow()->bringToFront(mainWindow);
    recentEntriesOnTheMenuBar()[1]->trigger();
    EXPECT_EQ(workbench->state().song.SongNotes, (std::vector<int>{28, 29, 31}));
    EXPECT_EQ(RecentFiles(*settings).front(), song.string()) << "opened again, it comes first";

    std::size_t tracksListed = 0;
    modal.then([&](QWidget&) {
        tracksListed = ListEntries(workbench->loadMidiImportDialog().List1).size();
        importTrack({}, 2);
    });
    recentEntriesOnTheMenuBar()[1]->trigger();
    EXPECT_EQ(tracksListed, 3u) << "the import window opens on the file's tracks";
    EXPECT_EQ(RecentFiles(*settings).front(), midiFile.string());
    EXPECT_TRUE(modal.scriptUsedUp());
}

TEST_F(FrameMemoryTest, AFileNamedRelativeToTheCurrentFolderIsRememberedWhole) {
    std::filesystem::path previous = std::filesystem::current_path();
    WriteBytes(folder / "brano.mus", "c 204\r\n");
    std::filesystem::current_path(folder.path());
    workbench->openFile("brano.mus");
    std::filesystem::current_path(previous);
    EXPECT_EQ(RecentFiles(*settings), (std::vector<std::string>{(folder / "brano.mus").string()}));
}

}  // namespace
}  // namespace velmo::testing
