// A capo as the diagram pages draw it on a chord diagram that starts at the
// nut: a filled bar across the strings just over the nut, and the capo's
// fret beside it on the side of the lowest string.
#pragma once

#include <vector>

#include "core/picture_shape.h"

namespace velmo {

struct BarArea {
    double left, top, right, bottom;
};

std::vector<PictureShape> CapoBar(const BarArea& bar, int capoFret, double fontSize, int colour,
                                  const TextMetrics& metrics);

}  // namespace velmo
