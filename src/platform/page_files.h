// Where a page drawn through the drawing target can go besides the preview:
// a printer (a system printer, or a PDF file when none is installed) and
// files (PDF with every page; BMP, PNG and SVG with one).
#pragma once

#include <QImage>
#include <QSize>
#include <functional>
#include <memory>
#include <string>

class QPagedPaintDevice;
class QPaintDevice;
class QPrinter;
class QWidget;

namespace velmo {

class DrawingTarget;
class ModalRunner;
class Prompts;

enum class PageFileFormat { Bmp, Png, Svg, Pdf };

// By the name's extension, in any letter case; any other name is a bitmap.
PageFileFormat PageFileFormatOf(const std::string& fileName);

// Draws page `page` of width x height twips on a target the caller opened.
using PageDrawing =
    std::function<void(DrawingTarget& target, int page, double width, double height)>;

// How the pages of a printout are sized: the printable width times `zoom`
// wide and `proportion` times that tall, centred on the printable area.
struct PrintLayout {
    int pageCount = 1;
    double zoom = 1;
    double proportion = 1.41;
};

// The printable area of a printer in twips.
QSizeF PrintableTwips(const QPaintDevice& printer);

// Prints every page through the printer path. False when the printer cannot
// be opened (the target has said so).
bool PrintPages(DrawingTarget& target, QPagedPaintDevice& printer, const PrintLayout& layout,
                const PageDrawing& draw);

// The files: each returns the empty text on success, else a message naming
// the file. The file is replaced whole or left as it was.
std::string WritePdfPages(const std::string& path, const PrintLayout& layout,
                          const PageDrawing& draw);
// One page as the preview draws it, on an SVG picture of `pixels`.
std::string WriteSvgPage(const std::string& path, QSize pixels, int page, double width,
                         double height, const PageDrawing& draw);
// The preview's picture as a BMP or PNG file (by its name).
std::string WritePicture(const QImage& picture, const std::string& path);

// Where to print, chosen by the user: a printer through the system's print
// dialog when one is installed; with none, a PDF file asked for through the
// prompts. Both empty when cancelled. The print dialog runs through `modal`.
struct PrintChoice {
    std::unique_ptr<QPrinter> printer;
    std::string pdfPath;
    bool cancelled() const { return !printer && pdfPath.empty(); }
};
PrintChoice ChoosePrinter(Prompts& prompts, ModalRunner& modal, QWidget* parent,
                          const std::string& proposedPdfName);

}  // namespace velmo
