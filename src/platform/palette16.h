// The 16-colour palette the drawings name their colours by (0 black, 1 blue,
// 4 red, 12 light red, 15 white, ...).
#pragma once

#include <QColor>

namespace velmo {

QColor PaletteColour(int index);

}  // namespace velmo
