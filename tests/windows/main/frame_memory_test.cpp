// What the frame remembers from one run to the next: where the user left it
// and its windows, and the files opened last, in its File menu.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMenu>
#include <QScreen>

#include "base/recent_files.h"
#include "finder_fixture.h"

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
    // The recent files as the File menu shows them when it opens.
    std::vector<QAction*> recentEntries() {
        auto* file = workbench->frameWindow()->findChild<QMenu*>("File");
        emit file->aboutToShow();
        std::vector<QAction*> entries;
        for (QAction* action : file->actions()) {
            if (action->objectName() == "RecentFile")
                entries.push_back(action);
        }
        return entries;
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

TEST_F(FrameMemoryTest, TheFileMenuListsTheFilesOpenedLastAndOpensThem) {
    EXPECT_TRUE(recentEntries().empty());
    std::filesystem::path first = folder / "prima.mus";
    std::filesystem::path second = folder / "seconda & terza.mus";
    WriteBytes(first, "e 204f 204g 204\r\n");
    WriteBytes(second, "c 204\r\n");
    workbench->openFile(first.string());
    workbench->openFile(second.string());
    workbench->openFile((folder / "note.txt").string());  // refused: not listed
    exitAndStartAgain();
    std::vector<QAction*> entries = recentEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->text().toStdString(),
              "&1 " + folder.path().string() + "/seconda && terza.mus");
    EXPECT_EQ(entries[1]->text().toStdString(), "&2 " + first.string());
    entries[1]->trigger();
    EXPECT_EQ(workbench->state().song.SongNotes, (std::vector<int>{28, 29, 31}));
    EXPECT_EQ(RecentFiles(*settings).front(), first.string()) << "opened again, it comes first";
}

}  // namespace
}  // namespace velmo::testing
