// AnalysedCount as the literal enumeration of every combination of chord-tone
// frets reaches it for one key, worked out by arithmetic instead of by
// building the combinations.
//
// Each combination counts one, except a combination cut into fret windows
// (wider than FretSpan, at most as wide as estratti allows, its tones not
// missing), which counts its counted windows instead: all of them with
// Rivolti, else those whose bass is the root on a string other than 0. The
// combinations are counted by the frets their strings may take, string by
// string: by their lowest and highest widening fret through inclusion and
// exclusion, by the tones they sound through the Moebius inversion over the
// subsets of the chord's tones, and the windows by the string that is their
// bass.
#pragma once

#include "finder/chords/chord_on_neck.h"
#include "finder/chords/search_settings.h"
#include "finder/chords/tone_verdicts.h"

namespace velmo {

// The count, held at the largest 32-bit value as the counter is.
long LiteralAnalysedCount(const ChordOnNeck& neck, const SearchSettings& settings,
                          ToneVerdicts& verdicts);

}  // namespace velmo
