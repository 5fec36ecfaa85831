// The one drawing target of diagrams and tablatures: a drawing is made once,
// in page units (twips), and lands either on a preview picture, scaled to fit
// it with the page's proportions kept, or on a printer (a system printer, a
// PDF file), unscaled and centred on the printable area.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QSize>
#include <string>
#include <vector>

#include "core/picture_shape.h"

class QPaintDevice;
class QPagedPaintDevice;

namespace velmo {

class Prompts;

inline constexpr const char* kPrintFailedMessage = "Stampa Impossibile, controllare i dispositivi!";
inline constexpr const char* kDiagramFontName = "Times New Roman";

// A preview picture resized to a page's proportions: the zoom (picture units
// per page unit) and the picture's new size in pixels.
struct PreviewFit {
    double zoom = 0;
    QSize size;
};
// The picture keeps the direction in which the page fits it tighter and is
// cut down in the other.
PreviewFit FitPreview(QSize picturePixels, double pageWidth, double pageHeight);

// How far a page is shifted so that its centre lands on the centre of the
// printable area (both in twips): positive when the page is larger.
QPointF PrinterMargins(QSizeF printableTwips, double pageWidth, double pageHeight);

class DrawingTarget {
public:
    // `prompts` shows the message when a printer cannot be opened (none: silent).
    explicit DrawingTarget(Prompts* prompts = nullptr) : prompts_(prompts) {}
    ~DrawingTarget();

    // Opens a drawing of pageWidth x pageHeight twips. On the printer the
    // device must be a QPagedPaintDevice; on the preview any device whose
    // size already has the page's proportions (see FitPreview) is cleared
    // white and the page is mapped onto it. False, with aborted() set, when
    // the device cannot be drawn on.
    bool BeginDrawing(QPaintDevice& device, bool toPrinter, double pageWidth, double pageHeight);
    void EndDrawing();
    // The printer's next page.
    void newPage();

    void SetX(double x) { x_ = x; }
    void SetY(double y) { y_ = y; }
    void SetFontName(const std::string& name);
    void SetFontSize(double points);
    void SetTextEmphasis(bool on);
    // Writes the text with its top-left corner at the current position.
    void DrawText(const std::string& text);
    double TextWidth(const std::string& text) const;
    double TextHeight(const std::string& text) const;
    void DrawColorBox(double x1, double y1, double x2, double y2, int colour);
    void DrawColorLine(double x1, double y1, double x2, double y2, int colour);
    // The box filled, and the ellipse inside the box filled (a disc) or outlined (a ring).
    void drawFilledBox(double x1, double y1, double x2, double y2, int colour);
    void drawDisc(double x1, double y1, double x2, double y2, int colour);
    void drawRing(double x1, double y1, double x2, double y2, int colour);
    // The colour DrawText writes in (black when a drawing begins).
    void setTextColour(int colour) { textColour_ = colour; }

    // An engine's shapes drawn through the operations above.
    void drawShapes(const std::vector<PictureShape>& shapes);
    // Text extents in page units with the diagram font, for the engines.
    TextMetrics metrics() const;

    bool aborted() const { return aborted_; }
    bool toPrinter() const { return toPrinter_; }
    double zoom() const { return zoom_; }
    QPointF margins() const { return margins_; }
    // The font size the device gets: on the preview, the size times the zoom.
    double deviceFontSize() const;
    // Page units to device pixels, margins included.
    QTransform pageTransform() const;

private:
    QFont pageFont(double points, bool bold) const;
    void applyFont();

    Prompts* prompts_;
    QPainter painter_;
    QPagedPaintDevice* pages_ = nullptr;
    bool toPrinter_ = false;
    bool aborted_ = false;
    double zoom_ = 1;
    QPointF margins_;
    double x_ = 0, y_ = 0;
    std::string fontName_ = kDiagramFontName;
    double fontSize_ = 10;
    bool emphasis_ = false;
    int textColour_ = 0;
};

}  // namespace velmo
