// The picture of a clicked scale entry: the strings, the frets the position
// covers, a marker on every note and the marks of the chord entry last drawn,
// as a plain list of shapes that a window paints, in twips. And the notes the
// play command sends, up the position and down again.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/instrument.h"
#include "finder/chords/chord_picture.h"
#include "finder/scales/scale_entry_notes.h"
#include "finder/scales/scale_texts.h"

namespace velmo {

inline constexpr const char* kCannotDrawWithTuning =
    "Impossibile rappresentare l'oggetto con questa accordatura!";

struct ScalePicture {
    bool drawn = false;   // false: nothing to draw (see `failure`)
    std::string failure;  // the message to show when the entry cannot be drawn
    std::vector<PictureShape> shapes;
    // MIDI notes of the position in order (absolute pitch + 36).
    std::vector<int> ascendingNotes;
    // What the play command sounds: the notes up, then back down to the first.
    std::vector<int> playSequence() const;
};

// What marks the picture's notes and chord frets.
struct ScaleMarks {
    MarkerStyle style = MarkerStyle::DisegnaGradi;
    bool AccordiSuScaleMnu = false;
    std::array<int, kMaxStrings> ChordFrets{};  // -1 for a muted string
};

// Draws a scale entry (name in 15 characters, then the frets) into a picture
// of width x height twips. `measure` may be empty: an estimate is used.
ScalePicture DrawScaleEntry(const std::string& entry, double width, double height,
                            const Instrument& instrument, const ScaleMarks& marks,
                            const TextWidth& measure);

}  // namespace velmo
