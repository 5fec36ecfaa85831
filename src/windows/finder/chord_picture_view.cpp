/*
 * Keeps a chord picture as a list of shapes in twips and paints it on a white box. A caller can
 * lay the picture out with the box's size in twips and `measure`, then hands it to `showPicture`,
 * which mirrors it if the left-handed flag is set, stores it and asks for a repaint; `paintEvent`
 * replays the stored shapes in order. The flag is read when a picture arrives, so it must be set
 * before `showPicture`.
 */
#include "windows/finder/chord_picture_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "core/picture_mirror.h"
#include "platform/palette16.h"
#include "platform/qt_text.h"
#include "platform/twips.h"

namespace velmo {

namespace {

constexpr double kTwipsPerPoint = 20;
// The picture's type sizes are given for a box larger than the finder's:
// markers and titles are set at this part of them so that they fit the cells.
constexpr double kTypeScale = 0.75;

// The font of a picture text, its size in twips (the painter works in twips).
QFont PictureFont(double points, bool bold) {
    QFont font("Times New Roman");
    font.setStyleHint(QFont::Serif);
    // The painter's unit is one twip, so this pixel size is a size in twips: 12 points give 12 *
    // 20 * 0.75 = 180. Qt refuses a pixel size of zero or less, hence the floor of 1.
    font.setPixelSize(std::max(1, int(points * kTwipsPerPoint * kTypeScale)));
    font.setBold(bold);
    return font;
}

}  // namespace

ChordPictureView::ChordPictureView(QWidget* parent) : QWidget(parent) {
    setObjectName("Picture2");
    // Qt no longer clears the background before a paint, so `paintEvent` has to fill the whole box
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChordPictureView::showPicture(ChordPicture picture) {
    // The shapes are turned about the middle of the box at its present width, and `picture()` then
    // returns the mirrored shapes.
    if (leftHanded_)
        MirrorShapes(picture.shapes, widthTwips() / 2, measure());
    picture_ = std::move(picture);
    update();
}

double ChordPictureView::widthTwips() const {
    return PixelsToTwips(width());
}

double ChordPictureView::heightTwips() const {
    return PixelsToTwips(height());
}

// Uses the same `PictureFont` as `paintEvent`, so a layout counts on the widths that are painted.
// The returned function captures nothing of the widget and may outlive it.
TextWidth ChordPictureView::measure() const {
    return [](const std::string& text, double size, bool bold) {
        return QFontMetricsF(PictureFont(size, bold)).horizontalAdvance(ToQt(text));
    };
}

void ChordPictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    for (const PictureShape& shape : picture_.shapes) {
        QPen pen(PaletteColour(shape.colour));
        // One pixel's worth of twips, which the scale above brings back to a line one pixel wide.
        pen.setWidthF(kTwipsPerPixel);
        painter.setPen(pen);
        switch (shape.kind) {
            case PictureShape::Kind::Line:
                painter.drawLine(QPointF(shape.x1, shape.y1), QPointF(shape.x2, shape.y2));
                break;
            case PictureShape::Kind::Box:
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(QRectF(QPointF(shape.x1, shape.y1), QPointF(shape.x2, shape.y2)));
                break;
            case PictureShape::Kind::FilledBox:
                painter.fillRect(QRectF(QPointF(shape.x1, shape.y1), QPointF(shape.x2, shape.y2)),
                                 PaletteColour(shape.colour));
                break;
            case PictureShape::Kind::Disc:
            case PictureShape::Kind::Ring:
                painter.setBrush(shape.kind == PictureShape::Kind::Disc
                                     ? QBrush(PaletteColour(shape.colour))
                                     : QBrush(Qt::NoBrush));
                painter.drawEllipse(
                    QRectF(QPointF(shape.x1, shape.y1), QPointF(shape.x2, shape.y2)));
                painter.setBrush(Qt::NoBrush);
                break;
            case PictureShape::Kind::Text: {
                QFont font = PictureFont(shape.fontSize, shape.bold);
                painter.setFont(font);
                QFontMetricsF metrics(font);
                QString text = ToQt(shape.text);
                double x = shape.x1;
                if (shape.centred)
                    x -= metrics.horizontalAdvance(text) / 2;
                // `drawText` takes the baseline, so the ascent is added to make y1 the top of the
                // text.
                painter.drawText(QPointF(x, shape.y1 + metrics.ascent()), text);
                break;
            }
        }
    }
}

void ChordPictureView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

}  // namespace velmo
