// The chord a search looks for in one key: its tones as pitch classes above
// the key, taken from the normalised formula.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// The pitch classes reached by the running sum of the formula's digits
// (starting at 0, modulo 12), ascending, each once.
std::vector<int> FormulaPitchClasses(std::string_view formula);

// The formula rewritten as the steps between its pitch classes in ascending
// order from 0, each step a decimal number (a step of 10 or 11 takes two digits).
std::string NormaliseFormula(std::string_view formula);

struct SearchChord {
    int SearchKey = 0;
    // The chord's pitch classes relative to the key, ascending within one octave.
    // The search works on these, so that no step is ever re-read digit by digit.
    std::vector<int> tones;

    std::string ChordFormula() const;  // the normalised formula
    int ToneCount() const { return int(tones.size()); }
    // SearchKey plus the running sum of the steps, not reduced modulo 12.
    int ToneOffset(int k) const { return SearchKey + tones[k]; }
    // Bit p set when pitch class p (absolute, not relative to the key) is a chord tone.
    int ChordPitchMask() const;
    int DistinctToneCount() const { return ToneCount(); }
};

SearchChord BuildSearchChord(int key, std::string_view formula);

// The chord's note names as the main window writes them: the root's cell, then
// a blank and the next note's cell for each further formula digit.
std::string NoteNamesText(int root, std::string_view formula);

}  // namespace velmo
