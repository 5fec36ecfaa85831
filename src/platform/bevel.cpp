/*
 * Builds lists of nested rectangles from a control's or window's twips geometry, then paints them
 * in pixels. The builders only compute, so painting can be repeated from the same list; whether a
 * rectangle looks sunken or raised rests solely on which sides get the highlight and which the
 * shadow.
 */
#include "platform/bevel.h"

#include "platform/twips.h"

namespace velmo {

namespace {
// The origin moves up and left by offset while grow widens the whole size, so the right and bottom
// overhang is grow - offset: 15 and 20 leave 15 on the left but 5 on the right.
QRect Around(const QRect& c, int offset, int grow) {
    return {c.x() - offset, c.y() - offset, c.width() + grow, c.height() + grow};
}
}  // namespace

std::vector<BevelRect> BevelSunken(const QRect& c) {
    return {{Around(c, 15, 20), true}, {Around(c, 30, 45), true}};
}

std::vector<BevelRect> BevelSunkenStyled(const QRect& c, int style) {
    std::vector<BevelRect> rects{{{c.x() - 15, c.y() - 15, c.width() + 20, c.height() + 15}, true}};
    // Styles other than 2 get the inner rectangle alone.
    if (style == 2)
        rects.push_back({{c.x() - 30, c.y() - 30, c.width() + 50, c.height() + 40}, true});
    return rects;
}

std::vector<BevelRect> BevelRaised(const QRect& c) {
    return {{Around(c, 10, 20), false}, {Around(c, 25, 50), false}};
}

std::vector<BevelRect> BevelWindow(int width, int height) {
    // The outer rectangle stops 10 twips short of the window's size, because the right and bottom
    // lines are drawn at x + width and y + height.
    return {{{60, 60, width - 130, height - 130}, true}, {{0, 0, width - 10, height - 10}, false}};
}

std::vector<BevelRect> BevelInside(const QRect& inner, int style) {
    std::vector<BevelRect> rects{
        {{inner.x(), inner.y(), inner.width() - 15, inner.height() - 15}, true}};
    if (style == 2) {
        // Starting 15 further in and 30 smaller, it lies 15 twips inside the first rectangle on
        // all four sides.
        rects.push_back(
            {{inner.x() + 15, inner.y() + 15, inner.width() - 45, inner.height() - 45}, true});
    }
    return rects;
}

BevelColours BevelColours::fromPalette(const QPalette& palette) {
    return {palette.color(QPalette::Button), palette.color(QPalette::Light),
            palette.color(QPalette::Dark)};
}

void PaintBevels(QPainter& painter, const std::vector<BevelRect>& bevels,
                 const BevelColours& colours) {
    painter.save();
    for (const BevelRect& bevel : bevels) {
        QRect r = TwipsToPixels(bevel.twips);
        // Corners use x + width, not QRect::right(), which is one less: x 10 and width 20 put the
        // right line at 30.
        QPoint topLeft = r.topLeft(), topRight(r.x() + r.width(), r.y());
        QPoint bottomRight(r.x() + r.width(), r.y() + r.height()),
            bottomLeft(r.x(), r.y() + r.height());
        QColor topLeftColour = bevel.sunken ? colours.shadow : colours.highlight;
        QColor bottomRightColour = bevel.sunken ? colours.highlight : colours.shadow;
        painter.setPen(QPen(topLeftColour, 1));
        painter.drawLine(topLeft, topRight);
        painter.setPen(QPen(bottomRightColour, 1));
        painter.drawLine(topRight, bottomRight);
        painter.drawLine(bottomRight, bottomLeft);
        painter.setPen(QPen(topLeftColour, 1));
        painter.drawLine(bottomLeft, topLeft);
    }
    painter.restore();
}

}  // namespace velmo
