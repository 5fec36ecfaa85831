/*
 * Follows the finder's results to a drawn page: through the options dialog into the diagram
 * window, with its paging, zoom, saving and printing. Modal windows hold up the code that opens
 * them, so a test first queues a handler for each expected window with modal.then and only then
 * triggers the menu item. What the dialog changes is read back from the finder's menu items and
 * diagramSource(). Pictures are mostly judged by counting coloured pixels instead of comparing
 * whole images, so small shifts in the drawing do not break the tests.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QPrinterInfo>
#include <QTest>

#include "finder_fixture.h"
#include "platform/control_properties.h"
#include "windows/finder/scale_options_dialog.h"
#include "windows/pages/diagram_window.h"
#include "windows/pages/graphics_options_dialog.h"

namespace velmo::testing {
namespace {

class DiagramWindowTest : public FinderTest {
protected:
    // The finder's results of the C major seventh chord.
    void searchCMajorSeventh() {
        // The formula lists semitone steps: 0, 4, 3, 4 add up to 0, 4, 7, 11, which from C are C,
        // E, G and B.
        analyse("maj7", "0434");
        searchWithOptions();
        // More than 20 results give at least three pages of ten, enough for the paging test. A
        // failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_GT(finder()->lists.temporaryArchive.size(), 20u);
    }

    // DisegnaGrafici: the options dialog after `edit`, closed with OK, then
    // the diagram window handed to `look`.
    void drawDiagrams(const std::function<void(GraphicsOptionsDialog&)>& edit,
                      const std::function<void(DiagramWindow&)>& look) {
        // The handlers run later, inside trigger(), so they hold copies of `edit` and `look`. A
        // cast to a reference throws if a window of another type opens.
        modal.then([edit](QWidget& window) {
            auto& dialog = dynamic_cast<GraphicsOptionsDialog&>(window);
            // An empty std::function throws when called; passing {} therefore means accepting the
            // dialog as it opened.
            if (edit)
                edit(dialog);
            dialog.Command1->click();
        });
        modal.then([look](QWidget& window) { look(dynamic_cast<DiagramWindow&>(window)); });
        finder()->item("DisegnaGrafici")->trigger();
        // Proves that both windows opened. Without it the checks inside `look` could be skipped
        // and the test would still pass.
        EXPECT_TRUE(modal.scriptUsedUp());
    }

    // The label style the finder's menu has checked, by item name.
    std::vector<std::string> checkedStyles() {
        // All checked names are collected, not just the first, so two styles on at once would fail
        // the comparison.
        std::vector<std::string> on;
        for (const char* name : {"DisegnaNumeroTasti", "DisegnaNote", "DisegnaPallini",
                                 "DisegnaDiteggiatura", "DisegnaGradi"}) {
            if (finder()->item(name)->isChecked())
                on.push_back(name);
        }
        return on;
    }

    // Pixels of every other row that are light red (the strings) or dark
    // (frets and labels).
    static int countPixels(const QImage& image, bool red) {
        int count = 0;
        // Skipping every second row halves the work; the thresholds in the tests apply to these
        // halved counts.
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); ++x) {
                QColor c = image.pixelColor(x, y);
                // White fails both tests because its green and blue are high, and mid greys such
                // as the blurred edges of lines fail both too. A pixel that passes adds 1, as true
                // converts to 1.
                count += red ? c.red() > 200 && c.green() < 150 && c.blue() < 150
                             : c.red() < 80 && c.green() < 80 && c.blue() < 80;
            }
        }
        return count;
    }
};

TEST_F(DiagramWindowTest, TheDialogMirrorsTheMenuAndOkCopiesItBack) {
    searchCMajorSeventh();
    drawDiagrams(
        [](GraphicsOptionsDialog& dialog) {
            EXPECT_TRUE(dialog.Check1->isChecked());
            EXPECT_EQ(dialog.Text1->text(), "417");
            EXPECT_TRUE(dialog.Option1[4]->isChecked()) << "DisegnaGradi, as at load";
            EXPECT_TRUE(dialog.Option1[3]->isEnabled()) << "the finger numbers can be chosen";
            EXPECT_EQ(Tag(dialog.Option1[3]), "Disegna la diteggiatura.");
            dialog.Option1[3]->setChecked(true);
            // Check1 stands for TuttoSchermo: cleared here, it must leave the diagram window
            // unmaximized and the menu item unchecked.
            dialog.Check1->setChecked(false);
            dialog.Text1->setText("10");
        },
        [](DiagramWindow& window) { EXPECT_FALSE(window.isMaximized()); });
    EXPECT_EQ(checkedStyles(), std::vector<std::string>{"DisegnaDiteggiatura"});
    EXPECT_FALSE(finder()->item("TuttoSchermo")->isChecked());
    EXPECT_EQ(finder()->diagramSource().settings.PerPage, 10);
    EXPECT_TRUE(finder()->settings.DisegnaDiteggiatura) << "the text diagrams follow";

    // Opened again and accepted untouched, the dialog must have taken its state from the menu; had
    // it started from defaults, OK would overwrite the style just chosen.
    drawDiagrams({}, [](DiagramWindow&) {});
    EXPECT_EQ(checkedStyles(), std::vector<std::string>{"DisegnaDiteggiatura"}) << "OK keeps it";
}

TEST_F(DiagramWindowTest, TheChartStyleIsChosenInTheDialogAndDrawnInBlack) {
    searchCMajorSeventh();
    drawDiagrams(
        [](GraphicsOptionsDialog& dialog) {
            EXPECT_FALSE(dialog.Check2->isChecked()) << "the classic style by default";
            dialog.Check2->setChecked(true);
        },
        [](DiagramWindow& window) {
            const QImage& page = window.Picture1->image();
            EXPECT_EQ(countPixels(page, true), 0) << "no light red strings";
            EXPECT_GT(countPixels(page, false), 2000) << "black strings, nuts and dots";
        });
    EXPECT_TRUE(finder()->item("DisegnaSchema")->isChecked());
    EXPECT_EQ(finder()->diagramSource().settings.diagramStyle, DiagramStyle::Chart);
    EXPECT_EQ(checkedStyles(), std::vector<std::string>{"DisegnaGradi"}) << "labels kept";
    // The menu item alone switches back to the classic style, with no dialog in between.
    finder()->item("DisegnaSchema")->trigger();
    EXPECT_EQ(finder()->diagramSource().settings.diagramStyle, DiagramStyle::Classic);
}

TEST_F(DiagramWindowTest, CancelKeepsTheMenuAndDrawsNothing) {
    searchCMajorSeventh();
    // One handler only, as Cancel must end the command before a diagram window opens. Both edits
    // made here have to be lost.
    modal.then([](QWidget& window) {
        auto& dialog = dynamic_cast<GraphicsOptionsDialog&>(window);
        dialog.Option1[0]->setChecked(true);
        dialog.Text1->setText("3");
        dialog.Command3->click();
    });
    finder()->item("DisegnaGrafici")->trigger();
    EXPECT_EQ(modal.runs(), 2) << "the search options and this dialog, no diagram window";
    EXPECT_EQ(checkedStyles(), std::vector<std::string>{"DisegnaGradi"});
    EXPECT_EQ(finder()->diagramSource().settings.PerPage, 417);
    EXPECT_TRUE(workbench->state().drawAll) << "set before the dialog";
}

TEST_F(DiagramWindowTest, TheRightButtonOnThePictureTakesTheDialogEvenCancelled) {
    modal.then([](QWidget& window) {
        auto& dialog = dynamic_cast<GraphicsOptionsDialog&>(window);
        dialog.Option1[1]->setChecked(true);
        dialog.Text1->setText("many");
        dialog.Command3->click();
    });
    // This path opens the same dialog but keeps its edits even when it is cancelled, unlike the
    // menu command. It also leaves drawAll false, where the menu command sets it to true before
    // the dialog.
    QTest::mouseClick(finder()->Picture2, Qt::RightButton);
    EXPECT_TRUE(modal.scriptUsedUp());
    EXPECT_EQ(checkedStyles(), std::vector<std::string>{"DisegnaNote"});
    EXPECT_EQ(finder()->diagramSource().settings.PerPage, 1)
        << "not a number: a page holds at least one position";
    EXPECT_FALSE(workbench->state().drawAll);
}

TEST_F(DiagramWindowTest, APageOfDiagramsPagesAndZoom) {
    searchCMajorSeventh();
    int found = int(finder()->lists.temporaryArchive.size());
    drawDiagrams([](GraphicsOptionsDialog& dialog) { dialog.Text1->setText("10"); },
                 [&](DiagramWindow& window) {
                     EXPECT_TRUE(window.isMaximized()) << "TuttoSchermo";
                     EXPECT_EQ(window.windowTitle(), "Grafici e intavolature");
                     const QImage& page = window.Picture1->image();
                     EXPECT_EQ(page.width(), 800) << "the offscreen screen's width";
                     EXPECT_EQ(page.height(), 1120) << "cut down to the page's proportion";
                     EXPECT_GT(countPixels(page, true), 500) << "strings in light red";
                     EXPECT_GT(countPixels(page, false), 500) << "frets and labels in black";
                     // Division rounded up: 30 results give 29 / 10 + 1 = 3 pages and 31 give 4.
                     EXPECT_EQ(window.PageCount, (found - 1) / 10 + 1);
                     EXPECT_EQ(window.layout().count, 10) << "a page before the last holds PerPage";
                     EXPECT_TRUE(window.menu("file")->isEnabled());

                     for (int page = 1; page <= window.PageCount; ++page) {
                         window.item("ProssimaPagina")->trigger();
                         // Pages count from 0 and wrap around: with three pages the steps give 1,
                         // 2 and then 0.
                         EXPECT_EQ(window.Page, page % window.PageCount);
                     }
                     EXPECT_EQ(window.layout().first, 0) << "back to the first page";

                     prompts.type("2");
                     window.item("Zoom")->trigger();
                     EXPECT_EQ(window.Picture1->size(), QSize(1600, 2240));
                     EXPECT_TRUE(window.VScroll1->isVisible());
                     window.VScroll1->setValue(30);
                     // 30 steps of ten twips are 300 twips, and at 15 twips to a pixel (1440 to
                     // the inch, 96 pixels to the inch) the picture moves up by 20 pixels.
                     EXPECT_EQ(window.Picture1->y(), -20) << "ten twips per step";
                     // Each of these answers is ignored and the earlier factor of 2 stays.
                     for (const char* ignored : {"", "0", "abc", "50"}) {
                         prompts.type(ignored);
                         window.item("Zoom")->trigger();
                         EXPECT_EQ(window.Zoom, 2) << ignored;
                     }
                     // The factor is a whole number, so 1.4 ends up as 1 and the picture returns
                     // to its first size.
                     prompts.type("1.4");
                     window.item("Zoom")->trigger();
                     EXPECT_EQ(window.Zoom, 1);
                     EXPECT_EQ(window.Picture1->size(), QSize(800, 1120));
                 });
    EXPECT_EQ(prompts.asked().back().text, "Definisci il fattore di ingrandimento");
    EXPECT_EQ(prompts.asked().back().title, "Definisci");
}

// A page lets events run while it draws its diagrams one by one: Esc then
// ends the drawing, and the diagrams already drawn stay on the page.
TEST_F(DiagramWindowTest, EscEndsAPageBeingDrawnKeepingWhatIsDrawn) {
    searchCMajorSeventh();
    drawDiagrams({}, [&](DiagramWindow& window) {
        // The finished page is measured first, as the yardstick for the interrupted one.
        int wholePage = countPixels(window.Picture1->image(), true);
        // From here the test clock moves on by itself whenever it is read, so time passes while
        // the page is drawn without any real waiting.
        clock.tickOnEveryReading(1);
        // `answered` keeps its -1 if the callback never runs, which the ASSERT_GE below then
        // reports.
        std::int64_t due = clock.nowMs() + 20, answered = -1;
        bool busy = false;
        clock.callAfter(20, [&] {
            answered = clock.nowMs();
            // The file menu is disabled during drawing, which is how the callback sees that it ran
            // in the middle of a page.
            busy = !window.menu("file")->isEnabled();
            QTest::keyClick(window.Picture1, Qt::Key_Escape);
        });
        window.item("ProssimaPagina")->trigger();
        clock.tickOnEveryReading(0);
        ASSERT_GE(answered, due) << "no event ran while the page was drawn";
        // Bounds the delay in test-clock time: drawing has to let events run often enough for Esc
        // to be noticed soon.
        EXPECT_LT(answered - due, 150);
        EXPECT_TRUE(busy);
        EXPECT_TRUE(window.menu("file")->isEnabled());
        int drawn = countPixels(window.Picture1->image(), true);
        EXPECT_GT(drawn, 0) << "the diagrams drawn before Esc";
        EXPECT_LT(drawn, wholePage) << "the page was not finished";
    });
}

TEST_F(DiagramWindowTest, CopySaveAndPrint) {
    searchCMajorSeventh();
    drawDiagrams({}, [&](DiagramWindow& window) {
        window.item("MemorizzaInClipboard")->trigger();
        EXPECT_EQ(QGuiApplication::clipboard()->image().size(), window.Picture1->image().size());

        struct Case {
            const char* name;
            std::size_t at;
            const char* signature;
        };
        // Each format is recognised by its opening bytes. A PNG file has one byte before its
        // letters, hence the offset 1, and the capital letters of "page.PNG" check that the case
        // of the extension does not matter.
        for (Case c : {Case{"untitled.bmp", 0, "BM"}, Case{"page.PNG", 1, "PNG"},
                       Case{"page.svg", 0, "<?xml"}, Case{"pages.pdf", 0, "%PDF-"}}) {
            prompts.pickFile((folder / c.name).string());
            window.item("SalvaImmagine")->trigger();
            EXPECT_EQ(ReadBytes(folder / c.name).substr(c.at, std::strlen(c.signature)),
                      c.signature)
                << c.name;
            EXPECT_EQ(prompts.messages().back(), "File salvato in: " + (folder / c.name).string())
                << "the user is told where it went";
        }
        const ScriptedPrompts::Asked& asked = prompts.asked()[prompts.asked().size() - 2];
        EXPECT_EQ(asked.kind, ScriptedPrompts::Asked::File);
        // Saving under other names before has not changed the name the dialog offers.
        EXPECT_EQ(asked.defaultValue, "untitled.bmp");
        EXPECT_EQ(asked.folder, "") << "the user's own folders";
        prompts.clear();

        prompts.pickFile((folder / "no/such/folder/x.bmp").string());
        // A copy, not a reference, so that a later change to the window's picture could not alter
        // it as well.
        QImage before = window.Picture1->image();
        window.item("SalvaImmagine")->trigger();
        ASSERT_EQ(prompts.messages().size(), 1u);
        EXPECT_NE(prompts.messages()[0].find("x.bmp"), std::string::npos);
        EXPECT_EQ(window.Picture1->image(), before) << "the window unchanged";

        // An empty name stands for a cancelled file dialog; the message count stays at the 1 left
        // by the failed save.
        prompts.pickFile("");
        window.item("SalvaImmagine")->trigger();
        EXPECT_EQ(prompts.messages().size(), 1u) << "a cancelled dialog does nothing";
    });
}

TEST_F(DiagramWindowTest, PrintingWithNoPrinterWritesAPdf) {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed: the system's print dialog runs";
    searchCMajorSeventh();
    drawDiagrams({}, [&](DiagramWindow& window) {
        prompts.type("3");
        window.item("ZoomStampa")->trigger();
        EXPECT_EQ(window.PrintZoom, 3);
        // Out of range: the message states the limits and the earlier 3 survives. The zoom is then
        // set back to 1 before printing.
        prompts.type("-1");
        window.item("ZoomStampa")->trigger();
        EXPECT_EQ(window.PrintZoom, 3) << "refused: a zoom of 1 to 10";
        EXPECT_EQ(prompts.messages(), std::vector<std::string>{"Zoom: un numero da 1 a 10."});
        prompts.clear();
        prompts.type("1");
        window.item("ZoomStampa")->trigger();

        // Cancelling comes first, while no file exists yet; after a real print the check for a
        // missing file would mean nothing.
        prompts.pickFile("");
        window.item("Stampa")->trigger();
        EXPECT_FALSE(std::filesystem::exists(folder / "printed.pdf")) << "cancelled";
        // Picked without an extension, yet the file is written, and reported to the user, as
        // printed.pdf.
        prompts.pickFile((folder / "printed").string());
        window.item("Stampa")->trigger();
        EXPECT_EQ(window.windowTitle(), "Grafici e intavolature");
    });
    std::string pdf = ReadBytes(folder / "printed.pdf");
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    // The page tree of a PDF gives the number of pages under /Count.
    EXPECT_NE(pdf.find("/Count 1"), std::string::npos) << "the current page";
    EXPECT_EQ(prompts.messages(),
              std::vector<std::string>{"File salvato in: " + (folder / "printed.pdf").string()});
}

TEST_F(DiagramWindowTest, NoPositionsNoWindow) {
    // No second handler is queued: with an empty archive, OK must lead to a message instead of a
    // diagram window.
    modal.then(
        [](QWidget& window) { dynamic_cast<GraphicsOptionsDialog&>(window).Command1->click(); });
    finder()->item("DisegnaGrafici")->trigger();
    EXPECT_EQ(modal.runs(), 1);
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{kNoPositionsMessage});

    // Without DisegnaGrafici the window has nothing to draw.
    finder()->lists.temporaryArchive = {"C              [X 3 2 0 1 0]"};
    modal.then([&](QWidget& window) {
        auto& diagramWindow = dynamic_cast<DiagramWindow&>(window);
        EXPECT_EQ(diagramWindow.layout().count, 0);
        EXPECT_EQ(countPixels(diagramWindow.Picture1->image(), true), 0);
    });
    // The menu command would set this to true, so the window is run directly. The archive does
    // hold an entry, which shows that the flag alone keeps the page empty.
    workbench->state().drawAll = false;
    workbench->runDiagramWindow();
}

TEST_F(DiagramWindowTest, NeckChartsOfScaleEntries) {
    // A scale entry, a chord entry and a malformed one. In the first, colons separate the six
    // strings, and with NotesPerString at 3 each group is three two-digit frets: 081012 reads as
    // 08, 10, 12.
    finder()->lists.temporaryArchive = {"C major        081012:081012:091012:091012:101213:101213:",
                                        "C              [X 3 2 0 1 0]", "Broken         08x012:"};
    finder()->settings.NotesPerString = 3;
    drawDiagrams({}, [&](DiagramWindow& window) {
        EXPECT_EQ(window.layout().count, 3) << "every entry has its cell";
        EXPECT_GT(countPixels(window.Picture1->image(), true), 100);
    });
}

TEST_F(DiagramWindowTest, NeckChartsOfAScaleSearch) {
    // The steps 0, 2, 2, 1, 2, 2, 2 add up to 0, 2, 4, 5, 7, 9, 11, the major scale.
    analyse("Ionico", "0221222");
    modal.then(
        [](QWidget& window) { dynamic_cast<ScaleOptionsDialog&>(window).Command4->click(); });
    finder()->item("CalcolaScale")->trigger();
    std::size_t found = finder()->lists.temporaryArchive.size();
    ASSERT_GT(found, 0u);
    drawDiagrams({}, [&](DiagramWindow& window) {
        // The dialog is accepted as it opens, so the page size is the default 417 rather than ten.
        EXPECT_EQ(window.layout().count, int(found)) << "every position on one page";
        EXPECT_GT(countPixels(window.Picture1->image(), true), 100);
    });
}

TEST_F(DiagramWindowTest, FingerNumbersInThePictureAndTheTextDiagrams) {
    finder()->item("DisegnaDiteggiatura")->trigger();
    EXPECT_EQ(checkedStyles(), std::vector<std::string>{"DisegnaDiteggiatura"});
    finder()->drawEntry("G              [3 2 0 0 0 3]");
    std::vector<std::string> labels;
    for (const PictureShape& shape : finder()->Picture2->picture().shapes) {
        // Keeps only centred text, so lines, dots and any other lettering stay out of the
        // comparison.
        if (shape.kind == PictureShape::Kind::Text && shape.centred)
            labels.push_back(shape.text);
    }
    // For the frets 3 2 0 0 0 3 the second finger takes the lowest string, the first finger the
    // next and the third finger the highest; open strings show "o".
    EXPECT_EQ(labels, (std::vector<std::string>{"2", "1", "o", "o", "o", "3"})) << "lowest first";

    analyse("maj", "043");
    searchWithOptions();
    EXPECT_NE(text1().find("o -|-|-|-|\n |-|1 -|-|\n"), std::string::npos)
        << text1().substr(0, 400);
    // Choosing another label style must switch the finger numbers off, since only one style holds
    // at a time.
    finder()->item("DisegnaGradi")->trigger();
    EXPECT_FALSE(finder()->settings.DisegnaDiteggiatura);
}

}  // namespace
}  // namespace velmo::testing
