/*
 * Reflects every shape in place about a vertical axis, keeping text readable.
 */
#include "core/picture_mirror.h"

#include <utility>

namespace velmo {

void MirrorShapes(std::vector<PictureShape>& shapes, double axis, const ShapeTextWidth& width) {
    auto mirrored = [axis](double x) { return 2 * axis - x; };
    for (PictureShape& shape : shapes) {
        if (shape.kind == PictureShape::Kind::Text) {
            // With axis 500, start-anchored text of width 40 at 100 reflects to 900, then moves to
            // 860 to cover 860 to 900. Centred text needs no shift.
            double shift =
                shape.centred || !width ? 0 : width(shape.text, shape.fontSize, shape.bold);
            shape.x1 = mirrored(shape.x1) - shift;
            continue;
        }
        shape.x1 = mirrored(shape.x1);
        shape.x2 = mirrored(shape.x2);
        // Boxes keep their corners in order, left one first.
        if (shape.kind != PictureShape::Kind::Line && shape.x1 > shape.x2)
            std::swap(shape.x1, shape.x2);
    }
}

}  // namespace velmo
