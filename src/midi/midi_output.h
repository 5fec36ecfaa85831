// The one MIDI output of the program: the device list, the open device and
// the channel messages sent to it. Devices come from a backend (the built-in
// synthesizer, the sequencer's ports, a recording for tests).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmo {

// An entry of the device list: identifier -1 is the built-in synthesizer,
// 0..n-1 the numbered output ports.
struct MidiDevice {
    int id = 0;
    std::string name;
};

inline constexpr int kBuiltInSynthesizerId = -1;
inline constexpr const char* kBuiltInSynthesizerName = "Sintetizzatore interno";

// The bytes a short message takes on the wire (a short message always
// carries two data bytes; program change, channel pressure and most system
// messages use fewer).
int ShortMessageLength(std::uint8_t status);

// An open device.
class MidiPort {
public:
    virtual ~MidiPort() = default;
    // Sends one short message; false when the device did not take it.
    virtual bool send(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) = 0;
};

// A device that hands every message to a function (a synthesizer's input).
class ForwardingPort : public MidiPort {
public:
    using Receiver = std::function<bool(std::uint8_t, std::uint8_t, std::uint8_t)>;
    explicit ForwardingPort(Receiver receiver) : receiver_(std::move(receiver)) {}
    bool send(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) override {
        return receiver_(status, data1, data2);
    }

private:
    Receiver receiver_;
};

class MidiBackend {
public:
    virtual ~MidiBackend() = default;
    virtual std::vector<MidiDevice> devices() = 0;
    // The device opened, or null when it cannot be opened.
    virtual std::unique_ptr<MidiPort> open(int id) = 0;
    // The soundfont file the built-in synthesizer plays; empty when the
    // synthesizer is not listed or the backend has no files.
    virtual std::string soundfontFile() { return {}; }
};

// The state shared by every window that plays.
struct MidiOutput {
    explicit MidiOutput(MidiBackend& source) : backend(&source) {}

    MidiBackend* backend;
    std::unique_ptr<MidiPort> handle;  // the open device; null when none is open
    int transposition = 0;             // semitones added by NoteOn and NoteOff
    int songTempo = 0;                 // quarter notes per minute of PlaySong; 0 plays as 120
    int songNoteOffset = 0;            // semitones added to every song note
    int songSpeedPercent = 100;        // the song tempo's share a song plays at, read as it plays
    bool songStop = false;             // set by the stop command; PlaySong ends when it sees it
};

std::vector<MidiDevice> ListMidiOutputs(MidiBackend& backend);

// Closes any open device and opens `deviceId`; true when it is open.
bool OpenMidiOutput(MidiOutput& output, int deviceId);
void CloseMidiOutput(MidiOutput& output);

// Every message function returns whether the message reached an open device.
// A status outside 0x80..0xFF, a channel outside 0..15 or a data byte outside
// 0..127 (a note moved out of range by the transpositions) is not sent: it
// would be read as a different message.
bool SendShortMessage(MidiOutput& output, int status, int data1, int data2);
bool NoteOn(MidiOutput& output, int channel, int note, int velocity);
bool NoteOff(MidiOutput& output, int channel, int note);
bool ControlChange(MidiOutput& output, int channel, int controller, int value);
bool SetInstrument(MidiOutput& output, int channel, int bank, int program);
// All sound off, then all notes off, on channels 0..15.
bool SilenceAll(MidiOutput& output);

}  // namespace velmo
