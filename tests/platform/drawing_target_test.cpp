/*
 * Checks how a page measured in twips lands on printers, preview images and page files. A typical
 * drawing test binds a target to a device with BeginDrawing, whose flag tells printing from
 * preview, then draws, reads the measured values and calls EndDrawing before it looks at pixels.
 * The fixture makes the application object first, since fonts need it. Prompts are scripted, so no
 * dialog waits for an answer.
 */
#include "platform/drawing_target.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QBuffer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPdfWriter>
#include <QPrinterInfo>

#include "platform/page_files.h"
#include "qt_app.h"
#include "support/scripted_modal_runner.h"
#include "support/scripted_prompts.h"
#include "temp_folder.h"

namespace velmo {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// The page is 12000 x 16800 units. At zoom 1 a pixel covers 15 of them, which makes the preview
// 800 x 1120 pixels.
constexpr double kPageW = 12000, kPageH = kPageW * 1.4;

class DrawingTargetTest : public ::testing::Test {
protected:
    void SetUp() override { testing::TestApplication(); }
};

// The rows of an image that hold any dark pixel.
int InkHeight(const QImage& image) {
    // Both stay -1 on an image without ink, which gives a height of 0. Otherwise both end rows
    // count: ink from row 10 to row 12 is 3 high.
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

// The page is centred whether it is larger or smaller than the printable area. Half of the excess
// goes to each side, so 2000 twips give margins of 1000 and -3000 give -1500.
TEST_F(DrawingTargetTest, PrinterPageIsCentredOnThePrintableArea) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter printer(&buffer);
    printer.setResolution(600);
    QSizeF printable = PrintableTwips(printer);

    // The page's size beyond the printable area, in twips.
    for (double extra : {0.0, 2000.0, -3000.0}) {
        DrawingTarget target;
        double w = printable.width() + extra, h = printable.height() + extra;
        ASSERT_TRUE(target.BeginDrawing(printer, true, w, h));
        EXPECT_NEAR(target.margins().x(), extra / 2, 1e-6) << extra;
        EXPECT_NEAR(target.margins().y(), extra / 2, 1e-6) << extra;
        QPointF centre = target.pageTransform().map(QPointF(w / 2, h / 2));
        EXPECT_NEAR(centre.x(), printer.width() / 2.0, 0.5) << extra;
        EXPECT_NEAR(centre.y(), printer.height() / 2.0, 0.5) << extra;
        EXPECT_DOUBLE_EQ(target.zoom(), 1);
        target.EndDrawing();
    }
}

TEST_F(DrawingTargetTest, PreviewKeepsThePageProportions) {
    struct Case {
        QSize picture, fitted;
        double zoom;
    };
    // The side that is kept sets the zoom, at 15 units a pixel. A 2000 x 1000 picture keeps 1000
    // rows, so its width is 1000 / 1.4 = 714 and its zoom 15000 / 16800. One 500 wide gets 500 x
    // 1.4 = 700 rows and a zoom of 7500 / 12000 = 0.625.
    const Case cases[] = {
        {{2000, 1000}, {714, 1000}, 15000 / kPageH},  // wider: keeps its height
        {{500, 3000}, {500, 700}, 7500 / kPageW},     // taller: keeps its width
        {{800, 1120}, {800, 1120}, 1.0},              // the page's own size: zoom 1
    };
    for (const Case& c : cases) {
        PreviewFit fit = FitPreview(c.picture, kPageW, kPageH);
        EXPECT_EQ(fit.size, c.fitted) << c.picture.width() << "x" << c.picture.height();
        EXPECT_DOUBLE_EQ(fit.zoom, c.zoom) << c.picture.width() << "x" << c.picture.height();
    }
}

TEST_F(DrawingTargetTest, FontSizeFollowsTheZoomOnThePreview) {
    auto drawAAA = [](QSize picture, double& zoom, double& deviceSize, double& pageHeight) {
        // A new image holds undefined pixels; InkHeight relies on BeginDrawing clearing it to
        // white.
        QImage image(FitPreview(picture, kPageW, kPageH).size, QImage::Format_RGB32);
        DrawingTarget target;
        EXPECT_TRUE(target.BeginDrawing(image, false, kPageW, kPageH));
        target.SetFontSize(40);
        target.SetX(1000);
        target.SetY(1000);
        target.DrawText("AAA");
        zoom = target.zoom();
        deviceSize = target.deviceFontSize();
        pageHeight = target.TextHeight("AAA");
        target.EndDrawing();
        return InkHeight(image);
    };
    double zoom1, size1, height1, zoomHalf, sizeHalf, heightHalf;
    int ink1 = drawAAA({800, 1120}, zoom1, size1, height1);
    int inkHalf = drawAAA({400, 560}, zoomHalf, sizeHalf, heightHalf);
    EXPECT_DOUBLE_EQ(zoomHalf, 0.5);
    EXPECT_DOUBLE_EQ(size1, 40);
    EXPECT_DOUBLE_EQ(sizeHalf, 20) << "size x zoom";
    EXPECT_DOUBLE_EQ(heightHalf, height1) << "extents stay in page units";
    // Without this bound two blank images would pass the next check, since 0 is half of 0.
    EXPECT_GT(ink1, 20);
    EXPECT_NEAR(inkHalf, ink1 / 2.0, 1.5) << "the text shrinks with the page";
}

TEST_F(DrawingTargetTest, TimesNewRomanHasAMetricCompatibleFont) {
    QImage image(100, 140, QImage::Format_RGB32);
    DrawingTarget target;
    ASSERT_TRUE(target.BeginDrawing(image, false, kPageW, kPageH));
    double plain = target.TextWidth("mmm");
    target.SetTextEmphasis(true);
    EXPECT_GT(target.TextWidth("mmm"), plain) << "emphasis is bold";

    // The skip comes after the emphasis check, so that this part still runs where the font is
    // missing.
    if (!QFontDatabase::families().contains("Liberation Serif"))
        GTEST_SKIP() << "Liberation Serif is not installed (scripts/install-deps installs "
                        "fonts-liberation)";
    QFont font(kDiagramFontName);
    font.setStyleHint(QFont::Serif);
    // QFontInfo tells the family that was really matched; QFont itself would only repeat the
    // requested name.
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Serif");
}

TEST_F(DrawingTargetTest, PreviewNeedsNoPrinterAndAFailedPrinterSaysSo) {
    ScriptedPrompts prompts;
    DrawingTarget target(&prompts);
    QImage picture(200, 280, QImage::Format_RGB32);
    EXPECT_TRUE(target.BeginDrawing(picture, false, kPageW, kPageH))
        << "printers installed: " << QPrinterInfo::availablePrinters().size();
    target.DrawColorLine(0, 0, kPageW, kPageH, 12);
    target.EndDrawing();
    EXPECT_TRUE(prompts.messages().empty());
    // The line runs from corner to corner, so it crosses the middle pixel of the 200 x 280
    // picture, while (190, 10) lies well away from it.
    QColor onTheLine = picture.pixelColor(100, 140);
    EXPECT_TRUE(onTheLine.red() == 255 && onTheLine.green() < 230 && onTheLine.blue() < 230)
        << "the line in light red";
    EXPECT_EQ(picture.pixelColor(190, 10), QColor(Qt::white)) << "cleared white";

    QImage notAPrinter(10, 10, QImage::Format_RGB32);
    EXPECT_FALSE(target.BeginDrawing(notAPrinter, true, kPageW, kPageH));
    EXPECT_TRUE(target.aborted());
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{kPrintFailedMessage});
}

TEST_F(DrawingTargetTest, PageFiles) {
    TempFolder folder;
    int drawn = 0;
    PageDrawing draw = [&](DrawingTarget& target, int page, double w, double h) {
        ++drawn;
        target.DrawColorBox(w / 4, h / 4, w * 3 / 4, h * 3 / 4, 1);
        target.SetX(w / 2);
        target.SetY(h / 2);
        target.DrawText("page " + std::to_string(page + 1));
    };
    PrintLayout three{3, 1, 1.41};
    EXPECT_EQ(WritePdfPages((folder / "p.pdf").string(), three, draw), "");
    EXPECT_EQ(drawn, 3);
    std::string pdf = ReadBytes(folder / "p.pdf");
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_NE(pdf.find("/Count 3"), std::string::npos) << "three pages";

    EXPECT_EQ(WriteSvgPage((folder / "p.svg").string(), {400, 560}, 0, kPageW, kPageH, draw), "");
    EXPECT_NE(ReadBytes(folder / "p.svg").find("<svg"), std::string::npos);

    QImage picture(40, 56, QImage::Format_RGB32);
    picture.fill(Qt::white);
    EXPECT_EQ(WritePicture(picture, (folder / "p.bmp").string()), "");
    EXPECT_EQ(ReadBytes(folder / "p.bmp").substr(0, 2), "BM");
    // The extension picks the format in either case. The letters of the PNG signature follow one
    // byte that is not text, hence the offset 1.
    EXPECT_EQ(WritePicture(picture, (folder / "p.PNG").string()), "");
    EXPECT_EQ(ReadBytes(folder / "p.PNG").substr(1, 3), "PNG");

    WriteBytes(folder / "keep.pdf", "old");
    // A folder without write permission accepts no new file, though keep.pdf itself could still be
    // overwritten in place. The expected failure therefore holds only for a writer that needs a
    // new file beside the old one, which leaves the old content whole.
    std::filesystem::permissions(
        folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    std::string message = WritePdfPages((folder / "keep.pdf").string(), three, draw);
    // The permissions come back before the checks, so that the folder can be cleaned up whatever
    // they find.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    // Root ignores permission bits, so for root the write is not refused.
    if (::geteuid() != 0) {
        EXPECT_NE(message.find("keep.pdf"), std::string::npos) << message;
        EXPECT_EQ(ReadBytes(folder / "keep.pdf"), "old");
    }
    std::string missing = WritePicture(picture, (folder / "no" / "p.bmp").string());
    EXPECT_NE(missing.find("p.bmp"), std::string::npos) << missing;
}

TEST_F(DrawingTargetTest, PrintingWithNoPrinterOffersAPdfFile) {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed: the system's print dialog runs";
    ScriptedPrompts prompts;
    ScriptedModalRunner modal;
    prompts.pickFile("/tmp/out");
    // The chosen name has no extension, so .pdf is added to it, and no printer object comes with a
    // file path.
    PrintChoice choice = ChoosePrinter(prompts, modal, nullptr, "page.pdf");
    EXPECT_EQ(choice.pdfPath, "/tmp/out.pdf");
    EXPECT_FALSE(choice.printer);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].kind, ScriptedPrompts::Asked::File);
    EXPECT_EQ(prompts.asked()[0].defaultValue, "page.pdf");
    prompts.pickFile("");
    EXPECT_TRUE(ChoosePrinter(prompts, modal, nullptr, "page.pdf").cancelled());
}

}  // namespace
}  // namespace velmo
