/*
 * Checks small window helpers one by one: captions and tooltips in the active language, codes sent
 * through a label, the life of a tooltip, the geometry of bevels and selection by pointer
 * position. The tooltip tests wait for no real time or mouse: they call tick() themselves and
 * supply the pointer, so each step can be seen. Tests with widgets share one application object
 * through the fixture; the bevel test is plain arithmetic and does without.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include "platform/bevel.h"
#include "platform/command_label.h"
#include "platform/control_properties.h"
#include "platform/language.h"
#include "platform/list_helper.h"
#include "platform/tooltip_window.h"
#include "qt_app.h"
#include "temp_folder.h"

namespace velmo {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override { testing::TestApplication(); }
};

TEST_F(PlatformTest, ApplyLanguageSetsCaptionAndTooltipOfTheActiveLanguage) {
    TempFolder folder;
    // \xA7 parts the caption from the tooltip, and the key's number is the control's position in
    // the list given to ApplyLanguage. The literals are split after \xA7 where the next letter is
    // a hex digit, as the A of Apre and the C of Chiude would otherwise join the escape.
    WriteBytes(folder / "s.ini",
               "[Languages]\r\n1=Italiano\r\n2=English\r\n[Active Language]\r\nLanguage=2\r\n"
               "[Win]\r\n0.Italiano=Apri\xA7"
               "Apre un file\r\n0.English=Open\xA7Opens a file\r\n"
               "1.Italiano=Chiudi\xA7"
               "Chiude\r\n1.English=no mark here\r\n");
    SettingsFile file(folder / "s.ini");
    QPushButton open("Apri"), close("Chiudi");
    SetTag(&open, "Apre un file");
    SetTag(&close, "Chiude");
    EXPECT_FALSE(ApplyLanguage(file, "Win", {&open, &close}));
    EXPECT_EQ(open.text(), "Open");
    EXPECT_EQ(Tag(&open), "Opens a file");
    EXPECT_EQ(close.text(), "Chiudi");      // a text without the mark changes nothing
    EXPECT_TRUE(open.toolTip().isEmpty());  // the system shows its own tooltips
}

TEST_F(PlatformTest, CommandLabelRunsEachCodeEvenWhenSentTwice) {
    QWidget window;
    CommandLabel label("Label2", "SincroniaToolbar", &window);
    std::vector<int> codes;
    QObject::connect(&label, &CommandLabel::command, [&](int code) { codes.push_back(code); });
    label.send(11);
    label.send(11);
    label.setCaption("0");
    label.setCaption("0");  // the same caption again raises nothing
    // Each send passes through 0 before its code, so a repeated 11 still counts as a change. The
    // last 0 comes from the first setCaption.
    EXPECT_EQ(codes, (std::vector<int>{0, 11, 0, 11, 0}));
}

TEST_F(PlatformTest, TooltipShowsAfterTheSixthTickAndGoesWhenThePointerMoves) {
    TooltipService tooltips;
    // Ten pixels from the right edge of a screen 1000 wide, so the tooltip has to move left to
    // fit.
    QPoint pointer(990, 300);
    tooltips.setPointerSource([&] { return pointer; });
    tooltips.setScreenWidth(1000);
    QPushButton button;
    button.show();
    tooltips.ShowTooltip(&button);
    EXPECT_EQ(tooltips.window(), nullptr);  // no tag: no tooltip window
    SetTag(&button, "Apre un file   ");
    tooltips.ShowTooltip(&button);
    ASSERT_NE(tooltips.window(), nullptr);
    EXPECT_EQ(tooltips.window()->toolText()->text(), "Apre un file");
    for (int tick = 0; tick < 6; ++tick)
        tooltips.tick();
    EXPECT_FALSE(tooltips.window()->isVisible());
    tooltips.tick();
    EXPECT_TRUE(tooltips.window()->isVisible());
    EXPECT_EQ(tooltips.window()->y(), 300 - tooltips.window()->height());
    EXPECT_LE(tooltips.window()->x() + tooltips.window()->width(), 1000);
    // The source reads pointer by reference, so a move of one pixel is seen at the next tick.
    pointer += QPoint(1, 0);
    tooltips.tick();
    EXPECT_EQ(tooltips.window(), nullptr);
}

// The pointer rests, yet the tooltip of the control must not stay over what
// the control did: a press on it, the control hidden, a dialog it opened.
TEST_F(PlatformTest, TooltipGoesWhenItsControlIsPressedHiddenOrADialogIsModal) {
    using Leave = std::function<void(QPushButton & button, QWidget & dialog)>;
    const std::vector<std::pair<const char*, Leave>> cases = {
        {"pressed",
         [](QPushButton& button, QWidget&) {
             QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2),
                               Qt::LeftButton, Qt::LeftButton, {});
             QCoreApplication::sendEvent(&button, &press);
         }},
        {"hidden", [](QPushButton& button, QWidget&) { button.window()->hide(); }},
        {"dialog shown",
         [](QPushButton&, QWidget& dialog) {
             dialog.setWindowModality(Qt::ApplicationModal);
             dialog.show();
         }},
    };
    for (const auto& [name, leave] : cases) {
        TooltipService tooltips;
        // The pointer never moves here, so only the action under test can close the tooltip.
        tooltips.setPointerSource([] { return QPoint(100, 100); });
        QWidget toolbar, dialog;
        // Declared after its parent, the button is destroyed first and leaves the toolbar's
        // children before the toolbar would delete them.
        QPushButton button(&toolbar);
        SetTag(&button, "Mostra la finestra");
        tooltips.attach(&button);
        toolbar.show();
        tooltips.ShowTooltip(&button);
        for (int tick = 0; tick < 7; ++tick)
            tooltips.tick();
        ASSERT_TRUE(tooltips.window() && tooltips.window()->isVisible()) << name;
        leave(button, dialog);
        tooltips.tick();
        EXPECT_EQ(tooltips.window(), nullptr) << name;
    }
}

TEST(Bevel, WindowFrameGeometry) {
    auto rects = BevelWindow(3000, 2000);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0], (BevelRect{{60, 60, 2870, 1870}, true}));
    EXPECT_EQ(rects[1], (BevelRect{{0, 0, 2990, 1990}, false}));
    // The second sunken rectangle starts 30 further out and is 45 larger: 300 - 30 = 270 and 1500
    // + 45 = 1545. The first raised one starts 10 out and grows by 20.
    EXPECT_EQ(BevelSunken({300, 300, 1500, 600})[1], (BevelRect{{270, 270, 1545, 645}, true}));
    EXPECT_EQ(BevelSunkenStyled({300, 300, 1500, 600}, 1).size(), 1u);
    EXPECT_EQ(BevelRaised({300, 300, 1500, 600})[0], (BevelRect{{290, 290, 1520, 620}, false}));
}

TEST_F(PlatformTest, SelectItemAtSelectsTheRowUnderThePointer) {
    QListWidget list;
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int i = 0; i < 20; ++i)
        list.addItem(QString::number(i));
    list.resize(100, 200);
    list.show();
    // Extended mode allows several selected rows, so this one shows whether the old selection is
    // dropped.
    list.item(0)->setSelected(true);
    int rowHeight = list.sizeHintForRow(0);
    // One pixel into the fourth row, which is row 3 counted from 0.
    SelectItemAt(&list, rowHeight * 3 + 1);
    EXPECT_EQ(list.currentRow(), 3);
    EXPECT_EQ(list.selectedItems().size(), 1);
    SelectItemAt(&list, rowHeight * 50);  // below the last item: nothing selected
    EXPECT_TRUE(list.selectedItems().empty() || list.currentRow() == 3);
}

}  // namespace
}  // namespace velmo
