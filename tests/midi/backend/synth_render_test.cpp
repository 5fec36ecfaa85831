// The built-in synthesizer rendered offline: a chord played on the manual clock
// becomes a WAV file whose strongest pitches are the chord's notes, whichever
// General MIDI soundfont the machine has.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "../wav_reading.h"
#include "midi/backend/offline_rendering.h"
#include "midi/backend/soundfont.h"
#include "midi/backend/system_sound.h"
#include "midi/midi_output.h"
#include "temp_folder.h"

namespace velmo::testing {
namespace {

TEST(SynthRender, CMajorChordSoundsAtItsThreeNotes) {
    SystemSound sound("", false);
    if (!sound.synthesizer())
        GTEST_SKIP() << "no General MIDI soundfont installed";
    std::cout << "soundfont: " << SoundfontFile(*sound.soundfont()).string() << "\n";
    ManualClock clock;
    OfflineRendering rendering(*sound.synthesizer(), clock);
    MidiOutput output(rendering);
    ASSERT_TRUE(OpenMidiOutput(output, kBuiltInSynthesizerId));
    // The ocarina is close to a sine in every soundfont: its fundamentals stand out.
    ASSERT_TRUE(SetInstrument(output, 0, 0, 79));
    for (int note : {60, 64, 67})
        ASSERT_TRUE(NoteOn(output, 0, note, 110));
    clock.waitMs(1500);
    for (int note : {60, 64, 67})
        NoteOff(output, 0, note);
    TempFolder folder;
    ASSERT_TRUE(rendering.writeWav(folder / "chord.wav", 200));

    Wav wav = ReadWav(folder / "chord.wav");
    ASSERT_EQ(wav.channels, 2);
    ASSERT_EQ(wav.mono.size(), std::size_t(1.7 * wav.sampleRate));
    std::size_t from = std::size_t(0.05 * wav.sampleRate), to = std::size_t(1.45 * wav.sampleRate);
    EXPECT_GT(Rms(wav.mono, from, to), 0.05) << "too quiet";

    std::vector<std::pair<double, int>> strengths;  // per semitone from C3 to C6
    for (int note = 48; note <= 84; ++note) {
        strengths.push_back(
            {Magnitude(wav.mono, from, to, MidiFrequency(note), wav.sampleRate), note});
    }
    std::sort(strengths.rbegin(), strengths.rend());
    std::vector<int> strongest{strengths[0].second, strengths[1].second, strengths[2].second};
    std::sort(strongest.begin(), strongest.end());
    EXPECT_EQ(strongest, (std::vector<int>{60, 64, 67}));
}

TEST(SystemSound, TheBuiltInSynthesizerIsTheFirstDeviceWhenASoundfontLoads) {
    TempFolder folder;
    WriteBytes(folder / "damaged.sf2", "not a soundfont");
    SystemSound sound((folder / "damaged.sf2").string(), false);
    EXPECT_NE(sound.soundfont(), folder / "damaged.sf2");  // the standard ones are tried next
    MidiOutput output(sound);
    std::vector<MidiDevice> devices = ListMidiOutputs(sound);
    if (!sound.synthesizer()) {
        // No sound at all: no entry for the synthesizer, and it cannot open.
        EXPECT_TRUE(devices.empty() || devices[0].id != kBuiltInSynthesizerId);
        EXPECT_FALSE(OpenMidiOutput(output, kBuiltInSynthesizerId));
        EXPECT_EQ(sound.soundfontFile(), "");
        GTEST_SKIP() << "no General MIDI soundfont installed";
    }
    ASSERT_FALSE(devices.empty());
    EXPECT_EQ(devices[0].id, kBuiltInSynthesizerId);
    EXPECT_EQ(devices[0].name, kBuiltInSynthesizerName);
    ASSERT_TRUE(OpenMidiOutput(output, kBuiltInSynthesizerId));
    EXPECT_TRUE(NoteOn(output, 0, 60, 100));
    EXPECT_TRUE(SilenceAll(output));
}

TEST(SystemSound, TheSoundfontNamedInTheSettingsComesFirstAndIsToldByItsFile) {
    const std::filesystem::path small = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    if (!std::filesystem::exists(small))
        GTEST_SKIP() << small << " is not installed";
    TempFolder folder;
    std::filesystem::copy_file(small, folder / "chosen.sf2");
    // A link, as Debian's default-GM names are.
    std::filesystem::create_symlink(folder / "chosen.sf2", folder / "default.sf2");
    SystemSound sound((folder / "default.sf2").string(), false);
    EXPECT_EQ(sound.soundfont(), folder / "default.sf2");
    EXPECT_EQ(sound.soundfontFile(), (folder / "chosen.sf2").string());
    ASSERT_NE(sound.synthesizer(), nullptr);
    EXPECT_EQ(sound.soundfontFile(), (folder / "chosen.sf2").string());  // once loaded too
}

// Opening the synthesizer starts loading its soundfont and returns at once;
// the notes asked meanwhile sound once it is loaded, in the order asked.
TEST(SystemSound, NotesAskedBeforeTheSoundfontLoadsSoundOnceItHas) {
    const std::filesystem::path small = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    if (!std::filesystem::exists(small))
        GTEST_SKIP() << small << " is not installed";
    SystemSound sound(small.string(), false);
    std::unique_ptr<MidiPort> port = sound.open(kBuiltInSynthesizerId);
    ASSERT_NE(port, nullptr);
    EXPECT_TRUE(port->send(0xC0, 79, 0));
    EXPECT_TRUE(port->send(0x90, 72, 110));
    ASSERT_NE(sound.synthesizer(), nullptr);  // waits for the loading
    std::vector<std::int16_t> samples;
    sound.synthesizer()->render(samples, 22050);
    long loudest = 0;
    for (std::int16_t sample : samples)
        loudest = std::max(loudest, long(std::abs(sample)));
    EXPECT_GT(loudest, 1000) << "the note kept while loading did not sound";

    // Once loaded, a message goes straight to the synthesizer.
    EXPECT_TRUE(port->send(0x80, 72, 0));
}

}  // namespace
}  // namespace velmo::testing
