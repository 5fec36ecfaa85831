// The picture of a clicked list entry: the chord diagram as a plain list of
// shapes that a window paints, in twips (15 twips are one pixel at 96 dpi).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/instrument.h"
#include "core/picture_shape.h"
#include "finder/chords/chord_search.h"

namespace velmo {

// What the markers on the strings show; exactly one style is chosen.
// DisegnaDiteggiatura writes the finger of each fretted string (finder/finger_numbers.h).
enum class MarkerStyle {
    DisegnaGradi,
    DisegnaNumeroTasti,
    DisegnaNote,
    DisegnaPallini,
    DisegnaDiteggiatura
};

struct ChordPicture {
    bool isScalePosition = false;  // the rest holds ":": the scale drawing runs instead
    bool drawn = false;            // false when the entry is no chord position
    std::vector<PictureShape> shapes;
    // Absolute notes of the sounding strings, lowest first, as the play command sends them.
    std::vector<int> soundingNotes;
    // The frets drawn, per string (-1 muted or no string), kept for the scale
    // search's chord marks; meaningful when drawn.
    std::array<int, kMaxStrings> ChordFrets{};
};

// Width of a text in twips at a font size, as the window's font metrics give it.
using TextWidth = std::function<double(const std::string& text, double size, bool bold)>;
// The width a window's font metrics would give, estimated from the text's length.
double EstimatedTextWidth(const std::string& text, double size, bool bold);

// The root at the start of an entry's name (its NoteNames cell, or only its
// letter when a slash follows at once, as in "C\E"), -1 for none; rootText
// gets the characters naming it.
int EntryRoot(const std::string& name, std::string& rootText);

// Draws a list entry (name in 15 characters, then the fret list) into a
// picture of width x height twips. `measure` may be empty: an estimate is used.
// With `capoFret` the frets count from a capo (pass the neck above it as the
// instrument): the capo is drawn as a bar over the nut with its fret (when
// the picture starts at the nut), and the chord's name is followed by the
// shape's (" - forma E, capo 3").
ChordPicture DrawEntry(const std::string& entry, double width, double height, int fretSpan,
                       const Instrument& instrument, MarkerStyle style, const ChordNamer& namer,
                       const TextWidth& measure, int capoFret = 0);

}  // namespace velmo
