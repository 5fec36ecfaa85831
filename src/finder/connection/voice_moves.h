// The two enumerations of the chord connection: the voice moves from a
// source position to the tones of a target chord, and the layouts of a set of
// pitches on the strings.
#pragma once

#include <functional>
#include <vector>

#include "core/instrument.h"

namespace velmo {

// The odometer: voice v takes, in ascending order, every pitch from
// maxVoiceMove below SourcePitches[v] up to maxVoiceMove − 1 above it whose
// pitch class is in `targetMask` (absolute pitch classes), and always above
// the value of voice v − 1, so the voices stay strictly ascending; the last
// voice turns fastest. `voicing` receives each complete TargetPitches and
// returns false to end the enumeration at once. Pitches that no string of
// the instrument can hold are left out.
void EnumerateVoiceMoves(const std::vector<int>& SourcePitches, int targetMask, int maxVoiceMove,
                         const Instrument& instrument,
                         const std::function<bool(const std::vector<int>&)>& voicing);

// Every layout of ascending pitches on strings: voice 0 from the lowest
// string, each further voice on a higher string (a smaller index) than the
// one before. A voice fits a string when it is not below the open string and
// within its 99 frets; a voice below a string sends the search back to the
// voice before. `layout` receives each assignment, one string per voice, and
// returns false to end the enumeration at once.
void LayVoicing(const std::vector<int>& TargetPitches, const Instrument& instrument,
                const std::function<bool(const std::vector<int>&)>& layout);

}  // namespace velmo
