// The state the sound-settings window shows and every player reads: the
// device list, the instrument list, the sound switch and the transpositions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "midi/instrument_names.h"
#include "midi/midi_output.h"
#include "midi/playback.h"
#include "midi/speaker_note.h"

namespace velmo {

// No field is stored in the settings file; soundfont is the file the
// synthesizer found (the one [Settings] Soundfont names is tried first,
// soundfont.h).
struct SoundSettings {
    std::vector<MidiDevice> devices;       // MidiOutput
    int selectedDevice = -1;               // index into devices; -1 none
    std::vector<std::string> instruments;  // Strumenti
    int selectedInstrument = kKotoProgram;
    bool soundActive = true;  // SuonoAttivo
    std::string soundfont;    // the built-in synthesizer's file; empty when it is not listed
    SpeakerSettings speaker;
    // The user was told that no sound device could be opened (once a run).
    bool noDeviceTold = false;

    // The device and instrument lists (and the MIDI play commands) are
    // enabled only when there is a device.
    bool midiEnabled() const { return !devices.empty(); }
    // The identifier of the selected device (the built-in synthesizer when none is).
    int deviceId() const;
};

// What loading the window does: speaker tempo 240 and transposition 0, the
// device list with its first entry selected (sound switched off when there is
// none) and the synthesizer's soundfont, the instrument list with "Koto" selected.
void LoadSoundSettings(SoundSettings& settings, MidiBackend& backend);

// The instrument list clicked: the program goes to channel 0 of the output
// that is open now, if any; the next playback sets it itself.
void SelectInstrument(SoundSettings& settings, MidiOutput& output, int index);

// The transposition box changed: its numeric value (0 for a text that is not
// a number) becomes both the speaker's and the MIDI transposition.
void SetTransposition(SoundSettings& settings, MidiOutput& output, std::string_view text);

// The chosen device and instrument, for the playback sequences.
Playback ChosenPlayback(const SoundSettings& settings, MidiOutput& output, Clock& clock);

}  // namespace velmo
