// The chord a position on the neck forms: the note each string sounds, the
// pitch-class formula of the set and its title on every one of its notes.
#pragma once

#include <string>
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
    std::string titles;                   // a title per note as the root, each + ";"
};

// `frets` holds one fret per string of the instrument (index 0 the highest
// string), kNotPlayed for a string not played. The formula counts from C, its
// first step included, and writes each step modulo 10 so that every note
// gives one digit.
FretSetName NameFretSet(const Instrument& instrument, const std::vector<int>& frets);

}  // namespace velmo
