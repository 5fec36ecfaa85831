/*
 * Looks a colour number up in a fixed table; the remainder by 16 keeps it in range, so 17 gives
 * colour 1.
 */
#include "platform/palette16.h"

#include <array>

namespace velmo {

QColor PaletteColour(int index) {
    static const std::array<QRgb, 16> kColours = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    return QColor(kColours[std::size_t(index) % kColours.size()]);
}

}  // namespace velmo
