// The drawing primitives the engines compute their pictures as (chord
// pictures, diagram pages), in picture units (twips), for a window or the
// drawing target to paint.
#pragma once

#include <functional>
#include <string>

namespace velmo {

// Colours are indices of the 16-colour palette (0 black, 1 blue, 12 light red,
// 15 white). A filled box, a disc (filled) and a ring (its outline) take the
// box from (x1, y1) to (x2, y2); a text is written in its colour.
struct PictureShape {
    enum class Kind { Line, Box, Text, FilledBox, Disc, Ring };
    Kind kind = Kind::Line;
    double x1 = 0, y1 = 0;  // a line's start, a box's corner, a text's anchor
    double x2 = 0, y2 = 0;  // a line's end, the box's opposite corner
    int colour = 0;
    std::string text;
    double fontSize = 0;  // points, Times New Roman
    bool bold = false;
    bool centred = false;  // the text is centred on x1 (else it starts there); y1 is its top
};

// The extent of a text in picture units for a font size in points, as the
// painting fonts give it. Empty functions leave the engine to estimate.
struct TextMetrics {
    std::function<double(const std::string& text, double size, bool bold)> width;
    std::function<double(const std::string& text, double size, bool bold)> height;
};

}  // namespace velmo
