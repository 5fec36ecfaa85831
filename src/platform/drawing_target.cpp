/*
 * Draws pages on a printer or a preview picture through one coordinate system, page twips, so the
 * drawing methods need not know which device they serve. BeginDrawing attaches the painter, sets
 * the scale for the device and resets the text state; shapes and text follow, with newPage between
 * printed pages, and EndDrawing releases the device. The font name, size and emphasis are kept as
 * members and shared by drawing and measuring, so a text's measured width matches the font it is
 * drawn in. Without an active painter the drawing methods do nothing, while measuring still works.
 */
#include "platform/drawing_target.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <algorithm>
#include <cmath>

#include "platform/palette16.h"
#include "platform/prompts.h"
#include "platform/qt_text.h"
#include "platform/twips.h"

namespace velmo {
namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerPoint = 20;
constexpr double kLineWidth = kTwipsPerPixel;  // one pixel on a preview at zoom 1

// Fonts are sized in page units, so that the page's own scale sizes them on
// every device alike.
QFont PageFont(const std::string& name, double points, bool bold) {
    QFont font(ToQt(name));
    font.setStyleHint(QFont::Serif);
    // 10 points become 200 page units. The floor of 1 is there because Qt refuses a pixel size of
    // zero or less.
    font.setPixelSize(std::max(1, int(std::lround(points * kTwipsPerPoint))));
    font.setBold(bold);
    return font;
}

}  // namespace

// The smaller ratio wins so that the whole page fits. A picture 6000 twips square and a page of
// 10000 x 15000 give 0.6 by width and 0.4 by height, so the zoom is 0.4. The limiting side keeps
// the picture's own pixel count, and only the other side is computed and rounded. Both page sizes
// must be above zero.
PreviewFit FitPreview(QSize picturePixels, double pageWidth, double pageHeight) {
    double ratioH = PixelsToTwips(picturePixels.height()) / pageHeight;
    double ratioW = PixelsToTwips(picturePixels.width()) / pageWidth;
    if (ratioH < ratioW)
        return {ratioH,
                {int(std::lround(pageWidth * ratioH / kTwipsPerPixel)), picturePixels.height()}};
    return {ratioW,
            {picturePixels.width(), int(std::lround(pageHeight * ratioW / kTwipsPerPixel))}};
}

// Splits the unprintable part evenly between opposite sides: a page 12000 wide with 11400
// printable has a margin of 300 left and right.
QPointF PrinterMargins(QSizeF printableTwips, double pageWidth, double pageHeight) {
    return {(pageWidth - printableTwips.width()) / 2, (pageHeight - printableTwips.height()) / 2};
}

// A drawing left open is ended here, so its device must still exist at this point.
DrawingTarget::~DrawingTarget() {
    if (painter_.isActive())
        painter_.end();
}

// On success the device must stay alive until EndDrawing. On failure the target is marked aborted
// and holds no device; a failed print is also reported through the prompts, if there are any,
// while a failed preview is silent.
bool DrawingTarget::BeginDrawing(QPaintDevice& device, bool toPrinter, double pageWidth,
                                 double pageHeight) {
    toPrinter_ = toPrinter;
    aborted_ = false;
    pages_ = toPrinter ? dynamic_cast<QPagedPaintDevice*>(&device) : nullptr;
    // The cast is tested first, so a print device without pages is refused before the painter
    // touches it.
    if ((toPrinter && !pages_) || !painter_.begin(&device)) {
        if (toPrinter && prompts_)
            prompts_->message(kPrintFailedMessage);
        aborted_ = true;
        pages_ = nullptr;
        return false;
    }
    if (toPrinter) {
        // At 600 dots per inch a dot is 2.4 twips.
        double twipsPerDotX = kTwipsPerInch / device.logicalDpiX();
        double twipsPerDotY = kTwipsPerInch / device.logicalDpiY();
        margins_ = PrinterMargins({device.width() * twipsPerDotX, device.height() * twipsPerDotY},
                                  pageWidth, pageHeight);
        zoom_ = 1;
        painter_.scale(1 / twipsPerDotX, 1 / twipsPerDotY);
        // The device's origin is the corner of the printable area, not of the paper. Translating
        // after scaling keeps the shift in twips: with a margin of 300 at 600 dpi, page x 300
        // falls on dot 0 and x 540 on dot 100.
        painter_.translate(-margins_);
    } else {
        margins_ = {};
        zoom_ = FitPreview({device.width(), device.height()}, pageWidth, pageHeight).zoom;
        // Filled before the scale is set, since this rectangle is in device pixels.
        painter_.fillRect(QRect(0, 0, device.width(), device.height()), Qt::white);
        painter_.scale(zoom_ / kTwipsPerPixel, zoom_ / kTwipsPerPixel);
    }
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    // Text settings from an earlier drawing, or made before this call, do not carry over.
    fontName_ = kDiagramFontName;
    fontSize_ = 10;
    emphasis_ = false;
    textColour_ = 0;
    applyFont();
    x_ = y_ = 0;
    return true;
}

// Does nothing to the painter when no drawing is open, so it may follow a failed BeginDrawing.
void DrawingTarget::EndDrawing() {
    if (painter_.isActive())
        painter_.end();
    pages_ = nullptr;
}

void DrawingTarget::newPage() {
    // A preview has no paged device, so a page break there is ignored.
    if (pages_)
        pages_->newPage();
}

void DrawingTarget::SetFontName(const std::string& name) {
    fontName_ = name;
    applyFont();
}

void DrawingTarget::SetFontSize(double points) {
    fontSize_ = points;
    applyFont();
}

void DrawingTarget::SetTextEmphasis(bool on) {
    emphasis_ = on;
    applyFont();
}

// With no active painter the settings are still remembered, and TextWidth and TextHeight use them.
void DrawingTarget::applyFont() {
    if (painter_.isActive())
        painter_.setFont(PageFont(fontName_, fontSize_, emphasis_));
}

void DrawingTarget::DrawText(const std::string& text) {
    if (!painter_.isActive())
        return;
    QFont font = PageFont(fontName_, fontSize_, emphasis_);
    painter_.setPen(PaletteColour(textColour_));
    // Qt places text by its baseline, while y_ is the top of the line, hence the added ascent. The
    // position is not advanced afterwards.
    painter_.drawText(QPointF(x_, y_ + QFontMetricsF(font).ascent()), ToQt(text));
}

double DrawingTarget::TextWidth(const std::string& text) const {
    return QFontMetricsF(PageFont(fontName_, fontSize_, emphasis_)).horizontalAdvance(ToQt(text));
}

// The height of a line of the current font, whatever the text.
double DrawingTarget::TextHeight(const std::string&) const {
    return QFontMetricsF(PageFont(fontName_, fontSize_, emphasis_)).height();
}

void DrawingTarget::DrawColorBox(double x1, double y1, double x2, double y2, int colour) {
    if (!painter_.isActive())
        return;
    painter_.setPen(QPen(PaletteColour(colour), kLineWidth));
    painter_.setBrush(Qt::NoBrush);
    // Normalizing lets the two corners come in any order.
    painter_.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

void DrawingTarget::DrawColorLine(double x1, double y1, double x2, double y2, int colour) {
    if (!painter_.isActive())
        return;
    painter_.setPen(QPen(PaletteColour(colour), kLineWidth));
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void DrawingTarget::drawFilledBox(double x1, double y1, double x2, double y2, int colour) {
    if (!painter_.isActive())
        return;
    painter_.fillRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), PaletteColour(colour));
}

void DrawingTarget::drawDisc(double x1, double y1, double x2, double y2, int colour) {
    if (!painter_.isActive())
        return;
    // Without a pen the disc has no outline and stays within its rectangle.
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(PaletteColour(colour));
    painter_.drawEllipse(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
    painter_.setBrush(Qt::NoBrush);
}

void DrawingTarget::drawRing(double x1, double y1, double x2, double y2, int colour) {
    if (!painter_.isActive())
        return;
    painter_.setPen(QPen(PaletteColour(colour), kLineWidth));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

// Shapes are painted in list order, so later ones cover earlier ones. A text shape leaves its
// font, colour and position set for whatever is drawn next.
void DrawingTarget::drawShapes(const std::vector<PictureShape>& shapes) {
    for (const PictureShape& shape : shapes) {
        switch (shape.kind) {
            case PictureShape::Kind::Line:
                DrawColorLine(shape.x1, shape.y1, shape.x2, shape.y2, shape.colour);
                break;
            case PictureShape::Kind::Box:
                DrawColorBox(shape.x1, shape.y1, shape.x2, shape.y2, shape.colour);
                break;
            case PictureShape::Kind::Text:
                SetFontName(kDiagramFontName);
                SetFontSize(shape.fontSize);
                SetTextEmphasis(shape.bold);
                setTextColour(shape.colour);
                // The font must be set before this, as TextWidth measures with the current one:
                // centred on 1000, a text 300 wide starts at 850.
                SetX(shape.centred ? shape.x1 - TextWidth(shape.text) / 2 : shape.x1);
                SetY(shape.y1);
                DrawText(shape.text);
                break;
            case PictureShape::Kind::FilledBox:
                drawFilledBox(shape.x1, shape.y1, shape.x2, shape.y2, shape.colour);
                break;
            case PictureShape::Kind::Disc:
                drawDisc(shape.x1, shape.y1, shape.x2, shape.y2, shape.colour);
                break;
            case PictureShape::Kind::Ring:
                drawRing(shape.x1, shape.y1, shape.x2, shape.y2, shape.colour);
                break;
        }
    }
}

// The returned functions hold no reference to this target, so they ignore its current font and may
// outlive it. They build fonts as drawShapes does, which keeps a layout measured with them in step
// with the drawn text.
TextMetrics DrawingTarget::metrics() const {
    auto font = [](double size, bool bold) { return PageFont(kDiagramFontName, size, bold); };
    return {[font](const std::string& text, double size, bool bold) {
                return QFontMetricsF(font(size, bold)).horizontalAdvance(ToQt(text));
            },
            [font](const std::string&, double size, bool bold) {
                return QFontMetricsF(font(size, bold)).height();
            }};
}

double DrawingTarget::deviceFontSize() const {
    // A 10 point font on a preview at zoom 0.5 counts as 5; print runs at zoom 1.
    return toPrinter_ ? fontSize_ : fontSize_ * zoom_;
}

QTransform DrawingTarget::pageTransform() const {
    // Maps page twips to device dots, including the printer margins, while a drawing is open.
    return painter_.worldTransform();
}

}  // namespace velmo
