// The staff window's picture: it paints a staff picture of the core's layout
// in a music font, black on white like paper, about twice the size its twips
// give so that the notes can be read and picked up.
#pragma once

#include <QFont>
#include <QWidget>
#include <optional>

#include "core/staff_picture.h"

namespace velmo {

class StaffView : public QWidget {
    Q_OBJECT
public:
    explicit StaffView(QWidget* parent);

    // A staff space of 14 pixels: every line and step falls on a whole pixel.
    static constexpr double kPixelsPerTwip = 0.14;
    static QRect toPixels(int left, int top, int width, int height);
    static QPoint toTwips(QPoint pixels);

    // The ink widths of the glyphs at the size they are drawn, in twips.
    StaffGlyphWidths glyphWidths() const;
    void showPicture(StaffPicture picture);
    const StaffPicture& picture() const { return picture_; }
    // The outline of a note being dragged, in pixels; none when no note is.
    void showDragOutline(std::optional<QRect> outline);
    // The family of the music font the glyphs are drawn in.
    QString musicFontFamily() const { return font_.family(); }

signals:
    // A mouse button went down on the staff outside the notes.
    void pressed(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void paintClef(QPainter& painter, const PlacedClef& clef) const;
    void paintNote(QPainter& painter, const PlacedStaffNote& note) const;

    QFont font_;
    StaffPicture picture_;
    std::optional<QRect> dragOutline_;
};

}  // namespace velmo
