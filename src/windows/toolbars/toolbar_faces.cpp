/*
 * Paints the toolbar's pictures and turns mouse events on its widgets into signals. The button
 * pictures are made ahead: IconOnFace draws an icon over the picture from ButtonFace, and a
 * ToolbarButton just picks one of the two pixmaps it was given. The button reports mouse events
 * but does not change its own look; whoever receives the signals calls showPressed. CloseBox
 * instead tracks the press itself and paints straight from the palette.
 */
#include "windows/toolbars/toolbar_faces.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace velmo {

namespace {

// At ratio 2 a size of 36 gives 72 by 72 device pixels, still painted in coordinates 0 to 35. The
// pixels start undefined, so the caller must fill them.
QPixmap BlankPixmap(int size, qreal pixelRatio) {
    QPixmap pixmap(QSize(size, size) * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    return pixmap;
}

// Two-pixel borders, drawn as rows and columns of one pixel each.
void PaintFaceBorders(QPainter& painter, int size, bool pressed, const QPalette& palette) {
    // For size 36 both are 34: rows and columns run from 0 to 34, and the last row and column, 35,
    // keep the fill colour.
    const int w = size - 2;
    const int h = size - 2;
    QColor light = palette.color(QPalette::Light);
    QColor dark = palette.color(QPalette::Dark);
    auto row = [&](int y, const QColor& colour) { painter.fillRect(0, y, w + 1, 1, colour); };
    auto column = [&](int x, const QColor& colour) { painter.fillRect(x, 0, 1, h + 1, colour); };
    QColor topLeft = pressed ? dark : light;
    row(0, topLeft);
    row(1, topLeft);
    column(0, topLeft);
    column(1, topLeft);
    if (pressed)
        return;
    // Drawn after the light edges, so dark wins at the corners where they cross.
    row(h, dark);
    row(h - 1, dark);
    column(w, dark);
    column(w - 1, dark);
}

}  // namespace

QPixmap ButtonFace(bool pressed, const QPalette& palette, qreal pixelRatio) {
    QPixmap face = BlankPixmap(kToolbarButtonSize, pixelRatio);
    face.fill(palette.color(QPalette::Button));
    QPainter painter(&face);
    PaintFaceBorders(painter, kToolbarButtonSize, pressed, palette);
    return face;
}

QPixmap IconOnFace(const QString& icon, bool pressed, const QPalette& palette, qreal pixelRatio) {
    QPixmap image = ButtonFace(pressed, palette, pixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // (36 - 32) / 2 puts the icon at 2, or at 3 when pressed. Raised it covers 2 to 33 and so may
    // paint over the inner dark line at 33.
    int at = (kToolbarButtonSize - kToolbarIconSize) / 2 + (pressed ? 1 : 0);
    QSvgRenderer renderer(icon);
    renderer.render(&painter, QRectF(at, at, kToolbarIconSize, kToolbarIconSize));
    return image;
}

ToolbarButton::ToolbarButton(int number, QPixmap up, QPixmap down, QWidget* parent)
    : QWidget(parent), number_(number), up_(std::move(up)), down_(std::move(down)) {
    setFixedSize(kToolbarButtonSize, kToolbarButtonSize);
}

void ToolbarButton::showPressed(bool pressed) {
    if (pressed_ == pressed)
        return;
    pressed_ = pressed;
    update();
}

void ToolbarButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, pressed_ ? down_ : up_);
}

// The press is accepted, so Qt keeps sending mouse events here until the release, even when the
// pointer has left the button. The release signal therefore does not tell whether the pointer is
// still over it.
void ToolbarButton::mousePressEvent(QMouseEvent* event) {
    emit pressed(number_, event->button());
}

void ToolbarButton::mouseReleaseEvent(QMouseEvent* event) {
    emit released(number_, event->button());
}

CloseBox::CloseBox(QWidget* parent) : QWidget(parent) {
    setObjectName("Picture1");
}

void CloseBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // One pixel short of the widget: at a width of 12 the right edge is drawn at 10 and column 11
    // keeps the fill.
    QRect box = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    QColor light = palette().color(QPalette::Light);
    QColor dark = palette().color(QPalette::Dark);
    painter.setPen(drawnPressed_ ? dark : light);
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(drawnPressed_ ? light : dark);
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
    // The cross, one pixel lower and further right while pressed.
    QRectF cross =
        QRectF(box).adjusted(3.5, 3.5, -3.5, -3.5).translated(drawnPressed_, drawnPressed_);
    // Switched on after the edges, which stay sharp one-pixel lines.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1.5));
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
}

void CloseBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // held_ lasts until the left button is released; drawnPressed_ follows the pointer in and out
    // meanwhile.
    held_ = true;
    drawnPressed_ = true;
    update();
}

void CloseBox::mouseMoveEvent(QMouseEvent* event) {
    if (!held_)
        return;
    bool inside = rect().contains(event->position().toPoint());
    if (inside != drawnPressed_) {
        drawnPressed_ = inside;
        update();
    }
}

void CloseBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !held_)
        return;
    held_ = false;
    // Kept before the reset, so the box is already up when closeRequested is emitted. Dragging off
    // before the release cancels the close.
    bool close = drawnPressed_;
    drawnPressed_ = false;
    update();
    if (close)
        emit closeRequested();
}

}  // namespace velmo
