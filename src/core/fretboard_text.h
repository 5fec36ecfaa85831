// The fretboard text of the current object: one row per string, one column
// per fret 0..22, each cell the position of the fret's note in the object or "-".
#pragma once

#include <string>
#include <string_view>

#include "core/instrument.h"
#include "core/object_notes.h"

namespace velmo {

// The column header: frets 0..22, with "|" at frets 10 and 20.
inline constexpr std::string_view kFretboardHeader = "   |0123456789|123456789|12";

// The notes the fretboard shows: the formula on the tonic itself (its first
// step is not added), every character a step (a blank is a step of 0).
ObjectNotes FretboardNotes(std::string_view formula, int tonic);

// The header and one row per string, highest string first, each line ending
// CR LF. A left-handed neck is the same text mirrored: fret 22 at the left,
// the nut and each string's name at the right (the names still read left to
// right, and a two-character position keeps its digits' order).
std::string FretboardText(const ObjectNotes& object, const Instrument& instrument,
                          bool leftHanded = false);

// "Intavolatura di " + the tonality cell + " " + the object's name.
std::string FretboardTitle(int tonic, std::string_view name);

}  // namespace velmo
