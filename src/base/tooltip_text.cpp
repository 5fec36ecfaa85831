#include "base/tooltip_text.h"

namespace velmo {

std::string WrapTooltip(std::string text) {
    // Line k ends at the first blank at or after position 30k (1-based); the
    // text is searched anew after each break.
    for (std::size_t k = 1; k * 30 + 3 < text.size(); ++k) {
        std::size_t blank = text.find(' ', k * 30 - 1);
        if (blank == std::string::npos)
            break;
        text[blank] = '\r';
    }
    return text;
}

TooltipPlace PlaceTooltip(int pointerX, int pointerY, int width, int height, int screenWidth,
                          int margin) {
    TooltipPlace place{pointerX, pointerY - height};
    if (place.x + width > screenWidth)
        place.x = screenWidth - width - margin;
    return place;
}

}  // namespace velmo
