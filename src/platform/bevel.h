// The 3-D look of the windows: sunken and raised rectangles drawn on the
// window around its controls and along its border, in the palette's button
// colours. Geometry is given in twips, as the window designs give it.
#pragma once

#include <QPainter>
#include <QPalette>
#include <QRect>
#include <vector>

namespace velmo {

struct BevelRect {
    QRect twips;  // x, y, width, height in twips
    bool sunken;
    bool operator==(const BevelRect&) const = default;
};

// Rectangles around a control at `control` (twips).
std::vector<BevelRect> BevelSunken(const QRect& control);
std::vector<BevelRect> BevelSunkenStyled(const QRect& control, int style);
std::vector<BevelRect> BevelRaised(const QRect& control);
// A window of inner size `width` x `height` twips.
std::vector<BevelRect> BevelWindow(int width, int height);
// Inside a picture with inner origin and size (twips).
std::vector<BevelRect> BevelInside(const QRect& inner, int style);

// Face, highlight and shadow: the palette's button, light and dark colours.
struct BevelColours {
    QColor face, highlight, shadow;
    static BevelColours fromPalette(const QPalette& palette);
};

// Draws each rectangle as four lines: top (left to right), right (down),
// bottom (right to left), left (up), one pixel wide.
void PaintBevels(QPainter& painter, const std::vector<BevelRect>& bevels,
                 const BevelColours& colours);

}  // namespace velmo
