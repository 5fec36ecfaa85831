// The chord a position on the neck forms: the note each string sounds, the
// pitch-class formula of the set and its title on every one of its notes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/instrument.h"

namespace velmo {

inline constexpr int kNotPlayed = -1;
inline constexpr int kHighestChosenFret = 24;

// A string's slider: value 0 is "not played", value v >= 1 is fret v - 1.
inline constexpr int kFretSliderMaximum = kHighestChosenFret + 1;
inline int FretOfSliderValue(int value) {
    return value == 0 ? kNotPlayed : value - 1;
}

struct FretSetName {
    std::vector<std::string> fretLabels;  // per string: the fret, or "X"
    std::vector<std::string> noteLabels;  // per string: the cell it sounds, or "X"
    std::string formula;                  // the steps of the set from C
    // A title per note as the root, each + ";": first the chord on the lowest
    // sounding note (the bass a guitarist names it by), then the others from
    // the lowest pitch class up.
    std::string titles;
};

// `frets` holds one fret per string of the instrument (index 0 the highest
// string), kNotPlayed for a string not played. The formula counts from C, its
// first step included, and writes each step modulo 10 so that every note
// gives one digit.
FretSetName NameFretSet(const Instrument& instrument, const std::vector<int>& frets);

// A position typed the way guitarists write it, lowest string first: one
// character a string ("x32010", frets 0..9) or fields between blanks
// ("X 3 2 0 1 0", "8 10 10 9 8 8"); "x" or "X" is a string not played. The
// frets come back index 0 the highest string, as NameFretSet takes them;
// nothing when the text does not give one fret 0..24 to each of `strings`.
std::optional<std::vector<int>> ParseFretShape(std::string_view text, int strings);
// The position as ParseFretShape reads it back: lowest string first, one
// field a string between blanks ("X 0 2 2 1 0").
std::string FretShapeText(const std::vector<int>& frets);

}  // namespace velmo
