/*
 * Paints the piano keyboard with an object's notes marked, asking DrawKeyboard for lines, boxes
 * and marks at each paint, so a change of size needs no stored picture.
 */
#include "windows/main/keyboard_view.h"

#include <QPainter>

#include "core/keyboard_picture.h"
#include "platform/palette16.h"
#include "platform/qt_text.h"

namespace velmo {

KeyboardView::KeyboardView(QWidget* parent) : QWidget(parent) {
    setObjectName("Picture2");
    // Qt no longer clears the background, so paintEvent has to fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void KeyboardView::showNotes(const ObjectNotes& object) {
    object_ = object;
    update();
}

void KeyboardView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);  // paper-like, whatever the palette
    KeyboardPicture picture = DrawKeyboard(object_, width(), height());
    painter.setPen(PaletteColour(kPaletteBlack));
    for (const KeyboardLine& line : picture.lines) {
        painter.drawLine(QPointF(line.x, 0), QPointF(line.x, height()));
    }
    for (const KeyboardBox& box : picture.boxes) {
        painter.fillRect(QRectF(QPointF(box.left, box.top), QPointF(box.right, box.bottom)),
                         PaletteColour(box.colour));
    }
    QFont font = painter.font();
    font.setPointSize(16);
    font.setBold(true);
    painter.setFont(font);
    const QString mark = ToQt(std::string(1, kNoteMark));
    const QFontMetricsF metrics(font);
    for (const KeyboardMark& m : picture.marks) {
        painter.setPen(PaletteColour(m.colour));
        // Centres the mark between its edges: from 40 to 60 with a mark 12 wide, x is (40 + 60 -
        // 12) / 2 = 44. drawText takes a baseline, so the descent is subtracted to lift the glyph.
        double x = (m.left + m.right - metrics.horizontalAdvance(mark)) / 2;
        painter.drawText(QPointF(x, m.baseline - metrics.descent()), mark);
    }
}

}  // namespace velmo
