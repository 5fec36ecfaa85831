/*
 * Builds MIDI short messages and passes them to the open port. The channel functions add their
 * status and any transposition, then go through SendChannelMessage and SendShortMessage, which
 * check ranges while the values are still ints. The handle in MidiOutput is the shared state:
 * OpenMidiOutput fills it, CloseMidiOutput empties it, and while it is null a send returns false.
 */
#include "midi/midi_output.h"

namespace velmo {

namespace {

constexpr int kNoteOn = 0x90;
constexpr int kControlChange = 0xB0;
constexpr int kProgramChange = 0xC0;
constexpr int kBankSelect = 0;
constexpr int kAllSoundOff = 120;
constexpr int kAllNotesOff = 123;
constexpr int kChannels = 16;

bool IsDataByte(int value) {
    return value >= 0 && value <= 127;
}
bool IsChannel(int channel) {
    return channel >= 0 && channel < kChannels;
}

// The channel is checked before it is added: channel 16 would turn 0x90 into 0xA0, another kind of
// message that the status check lets through.
bool SendChannelMessage(MidiOutput& output, int kind, int channel, int data1, int data2) {
    return IsChannel(channel) && SendShortMessage(output, kind + channel, data1, data2);
}

}  // namespace

int ShortMessageLength(std::uint8_t status) {
    switch (status & 0xF0) {
        case 0xC0:
        case 0xD0:
            return 2;
        case 0xF0:
            if (status == 0xF2)
                return 3;
            return (status == 0xF1 || status == 0xF3) ? 2 : 1;
        default:
            return 3;
    }
}

std::vector<MidiDevice> ListMidiOutputs(MidiBackend& backend) {
    return backend.devices();
}

bool OpenMidiOutput(MidiOutput& output, int deviceId) {
    // The old port is destroyed before the backend opens the next one, so a failed open leaves no
    // device open.
    CloseMidiOutput(output);
    output.handle = output.backend->open(deviceId);
    return output.handle != nullptr;
}

void CloseMidiOutput(MidiOutput& output) {
    output.handle.reset();
}

bool SendShortMessage(MidiOutput& output, int status, int data1, int data2) {
    if (!output.handle || status < 0x80 || status > 0xFF || !IsDataByte(data1) ||
        !IsDataByte(data2)) {
        return false;
    }
    return output.handle->send(std::uint8_t(status), std::uint8_t(data1), std::uint8_t(data2));
}

bool NoteOn(MidiOutput& output, int channel, int note, int velocity) {
    return SendChannelMessage(output, kNoteOn, channel, note + output.transposition, velocity);
}

bool NoteOff(MidiOutput& output, int channel, int note) {
    // A note on with velocity 0 counts as a note off in MIDI. The transposition must be the one
    // used at the strike, or another note is released.
    return SendChannelMessage(output, kNoteOn, channel, note + output.transposition, 0);
}

bool ControlChange(MidiOutput& output, int channel, int controller, int value) {
    return SendChannelMessage(output, kControlChange, channel, controller, value);
}

bool SetInstrument(MidiOutput& output, int channel, int bank, int program) {
    bool bankSent = ControlChange(output, channel, kBankSelect, bank);
    // The bank goes first because it takes effect with the program change after it. The program is
    // sent even when the bank was refused.
    return SendChannelMessage(output, kProgramChange, channel, program, 0) && bankSent;
}

bool SilenceAll(MidiOutput& output) {
    bool allSent = true;
    for (int channel = 0; channel < kChannels; ++channel) {
        // The call stands left of && so that one refused message does not keep the later ones from
        // being sent.
        allSent = ControlChange(output, channel, kAllSoundOff, 0) && allSent;
        allSent = ControlChange(output, channel, kAllNotesOff, 0) && allSent;
    }
    return allSent;
}

}  // namespace velmo
