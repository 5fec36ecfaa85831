// The fixed playback sequences: the tuning, a chord, a scale. Each opens the
// chosen device, sets the instrument, plays while waiting on the clock,
// silences every channel and closes the device again.
#pragma once

#include "core/object_notes.h"  // CumulativeNotes

#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "core/instrument.h"
#include "midi/midi_output.h"

namespace velmo {

// What a sequence plays on: the output, the clock it waits on, and the
// device and program chosen in the sound settings.
struct Playback {
    MidiOutput& output;
    Clock& clock;
    int deviceId = kBuiltInSynthesizerId;
    int program = 0;
};

// Waits until `ms` milliseconds have passed on the clock since the call.
void WaitFor(Clock& clock, double ms);

// Stopping: every sequence and song checks the output's stop request
// (`songStop`) while it waits and ends at once when it is raised, its sound
// silenced. A sequence clears an earlier request when it starts.
void RequestPlaybackStop(MidiOutput& output);
// Waits like WaitFor, in short steps, and returns false as soon as a stop
// was requested.
bool WaitUnlessStopped(MidiOutput& output, Clock& clock, double ms);

// Each returns false, having played nothing, when the device cannot be
// opened; a stopped sequence returns true.
bool PlayTuning(Playback& playback, const Instrument& instrument);
bool PlayChord(Playback& playback, std::string_view formula, int root);
bool PlayScale(Playback& playback, std::string_view formula, int root);
// A chord position: its absolute notes (lowest first) struck together five
// times, 700 ms apart. `song` receives the strikes as song tokens.
bool PlayPosition(Playback& playback, const std::vector<int>& notes, std::string& song);
// A scale position: the notes of `sequence` one after another, 300 ms apart,
// and 300 ms more at the end. `song` receives the song tokens of `copied`.
bool PlayScalePosition(Playback& playback, const std::vector<int>& sequence,
                       const std::vector<int>& copied, std::string& song);

}  // namespace velmo
