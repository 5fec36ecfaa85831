/*
 * Sends pages drawn by a callback to a printer, a PDF or an SVG, and saves finished pictures as
 * bitmaps. Printers and PDFs share one routine, which sizes the page from the device's printable
 * area, opens the target, draws the pages and closes it. File output is first built completely in
 * a memory buffer, and the destination is replaced only after that has succeeded. A separate step
 * lets the user choose between a printer and a PDF path.
 */
#include "platform/page_files.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSvgGenerator>
#include <filesystem>

#include "base/file_io.h"
#include "base/text.h"
#include "platform/drawing_target.h"
#include "platform/modal_runner.h"
#include "platform/prompts.h"

namespace velmo {
namespace {

constexpr double kTwipsPerInch = 1440;
constexpr int kPdfResolution = 600;
constexpr double kPdfMarginMm = 12;
constexpr const char* kPdfTitle = "Velmo Guitar Software III";
constexpr const char* kNoPrinterTitle = "Nessuna stampante: salva in un file PDF";

// The result keeps its leading dot and is empty for a name without an extension.
std::string Extension(const std::string& fileName) {
    return ToLowerAscii(std::filesystem::path(fileName).extension().string());
}

std::string Replace(const std::string& path, const QByteArray& bytes) {
    return ReplaceFileContents(path, std::string_view(bytes.constData(), std::size_t(bytes.size())))
        .message;
}

}  // namespace

PageFileFormat PageFileFormatOf(const std::string& fileName) {
    std::string extension = Extension(fileName);
    if (extension == ".png")
        return PageFileFormat::Png;
    if (extension == ".svg")
        return PageFileFormat::Svg;
    if (extension == ".pdf")
        return PageFileFormat::Pdf;
    return PageFileFormat::Bmp;
}

// Converts device pixels to twips through the resolution of each axis: 4800 pixels at 600 dots per
// inch are 8 inches, or 11520 twips.
QSizeF PrintableTwips(const QPaintDevice& printer) {
    return {printer.width() * kTwipsPerInch / printer.logicalDpiX(),
            printer.height() * kTwipsPerInch / printer.logicalDpiY()};
}

bool PrintPages(DrawingTarget& target, QPagedPaintDevice& printer, const PrintLayout& layout,
                const PageDrawing& draw) {
    // The height follows from the width alone, not from the printable height: 11520 twips at zoom
    // 0.5 and proportion 1.41 give a page of 5760 by 8121.6.
    double width = PrintableTwips(printer).width() * layout.zoom;
    double height = width * layout.proportion;
    if (!target.BeginDrawing(printer, true, width, height))
        return false;
    for (int page = 0; page < layout.pageCount; ++page) {
        // Opening the drawing already provides the first page, so a break is needed only before
        // the later ones.
        if (page > 0)
            target.newPage();
        draw(target, page, width, height);
    }
    target.EndDrawing();
    return true;
}

std::string WritePdfPages(const std::string& path, const PrintLayout& layout,
                          const PageDrawing& draw) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setTitle(kPdfTitle);
        // The layout has to be set before printing starts, because the page size is computed from
        // the writer's printable area.
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                        QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm),
                        QPageLayout::Millimeter));
        // Declared after the writer so that it is destroyed first, while the device it paints on
        // still exists. Both are gone before the buffer is read.
        DrawingTarget target;
        if (!PrintPages(target, writer, layout, draw))
            return CannotWriteMessage(path);
    }
    return Replace(path, buffer.data());
}

std::string WriteSvgPage(const std::string& path, QSize pixels, int page, double width,
                         double height, const PageDrawing& draw) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(pixels);
        // With the view box equal to the picture size, one drawing unit is one pixel.
        svg.setViewBox(QRect(QPoint(0, 0), pixels));
        svg.setTitle(kPdfTitle);
        DrawingTarget target;
        if (!target.BeginDrawing(svg, false, width, height))
            return CannotWriteMessage(path);
        draw(target, page, width, height);
        target.EndDrawing();
    }
    return Replace(path, buffer.data());
}

std::string WritePicture(const QImage& picture, const std::string& path) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Only a .png name selects PNG; any other name gives BMP data.
    const char* format = PageFileFormatOf(path) == PageFileFormat::Png ? "PNG" : "BMP";
    if (!picture.save(&buffer, format))
        return CannotWriteMessage(path);
    return Replace(path, buffer.data());
}

PrintChoice ChoosePrinter(Prompts& prompts, ModalRunner& modal, QWidget* parent,
                          const std::string& proposedPdfName) {
    PrintChoice choice;
    if (!QPrinterInfo::availablePrinters().isEmpty()) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The dialog works on the printer through a plain pointer, so the printer is created first
        // and outlives it.
        QPrintDialog dialog(printer.get(), parent);
        modal.run(dialog);
        // Ownership moves to the choice only on acceptance. A cancelled dialog returns an empty
        // choice and does not go on to ask for a PDF.
        if (dialog.result() == QDialog::Accepted)
            choice.printer = std::move(printer);
        return choice;
    }
    FileRequest request;
    request.mode = FileDialogMode::Save;
    request.title = kNoPrinterTitle;
    request.pattern = "*.pdf";
    request.fileName = proposedPdfName;
    choice.pdfPath = prompts.chooseFile(request);
    // An empty path means cancelled and must stay empty, or ".pdf" alone would count as a choice.
    // "song" becomes "song.pdf", while a name that already has an extension is kept.
    if (!choice.pdfPath.empty() && std::filesystem::path(choice.pdfPath).extension().empty())
        choice.pdfPath += ".pdf";
    return choice;
}

}  // namespace velmo
