// What every window of the program is given when it is made: the platform's
// services, the shared state, the program's one MIDI output and speaker
// voice, and the directory through which it reaches the other windows.
#pragma once

#include "midi/midi_output.h"
#include "midi/speaker_voice.h"
#include "platform/services.h"
#include "windows/shared/shared_state.h"
#include "windows/shared/window_directory.h"

namespace velmo {

struct WindowContext {
    PlatformServices& services;
    SharedState& state;
    MidiOutput& midiOutput;
    SpeakerVoice& speakerVoice;
    WindowDirectory& windows;
};

}  // namespace velmo
