// The keyboard picture of the current object: 2.4 octaves of keys with a
// "°" on every note. Computed as drawing primitives for a picture of a given
// size, in the picture's own units, so that the window only paints them.
#pragma once

#include <vector>

#include "core/object_notes.h"

namespace velmo {

inline constexpr double kKeyboardOctaves = 2.4;
inline constexpr char kNoteMark = '\xB0';  // "°"

// Colours are indexes of the 16-colour palette.
inline constexpr int kPaletteBlack = 0;
inline constexpr int kPaletteRed = 4;
inline constexpr int kPaletteWhite = 15;

// A vertical black line over the full height: a white-key separator.
struct KeyboardLine {
    double x;
};

// A filled box: a black key.
struct KeyboardBox {
    double left, top, right, bottom;
    int colour;
};

// The note mark, centred horizontally between left and right, its bottom on
// the baseline.
struct KeyboardMark {
    double left, right, baseline;
    int colour;
};

// Painted in this order: the picture cleared, the lines, the boxes, the marks.
struct KeyboardPicture {
    std::vector<KeyboardLine> lines;
    std::vector<KeyboardBox> boxes;
    std::vector<KeyboardMark> marks;
};

KeyboardPicture DrawKeyboard(const ObjectNotes& object, double width, double height);

}  // namespace velmo
