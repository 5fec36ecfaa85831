// The neck as a left-handed player sees it: a drawing mirrored left to right.
// Lines and boxes change sides; a text moves to the mirrored place of what it
// labels and still reads left to right.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/picture_shape.h"

namespace velmo {

// Width of a text in picture units at a font size (points), bold or not.
using ShapeTextWidth = std::function<double(const std::string& text, double size, bool bold)>;

// Mirrors `shapes` about the vertical line x = axis. A text that starts at
// its anchor is moved by its width so that it covers the mirrored place.
void MirrorShapes(std::vector<PictureShape>& shapes, double axis, const ShapeTextWidth& width);

}  // namespace velmo
