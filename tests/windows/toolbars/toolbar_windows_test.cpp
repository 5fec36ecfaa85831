/*
 * Drives the main window's and the finder's floating toolbars with simulated mouse events and
 * checks their commands, visibility, layout and place on the screen. ToolbarTest reaches a toolbar
 * by switching the active MDI window first, because a toolbar is shown or hidden as its window
 * gains or loses activation. Toolbar positions are compared in screen coordinates, so the window
 * rectangles are mapped to the screen before use. The last tests compare the menu bar with
 * toolbars switched off in the settings file and with toolbars loaded.
 */
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>

#include "finder_fixture.h"
#include "platform/control_properties.h"
#include "windows/toolbars/finder_toolbar.h"
#include "windows/toolbars/main_toolbar.h"

namespace velmo::testing {
namespace {

// Asking for one toolbar activates its window and so hides the other toolbar. A test that needs
// both keeps the pointers and switches windows with activate().
class ToolbarTest : public FinderTest {
protected:
    // The MDI area knows the QMdiSubWindow wrapped around a window, not the window itself, hence
    // the parent. A parent of another type would cast to null, which leaves no subwindow active.
    void activate(QWidget* window) {
        workbench->frameWindow()->mdiArea()->setActiveSubWindow(
            qobject_cast<QMdiSubWindow*>(window->parentWidget()));
    }
    // The finder active, and so its toolbar loaded and shown.
    FinderToolbar* finderToolbar() {
        // The main window goes first so that activating the finder is a real change of window.
        // That first step may minimise the finder, so restore() has to stand between the two.
        activate(mainWindow);
        finder()->restore();  // every other activation of the main window minimises it
        activate(finder());
        return workbench->finderToolbar();
    }
    // Leaves the main window before returning to it, since activating a window that is already
    // active changes nothing. The finder needs no restore() here: it only takes the activation for
    // a moment.
    MainToolbar* mainToolbar() {
        activate(finder());
        activate(mainWindow);
        return workbench->mainToolbar();
    }
    // In the widget's own coordinates, as the QTest mouse functions expect.
    static QPoint centre(QWidget* widget) { return widget->rect().center(); }
};

TEST_F(ToolbarTest, EveryButtonRunsItsCommandInTheWindowItServes) {
    const char* mainCommands[] = {"Acc", "EsportaChordPlay", "sald", "ssalva"};
    // QSignalSpy can be neither copied nor moved, so the vector holds pointers to the spies.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const char* name : mainCommands)
        spies.push_back(std::make_unique<QSignalSpy>(mainWindow->item(name), &QAction::triggered));
    MainToolbar* guit = mainToolbar();
    ASSERT_NE(guit, nullptr);
    // Together these four clicks must trigger each spied command exactly once. Buttons 2 and 3
    // have no spy and are checked further down by what they change.
    for (int button : {1, 4, 5, 6})
        QTest::mouseClick(guit->button(button), Qt::LeftButton);
    for (auto& spy : spies)
        EXPECT_EQ(spy->count(), 1);
    EXPECT_EQ(workbench->state().catalogueMode, 1);
    QTest::mouseClick(guit->button(2), Qt::LeftButton);
    EXPECT_EQ(workbench->state().catalogueMode, 0);
    // Button 3 has to carry the content of the main window's Text4 over to the finder's Text2.
    mainWindow->Text2->setText("Maj7");
    mainWindow->Text4->setText("0434");
    QTest::mouseClick(guit->button(3), Qt::LeftButton);  // Analizza
    EXPECT_EQ(FromQt(finder()->Text2->text()), "0434");

    const char* finderCommands[] = {"CalcolaAccordi", "CalcolaScale",         "Accordatura",
                                    "DisegnaGrafici", "AttivaInterfacciaMus", "DescriviNoteAccordo",
                                    "DisegnaAccordi", "DisegnaPosizione",     "MidiMus"};
    // Drops the main window's spies, so that index i below means the same command in spies and in
    // finderCommands.
    spies.clear();
    for (const char* name : finderCommands)
        spies.push_back(std::make_unique<QSignalSpy>(finder()->item(name), &QAction::triggered));
    FinderToolbar* acco = finderToolbar();
    ASSERT_EQ(acco->buttonCount(), 9);
    for (int button = 1; button <= 9; ++button) {
        // The toolbar is fetched again for each click because a command may open a window that
        // takes the activation.
        QTest::mouseClick(finderToolbar()->button(button), Qt::LeftButton);
        // Counts add up over the clicks: after button 3, spies 0 to 2 must read 1 and spies 3 to 8
        // must read 0. A button wired to the wrong command, or firing twice, fails at its own
        // click.
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(spies[i]->count(), i < button ? 1 : 0) << finderCommands[i];
    }
    EXPECT_NE(workbench->chordFromStaffWindow(),
              nullptr);  // codes 6 and 7 opened the chord windows
    EXPECT_NE(workbench->chordFromFretsWindow(), nullptr);
}

TEST_F(ToolbarTest, EachToolbarIsShownWhileItsWindowIsActive) {
    MainToolbar* guit = mainToolbar();
    EXPECT_TRUE(guit->isVisible());
    EXPECT_EQ(guit->parentWidget(), mainWindow);  // it floats above the window it serves
    FinderToolbar* acco = finderToolbar();
    EXPECT_TRUE(acco->isVisible());
    EXPECT_FALSE(guit->isVisible());
    EXPECT_TRUE(acco->windowFlags() & Qt::Tool);
    activate(mainWindow);
    EXPECT_TRUE(guit->isVisible());
    EXPECT_FALSE(acco->isVisible());
    // A minimised finder shows no toolbar.
    finderChild()->showMinimized();
    activate(finder());
    EXPECT_FALSE(acco->isVisible());
}

TEST_F(ToolbarTest, TheButtonGridFollowsTheWidth) {
    FinderToolbar* acco = finderToolbar();
    EXPECT_EQ(acco->grid().columns, 9);
    EXPECT_EQ(acco->grid().rows, 1);
    // Columns follow the width but stay between 1 and 9: a width for 12 buttons gives 9, a width
    // for none gives 1. Rows are nine divided by the columns, rounded up, so 5 columns give 2
    // rows.
    struct Case {
        int buttonsWide;
        int columns;
        int rows;
    };
    // Four columns need three rows, so that the ninth button can be reached.
    for (const Case& c :
         std::vector<Case>{{4, 4, 3}, {3, 3, 3}, {5, 5, 2}, {12, 9, 1}, {0, 1, 9}}) {
        acco->resize(c.buttonsWide * kToolbarButtonSize + 10, acco->height());
        EXPECT_EQ(acco->grid().columns, c.columns) << c.buttonsWide;
        EXPECT_EQ(acco->grid().rows, c.rows) << c.buttonsWide;
        // Only the width is asked for above; the toolbar has to adapt its height to the rows, or
        // the ninth button would fall outside it.
        QRect last = acco->button(9)->geometry();
        EXPECT_TRUE(acco->rect().contains(last)) << c.buttonsWide;
    }
    acco->resize(4 * kToolbarButtonSize + 10, acco->height());
    int height = acco->height();
    // Buttons fill the grid row by row: with four columns, the fifth starts the second row
    // directly under the first.
    EXPECT_EQ(acco->button(5)->pos(), acco->button(1)->pos() + QPoint(0, kToolbarButtonSize));
    acco->resize(acco->width(), height + 50);  // the height handle changes nothing
    EXPECT_EQ(acco->height(), height);
}

TEST_F(ToolbarTest, TheUserWidensTheToolbarByItsRightEdge) {
    FinderToolbar* acco = finderToolbar();
    acco->resize(3 * kToolbarButtonSize + 10, acco->height());
    // Two pixels inside the bottom right corner, so that the press lands on the toolbar itself at
    // its edge. Dragging two button widths to the right must turn 3 columns into 5.
    QPoint edge(acco->width() - 2, acco->height() - 2);
    QTest::mousePress(acco, Qt::LeftButton, {}, edge);
    QTest::mouseMove(acco, edge + QPoint(2 * kToolbarButtonSize, 0));
    QTest::mouseRelease(acco, Qt::LeftButton, {}, edge + QPoint(2 * kToolbarButtonSize, 0));
    EXPECT_EQ(acco->grid().columns, 5);
}

TEST_F(ToolbarTest, MainToolbarButtonsStayPressedWhileHeldExceptAnalizza) {
    MainToolbar* guit = mainToolbar();
    // Press and release are sent separately, because the state in between is what counts: the
    // command has to run on the press, before the button is let go.
    QTest::mousePress(guit->button(1), Qt::LeftButton);
    EXPECT_TRUE(guit->button(1)->drawnPressed());
    EXPECT_EQ(workbench->state().catalogueMode, 1);  // already requested
    QTest::mouseRelease(guit->button(1), Qt::LeftButton);
    EXPECT_FALSE(guit->button(1)->drawnPressed());
    QTest::mousePress(guit->button(3), Qt::LeftButton);
    EXPECT_FALSE(guit->button(3)->drawnPressed());
    QTest::mouseRelease(guit->button(3), Qt::LeftButton);
    // The finder's toolbar differs from the main one: its button is not drawn pressed even while
    // it is held.
    FinderToolbar* acco = finderToolbar();
    QTest::mousePress(acco->button(8), Qt::LeftButton);
    EXPECT_FALSE(acco->button(8)->drawnPressed());
    QTest::mouseRelease(acco->button(8), Qt::LeftButton);
}

TEST_F(ToolbarTest, TheCloseBoxHidesTheToolbarOnlyWhenReleasedOverIt) {
    MainToolbar* guit = mainToolbar();
    CloseBox* box = guit->Picture1;
    QTest::mousePress(box, Qt::LeftButton, {}, centre(box));
    EXPECT_TRUE(box->drawnPressed());
    // With the mouse button still held, leaving the box draws it raised again, and the release out
    // there must not hide the toolbar.
    QTest::mouseMove(box, centre(box) + QPoint(40, 0));
    EXPECT_FALSE(box->drawnPressed());
    QTest::mouseRelease(box, Qt::LeftButton, {}, centre(box) + QPoint(40, 0));
    EXPECT_TRUE(guit->isVisible());
    QTest::mousePress(box, Qt::LeftButton, {}, centre(box));
    QTest::mouseRelease(box, Qt::LeftButton, {}, centre(box));
    EXPECT_FALSE(guit->isVisible());
    // The main window is still active after its toolbar was closed, so the test goes through the
    // finder to get a new activation.
    finderToolbar();
    activate(mainWindow);  // back at the next activation
    EXPECT_TRUE(guit->isVisible());
}

TEST_F(ToolbarTest, TheDragBarMovesTheToolbar) {
    MainToolbar* guit = mainToolbar();
    QPoint start = guit->pos();
    QPoint grip = centre(guit->Label1);
    // Both points are relative to Label1, which travels with the toolbar. The offset must count
    // once, not once for the move and again for the release.
    QTest::mousePress(guit->Label1, Qt::LeftButton, {}, grip);
    QTest::mouseMove(guit->Label1, grip + QPoint(-30, 20));
    QTest::mouseRelease(guit->Label1, Qt::LeftButton, {}, grip + QPoint(-30, 20));
    EXPECT_EQ(guit->pos(), start + QPoint(-30, 20));
}

// The main window's toolbar on its title bar at the right, under the frame's
// menu bar, or beside the window where the frame has room; the finder's under
// the finder, where the frame has room for it, so that it covers none of its
// controls.
TEST_F(ToolbarTest, ButtonsCarryTheirTooltipsAndFirstPlacesFollowTheirWindows) {
    EXPECT_EQ(FromQt(Tag(mainToolbar()->button(4))),
              "Esporta le informazioni in formato Chord Player.");
    EXPECT_EQ(FromQt(Tag(finderToolbar()->button(7))),
              "Analizza la posizione di un accordo sulla tastiera.");
    // Button 9 opens the MIDI import, and says so.
    EXPECT_EQ(FromQt(Tag(finderToolbar()->button(9))), "Importa una traccia MIDI.");
    // The subwindow around the main window, title bar included; the toolbar is placed by its
    // outline.
    QWidget* main = mainWindow->parentWidget();
    MainToolbar* guit = workbench->mainToolbar();
    QRect mainOnScreen(main->mapToGlobal(QPoint(0, 0)), main->size());
    EXPECT_EQ(guit->y(), mainOnScreen.top());
    EXPECT_GE(guit->y(), workbench->frameWindow()->mdiArea()->mapToGlobal(QPoint(0, 0)).y());
    // Together with the next check this puts the toolbar's right end between 40 and 120 pixels
    // left of the window's right edge.
    EXPECT_LT(guit->x() + guit->width(), mainOnScreen.right() - 40);  // the title bar's buttons
    EXPECT_GT(guit->x() + guit->width(), mainOnScreen.right() - 120);
    // With room beside the main window that no window takes, it stands there.
    main->resize(300, main->height());
    finderChild()->hide();
    activate(mainWindow);
    mainToolbar();
    EXPECT_EQ(guit->pos(), main->mapToGlobal(QPoint(main->width() + 1, 0)));
    // A window beside the main window's top: the toolbar goes down its edge, under it.
    finderChild()->show();
    // QRect::right() is left + width - 1, so right() + 2 is the same column as width() + 1 above:
    // the finder is sent to the very spot where the toolbar stood.
    finder()->placeBeside(QPoint(main->geometry().right() + 2, 0));
    finderChild()->resize(300, 100);
    // Hiding and showing makes the toolbar look for its place again, now with the finder in the
    // way.
    guit->hideToolbar();
    guit->showToolbar();
    EXPECT_EQ(guit->x(), main->mapToGlobal(QPoint(main->width() + 1, 0)).x());
    EXPECT_GE(guit->y(), finderChild()->mapToGlobal(QPoint(0, 100)).y());
    EXPECT_LT(guit->y(), finderChild()->mapToGlobal(QPoint(0, 100)).y() + 8);
    // From here on this local variable hides the fixture's finderChild() method, which the lines
    // above still call.
    QWidget* finderChild = finder()->parentWidget();
    QRect finderOnScreen(finderChild->mapToGlobal(QPoint(0, 0)), finderChild->size());
    QRect toolbar = finderToolbar()->geometry();
    // Either place is right, depending on the room in the frame. Below the finder, bottomLeft() is
    // the last row inside it, so 3 more leaves two rows free. Otherwise the toolbar stands 226
    // pixels below the frame's top, as the integer division drops the fraction.
    if (toolbar.top() > finderOnScreen.bottom())
        EXPECT_EQ(toolbar.topLeft(), finderOnScreen.bottomLeft() + QPoint(0, 3));
    else
        EXPECT_EQ(finderToolbar()->y(), workbench->frameWindow()->frameGeometry().y() + 3400 / 15);
}

// Each toolbar keeps its place beside its window's nearest corner when the
// frame moves or is maximised and when the window moves in the frame, and
// stays inside the frame's area for windows, never over its menu bar.
TEST_F(ToolbarTest, ToolbarsKeepToTheirWindowsWhenTheFrameOrTheWindowMoves) {
    FrameWindow* frame = workbench->frameWindow();
    QWidget* area = frame->mdiArea()->viewport();
    auto onScreen = [](QWidget* widget) {
        return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    };
    // Runs the queued events, so that the toolbars have followed a move before positions are
    // compared.
    auto settle = [] { QCoreApplication::processEvents(); };
    MainToolbar* guit = mainToolbar();
    QWidget* main = mainWindow->parentWidget();
    // The main toolbar is measured from its window's top right corner, the finder's further down
    // from the top left one.
    QPoint fromCorner = guit->pos() - onScreen(main).topRight();
    frame->move(frame->pos() + QPoint(37, 21));
    settle();
    EXPECT_EQ(guit->pos() - onScreen(main).topRight(), fromCorner);
    frame->showMaximized();
    settle();
    EXPECT_EQ(guit->pos() - onScreen(main).topRight(), fromCorner);
    EXPECT_TRUE(onScreen(area).contains(guit->geometry())) << guit->x() << "," << guit->y();

    // Moved by the user, the toolbar keeps the new place beside its window.
    QPoint grip = centre(guit->Label1);
    QTest::mousePress(guit->Label1, Qt::LeftButton, {}, grip);
    QTest::mouseMove(guit->Label1, grip + QPoint(-50, 30));
    QTest::mouseRelease(guit->Label1, Qt::LeftButton, {}, grip + QPoint(-50, 30));
    // The offset is taken anew after the drag, so a toolbar that jumped back to its first place
    // when the frame is restored would fail.
    fromCorner = guit->pos() - onScreen(main).topRight();
    frame->showNormal();
    settle();
    EXPECT_EQ(guit->pos() - onScreen(main).topRight(), fromCorner);

    FinderToolbar* acco = finderToolbar();
    QMdiSubWindow* child = finderChild();
    QPoint fromFinder = acco->pos() - onScreen(child).topLeft();
    child->move(child->pos() + QPoint(20, 15));
    settle();
    EXPECT_EQ(acco->pos() - onScreen(child).topLeft(), fromFinder);
    // Pushed against the area's bottom, the toolbar stays inside the area.
    child->move(child->x(), area->height() - child->height() / 2);
    // The finder's lower half now lies beyond the area, which leaves no room under it. The toolbar
    // may give way vertically only; its horizontal offset has to stay.
    settle();
    EXPECT_TRUE(onScreen(area).contains(acco->geometry()));
    EXPECT_EQ(acco->x() - onScreen(child).left(), fromFinder.x());
}

TEST_F(ToolbarTest, ToolbarsGoWithTheWindowsTheyServe) {
    // A QPointer turns null when its object is destroyed, where a plain pointer would dangle. Both
    // toolbars must be gone by the time close() returns.
    QPointer<MainToolbar> guit = mainToolbar();
    QPointer<FinderToolbar> acco = finderToolbar();
    mainWindow->close();
    EXPECT_TRUE(guit.isNull());
    EXPECT_TRUE(acco.isNull());
}

// Runs with a copy of the delivered settings in which toolbars are switched off.
class WithoutToolbarTest : public FinderTest {
    void prepareFolder() override {
        std::string ini = ReadBytes(DeliveredSettings());
        // 11 is the length of "Toolbar=Yes". If the delivered settings lacked that text, find()
        // would return npos and replace() would throw, so the tests could not run with toolbars on
        // unnoticed.
        ini.replace(ini.find("Toolbar=Yes"), 11, "Toolbar=No");
        WriteBytes(folder / "VelmoGtr.INI", ini);
    }
};

TEST_F(WithoutToolbarTest, TheMenusStayOnTheMenuBar) {
    // With the setting off, loading has to yield null for both windows, and the commands must stay
    // reachable through visible menus.
    EXPECT_EQ(workbench->loadToolbar(ToolbarOf::MainWindow), nullptr);
    for (const char* name : {"varie", "FinestraDiAnalisi"})
        EXPECT_TRUE(mainWindow->menu(name)->menuAction()->isVisible()) << name;
    for (const char* name : {"Scal", "Acc"})
        EXPECT_TRUE(mainWindow->item(name)->isVisible()) << name;
    for (const char* name : {"Accor", "GestioneMus", "grafici"})
        EXPECT_TRUE(finder()->menu(name)->menuAction()->isVisible()) << name;
    EXPECT_EQ(workbench->loadToolbar(ToolbarOf::Finder), nullptr);
    EXPECT_EQ(workbench->mainToolbar(), nullptr);
}

TEST_F(FinderTest, WithTheToolbarsTheMainWindowsMenusLeaveTheMenuBarTheFindersStay) {
    // The counterpart of the test above: with toolbars on, these same main window menus must be
    // hidden.
    for (const char* name : {"varie", "FinestraDiAnalisi"})
        EXPECT_FALSE(mainWindow->menu(name)->menuAction()->isVisible()) << name;
    EXPECT_FALSE(mainWindow->item("Acc")->isVisible());
    // The finder's toolbar reaches a few of these menus' commands: every one
    // of them stays on the menu bar.
    finder();
    ASSERT_NE(workbench->loadToolbar(ToolbarOf::Finder), nullptr);
    // An action can be visible without being on the bar, so each menu must also be listed there,
    // exactly once.
    std::vector<QAction*> bar = finder()->menuBarActions();
    for (const char* name : {"Accor", "GestioneMus", "grafici"}) {
        QAction* shown = finder()->menu(name)->menuAction();
        EXPECT_TRUE(std::ranges::count(bar, shown) == 1 && shown->isVisible()) << name;
    }
}

}  // namespace
}  // namespace velmo::testing
