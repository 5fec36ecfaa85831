#include "windows/main/staff_view.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace velmo {

namespace {

// The music font: its glyphs stand at their usual code points.
constexpr const char* kMusicFont = "Euterpe";

QString GlyphText(StaffGlyph glyph) {
    switch (glyph) {
        case StaffGlyph::WholeNote:
            return QString::fromUcs4(U"\U0001D15D");
        case StaffGlyph::DoubleFlat:
            return QString::fromUcs4(U"\U0001D12B");
        case StaffGlyph::Flat:
            return QString::fromUcs4(U"\u266D");
        case StaffGlyph::Sharp:
            return QString::fromUcs4(U"\u266F");
        case StaffGlyph::DoubleSharp:
            return QString::fromUcs4(U"\U0001D12A");
    }
    return {};
}

QString ClefText(Clef clef) {
    return QString::fromUcs4(clef == Clef::Treble ? U"\U0001D11E" : U"\U0001D122");
}

double Px(int twips) {
    return twips * StaffView::kPixelsPerTwip;
}

}  // namespace

StaffView::StaffView(QWidget* parent) : QWidget(parent) {
    setObjectName("Picture1");
    // The size at which a whole note's head is one staff space high.
    font_ = QFont(kMusicFont);
    font_.setPixelSize(100);
    double headHeight =
        QFontMetricsF(font_).tightBoundingRect(GlyphText(StaffGlyph::WholeNote)).height();
    double staffSpace = Px(kStaffSpace);
    font_.setPixelSize(std::max(1, int(std::lround(100 * staffSpace / std::max(headHeight, 1.0)))));
    setFixedSize(int(std::ceil(Px(kStaffPictureWidth))), int(std::ceil(Px(kStaffPictureHeight))));
}

QRect StaffView::toPixels(int left, int top, int width, int height) {
    return QRectF(Px(left), Px(top), Px(width), Px(height)).toAlignedRect();
}

QPoint StaffView::toTwips(QPoint pixels) {
    return {int(std::lround(pixels.x() / kPixelsPerTwip)),
            int(std::lround(pixels.y() / kPixelsPerTwip))};
}

StaffGlyphWidths StaffView::glyphWidths() const {
    QFontMetricsF metrics(font_);
    auto width = [&](StaffGlyph glyph) {
        return int(
            std::lround(metrics.tightBoundingRect(GlyphText(glyph)).width() / kPixelsPerTwip));
    };
    return {width(StaffGlyph::WholeNote), width(StaffGlyph::DoubleFlat), width(StaffGlyph::Flat),
            width(StaffGlyph::Sharp), width(StaffGlyph::DoubleSharp)};
}

void StaffView::showPicture(StaffPicture picture) {
    picture_ = std::move(picture);
    update();
}

void StaffView::showDragOutline(std::optional<QRect> outline) {
    dragOutline_ = outline;
    update();
}

void StaffView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Lines one pixel high, on whole pixels; the glyphs are smoothed.
    for (const std::vector<StaffLine>* lines : {&picture_.staffLines, &picture_.ledgerLines}) {
        for (const StaffLine& line : *lines) {
            int y = int(std::lround(Px(line.y)));
            painter.fillRect(QRectF(Px(line.left), y, Px(line.right - line.left), 1), Qt::black);
        }
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font_);
    for (const PlacedClef& clef : picture_.clefs)
        paintClef(painter, clef);
    for (const PlacedStaffNote& note : picture_.notes)
        paintNote(painter, note);
    if (dragOutline_) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(dragOutline_->adjusted(0, 0, -1, -1));
    }
}

// A clef is its glyph's ink scaled into the clef's box.
void StaffView::paintClef(QPainter& painter, const PlacedClef& clef) const {
    QString text = ClefText(clef.clef);
    QRectF ink = QFontMetricsF(font_).tightBoundingRect(text);
    if (ink.isEmpty())
        return;
    double scale = Px(clef.bottom - clef.top) / ink.height();
    painter.save();
    painter.translate(Px(clef.left), Px(clef.top));
    painter.scale(scale, scale);
    painter.drawText(QPointF(-ink.left(), -ink.top()), text);
    painter.restore();
}

// Every glyph of a note shares the head's baseline, so that the accidentals
// stand at the height the font gives them beside the head.
void StaffView::paintNote(QPainter& painter, const PlacedStaffNote& note) const {
    QFontMetricsF metrics(font_);
    QRectF head = metrics.tightBoundingRect(GlyphText(StaffGlyph::WholeNote));
    // On a line, the head is centred on its one pixel row.
    double baseline = Px(note.headY) + 0.5 - head.center().y();
    for (const PlacedGlyph& glyph : note.glyphs) {
        QString text = GlyphText(glyph.glyph);
        painter.drawText(QPointF(Px(glyph.left) - metrics.tightBoundingRect(text).left(), baseline),
                         text);
    }
}

void StaffView::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->button());
}

}  // namespace velmo
