// The playability tests of a chord position that depend only on the position
// itself. Each reads the working copy of a fingering (muted strings above 99).
#pragma once

#include "core/instrument.h"
#include "core/intervals.h"
#include "finder/chords/fingering.h"
#include "finder/chords/search_chord.h"

namespace velmo {

// The tones a position may leave out: `present` (relative to the root) plus the
// root and the fifth, and the tones each tension makes optional, applied in turn.
IntervalMask WithOptionalTones(IntervalMask present);

// Fretting fingers, one shared by the strings on minFret when they can be barred.
int CountFingers(const Fingering& working, int lastString, int minFret);

// Whether the sounding strings, from the bass up, are the chord's drop-2 voicing.
bool IsDropTwo(const Fingering& working, const Instrument& instrument, const SearchChord& chord);

// Whether the position can be strummed: a muted string between sounding ones
// can only be damped by the finger of the fretted string below it.
bool IsStrummable(const Fingering& working, int lastString);

// Whether the position is a bass plus exactly three adjacent higher strings.
bool IsOnePlusThree(const Fingering& working, int lastString);

// Sets of strings as bits (bit s for string s): the longest run of adjacent
// strings, and whether gaps lie between the strings of the set.
int LongestRun(int strings);
bool IsBroken(int strings);

// Rotations between pitch-class sets and root-relative masks.
int RotateUp(int mask, int semitones);
int RotateDown(int mask, int semitones);

}  // namespace velmo
