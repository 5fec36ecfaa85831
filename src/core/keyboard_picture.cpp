#include "core/keyboard_picture.h"

#include "base/text.h"
#include "core/notes.h"

namespace velmo {

namespace {

bool IsBlackKey(int pc) {
    return kBlackKeys[pc] == 'l';
}

}  // namespace

KeyboardPicture DrawKeyboard(const ObjectNotes& object, double width, double height) {
    KeyboardPicture picture;
    const double whiteKey = width / (7 * kKeyboardOctaves);
    const double blackKeyBottom = height / 1.5;

    for (int i = 0; i <= int(7 * kKeyboardOctaves); ++i)
        picture.lines.push_back({whiteKey * i});

    // Walking the black-key pattern, a white key advances the position and a
    // black key sits on the boundary reached.
    int boundary = 0;
    for (int i = 1; i <= int(12 * kKeyboardOctaves); ++i) {
        if (IsBlackKey((i - 1) % 12)) {
            picture.boxes.push_back({whiteKey * boundary - whiteKey / 3, 0,
                                     whiteKey * boundary + whiteKey / 3, blackKeyBottom,
                                     kPaletteRed});
        } else {
            ++boundary;
        }
    }

    // Once a note is lower than the one before, it and every later note are
    // drawn in the upper octave.
    int upperOctave = 0;
    int previous = 0;
    for (std::size_t i = 0; i < object.notes.size(); ++i) {
        int pc = object.notes[i];
        int drawn = pc;
        if (i > 0 && pc < previous) {
            drawn = pc + 12;
            upperOctave = 1;
        }
        previous = drawn;
        int key = DigitValue(kStaffLetterIndex[pc]) + 7 * upperOctave;
        if (IsBlackKey(pc)) {
            picture.marks.push_back({whiteKey * key + 2 * whiteKey / 3,
                                     whiteKey * key + 4 * whiteKey / 3, blackKeyBottom,
                                     kPaletteWhite});
        } else {
            picture.marks.push_back({whiteKey * key, whiteKey * (key + 1), height, kPaletteBlack});
        }
    }
    return picture;
}

}  // namespace velmo
