// The text of the system's own tooltips: broken into lines of about 30
// characters at blanks, never inside a word.
#pragma once

#include <string>

namespace velmo {

std::string WrapTooltip(std::string text);

struct TooltipPlace {
    int x;
    int y;
};

// Where the tooltip stands: just above the pointer, and moved left when it
// would pass the right edge of the screen (keeping `margin` inside it).
TooltipPlace PlaceTooltip(int pointerX, int pointerY, int width, int height, int screenWidth,
                          int margin);

}  // namespace velmo
