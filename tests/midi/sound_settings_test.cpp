/*
 * Checks the choices that shape playback and import: device, instrument, transposition and track.
 * The settings start from the devices that a recording backend lists, later choices change them,
 * and `ChosenPlayback` turns them into the device id and program for the next playback.
 */
#include "midi/sound_settings.h"

#include <gtest/gtest.h>

#include "midi/midi_import.h"
#include "midi/recording_output.h"

namespace velmo::testing {
namespace {

TEST(SoundSettings, LoadSelectsTheFirstDeviceAndKoto) {
    ManualClock clock;
    RecordingBackend backend(clock, {{-1, "Synth"}, {0, "Port A"}});
    SoundSettings settings;
    // Differs from the defaults, so the last checks show that loading puts back tempo 240 and
    // transposition 0.
    settings.speaker = {100, 5};
    LoadSoundSettings(settings, backend);
    EXPECT_TRUE(settings.midiEnabled());
    // `selectedDevice` is a place in the device list, while `deviceId()` is the id found there:
    // place 0 holds id -1.
    EXPECT_EQ(settings.selectedDevice, 0);
    EXPECT_EQ(settings.deviceId(), -1);
    ASSERT_EQ(settings.instruments.size(), 128u);
    EXPECT_EQ(settings.instruments[std::size_t(settings.selectedInstrument)], "Koto");
    EXPECT_EQ(settings.instruments[0], "Acoustic Grand");
    EXPECT_EQ(settings.instruments[127], "Gunshot");
    EXPECT_TRUE(settings.soundActive);
    EXPECT_EQ(settings.speaker.tempo, 240);
    EXPECT_EQ(settings.speaker.transposition, 0);
}

TEST(SoundSettings, NoDeviceSwitchesSoundOff) {
    ManualClock clock;
    RecordingBackend backend(clock, {});
    SoundSettings settings;
    LoadSoundSettings(settings, backend);
    EXPECT_FALSE(settings.midiEnabled());
    EXPECT_FALSE(settings.soundActive);
}

TEST(SoundSettings, TranspositionBoxSetsBothTranspositions) {
    ManualClock clock;
    RecordingBackend backend(clock, {{-1, "Synth"}});
    MidiOutput output(backend);
    SoundSettings settings;
    // The number is read past leading spaces and up to the first character that is no digit; text
    // without a number gives 0, and one too large ends at 32767.
    for (auto [text, value] : std::vector<std::pair<const char*, int>>{
             {"-3", -3}, {"abc", 0}, {" 7 semitoni", 7}, {"99999999", 32767}}) {
        SetTransposition(settings, output, text);
        EXPECT_EQ(settings.speaker.transposition, value) << text;
        EXPECT_EQ(output.transposition, value) << text;
    }
}

TEST(SoundSettings, InstrumentChoiceGoesToTheOpenDeviceAndTheNextPlayback) {
    ManualClock clock;
    RecordingBackend backend(clock, {{-1, "Synth"}, {3, "Port"}});
    MidiOutput output(backend);
    SoundSettings settings;
    LoadSoundSettings(settings, backend);
    SelectInstrument(settings, output, 24);  // no device open: nothing to send to
    EXPECT_TRUE(backend.messages().empty());
    settings.selectedDevice = 1;
    // Program 24 was not sent to a device, yet the settings kept it; place 1 of the list gives id
    // 3.
    Playback playback = ChosenPlayback(settings, output, clock);
    EXPECT_EQ(playback.deviceId, 3);
    EXPECT_EQ(playback.program, 24);
}

// Track -1 stands for no selection: the import is refused and the song already held stays as it
// was.
TEST(MidiImport, ImportNeedsASelectedTrack) {
    MidiImport state;
    state.importedSong = "c 202";
    MessageList messages;
    EXPECT_FALSE(ImportSelectedTrack(state, -1, messages));
    EXPECT_EQ(state.importedSong, "c 202");
    EXPECT_EQ(ImportStartFolder(state, "/program"), "/program");
    state.lastFolder = "/songs";
    EXPECT_EQ(ImportStartFolder(state, "/program"), "/songs");
}

}  // namespace
}  // namespace velmo::testing
