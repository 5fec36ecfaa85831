/*
 * Fills the sound settings, applies the user's changes and hands the choices to the playback
 * sequences. A change is stored in the settings and also passed to the MidiOutput, so that both
 * agree. ChosenPlayback then reads the device and program from the settings each time.
 */
#include "midi/sound_settings.h"

#include <algorithm>

#include "base/text.h"

namespace velmo {

namespace {

// The transposition is a 16-bit value; anything beyond moves every note out
// of range anyway.
constexpr long kTranspositionLimit = 32767;

}  // namespace

int SoundSettings::deviceId() const {
    if (selectedDevice < 0 || selectedDevice >= int(devices.size()))
        return kBuiltInSynthesizerId;
    return devices[std::size_t(selectedDevice)].id;
}

void LoadSoundSettings(SoundSettings& settings, MidiBackend& backend) {
    settings.speaker = SpeakerSettings{};
    settings.devices = ListMidiOutputs(backend);
    settings.soundfont = backend.soundfontFile();
    settings.selectedDevice = settings.devices.empty() ? -1 : 0;
    // The sound is only switched off here; when devices exist, the switch keeps its earlier value.
    if (settings.devices.empty())
        settings.soundActive = false;
    settings.instruments = FillInstrumentList();
    settings.selectedInstrument = kKotoProgram;
}

void SelectInstrument(SoundSettings& settings, MidiOutput& output, int index) {
    settings.selectedInstrument = index;
    // With no device open nothing is sent, but the stored index still reaches the next playback
    // through ChosenPlayback.
    SetInstrument(output, 0, 0, index);
}

void SetTransposition(SoundSettings& settings, MidiOutput& output, std::string_view text) {
    // Clamped while still a long, so the narrowing to int cannot change the value: 40000 becomes
    // 32767.
    int value = int(std::clamp(NumericValue(text), -kTranspositionLimit, kTranspositionLimit));
    settings.speaker.transposition = value;
    output.transposition = value;
}

Playback ChosenPlayback(const SoundSettings& settings, MidiOutput& output, Clock& clock) {
    // The result refers to the output and clock, so both must outlive it; device and program are
    // copies, which later changes do not reach.
    return Playback{output, clock, settings.deviceId(), settings.selectedInstrument};
}

}  // namespace velmo
