/*
 * Drives the midi-tracks, midi-import, tab, devices and play commands on files made in a temporary
 * folder, then reads back what they print or write. MIDI input is built byte by byte, and rendered
 * sound is measured for length, onsets and pitch, not compared with a stored recording. Tests that
 * render sound are skipped when play returns 1, which they take to mean that no soundfont is
 * installed. Tests that only write or refuse need no soundfont and are never skipped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "../midi/midi_bytes.h"
#include "../midi/wav_reading.h"
#include "run_cli.h"
#include "temp_folder.h"

namespace velmo::testing {
namespace {

// The string is built from a pair of iterators, so zero bytes inside the MIDI data do not cut it
// short.
void WriteMidi(const std::filesystem::path& path, const Bytes& bytes) {
    WriteBytes(path, std::string(bytes.begin(), bytes.end()));
}

TEST(MidiCli, TracksAndImportOfAFile) {
    TempFolder folder;
    // The name holds a Latin-1 byte, E0, which must be listed as the UTF-8 pair C3 A0. Each note
    // lasts 96 ticks, one quarter at the file's division of 96.
    Bytes melody = Join(
        {TrackName("Melodia \xE0"), On(0, 60), Off(96, 60), On(0, 64), Off(96, 64), EndOfTrack()});
    WriteMidi(folder / "song.mid", MidiFile(1, 96, {Track(EndOfTrack()), Track(melody)}));
    std::string file = (folder / "song.mid").string();

    CliResult tracks = RunCli("midi-tracks '" + file + "'");
    EXPECT_EQ(tracks.status, 0);
    // The number in brackets is the track's length in bytes: 4 for a track holding just the
    // end-of-track event. A track without a name shows question marks.
    EXPECT_EQ(tracks.out,
              " 1:?? (4)\n 2:Melodia \xC3\xA0(" + std::to_string(melody.size()) + ")\n");
    CliResult song = RunCli("midi-import '" + file + "' 2");
    EXPECT_EQ(song.status, 0);
    EXPECT_EQ(song.out, "c 202e 202\n");
}

TEST(MidiCli, RefusedAndUnreadableFilesFail) {
    TempFolder folder;
    Bytes note = Join({On(0, 60), Off(96, 60)});
    WriteMidi(folder / "zero.mid", MidiFile(0, 96, {Track(note)}));
    // Format 0 allows a single track, so the import of this file with two must fail.
    WriteMidi(folder / "odd.mid", MidiFile(0, 96, {Track(note), Track(note)}));
    CliResult zero = RunCli("midi-import '" + (folder / "zero.mid").string() + "' 1");
    EXPECT_EQ(zero.status, 0);  // format 0: its one track
    EXPECT_EQ(zero.out, "c 202\n");
    EXPECT_EQ(RunCli("midi-import '" + (folder / "odd.mid").string() + "' 1").status, 1);
    EXPECT_EQ(RunCli("midi-tracks '" + (folder / "zero.mid").string() + "'").status, 0);
    // A file that cannot be read is status 1, while a missing or non-numeric track number below is
    // a usage error, status 2.
    EXPECT_EQ(RunCli("midi-tracks '" + (folder / "none.mid").string() + "'").status, 1);
    EXPECT_EQ(RunCli("midi-import '" + (folder / "zero.mid").string() + "'").status, 2);
    EXPECT_EQ(RunCli("midi-import '" + (folder / "zero.mid").string() + "' two").status, 2);
}

TEST(MidiCli, TheTabCommandsMidiFileImportsAsTheSong) {
    TempFolder folder;
    // Mixes durations, rests, accidentals, octaves and bar marks, so that a loss in either
    // direction changes the text.
    const std::string song = "e 204g 204b.204c 308\\ 000d 302fa302aa302p 004e 304\\ 000";
    std::string file = (folder / "song.mid").string();
    ASSERT_EQ(RunCli("tab '" + song + "' --best --midi '" + file + "'").status, 0);
    CliResult tracks = RunCli("midi-tracks '" + file + "'");
    // The notes are in the second track, which is why the import below asks for track 2.
    EXPECT_NE(tracks.out.find(" 2:Guitar("), std::string::npos) << tracks.out;
    CliResult imported = RunCli("midi-import '" + file + "' 2");
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, song + "\n");
}

// Whether one of the General MIDI soundfonts Debian's packages install is here.
bool SoundfontInstalled() {
    for (const char* file :
         {"/usr/share/sounds/sf3/default-GM.sf3", "/usr/share/sounds/sf2/default-GM.sf2",
          "/usr/share/sounds/sf2/TimGM6mb.sf2"}) {
        // Links are followed here, so a default-GM link counts only if its target exists.
        if (std::filesystem::is_regular_file(file))
            return true;
    }
    return false;
}

TEST(MidiCli, DevicesAreListedOneALineTheSynthesizerWithItsSoundfont) {
    CliResult devices = RunCli("devices");
    EXPECT_EQ(devices.status, 0);
    std::istringstream lines(devices.out);
    int synthesizers = 0;
    for (std::string line; std::getline(lines, line);) {
        std::smatch synthesizer;
        // The whole line must match: device -1, a name and a soundfont path, parted by tabs. Other
        // devices have a number from 0 up and a name, with no third field.
        if (std::regex_match(line, synthesizer, std::regex("-1\t[^\t]+\t(.+)"))) {
            ++synthesizers;
            // the file that plays, with links followed
            EXPECT_TRUE(std::filesystem::is_regular_file(synthesizer[1].str())) << line;
            EXPECT_FALSE(std::filesystem::is_symlink(synthesizer[1].str())) << line;
        } else {
            EXPECT_TRUE(std::regex_match(line, std::regex("[0-9]+\t[^\t]+"))) << line;
        }
    }
    EXPECT_LE(synthesizers, 1) << devices.out;
    // A soundfont may also be found elsewhere, so its absence from the known paths does not mean
    // the synthesizer must be missing.
    if (SoundfontInstalled()) {
        EXPECT_EQ(synthesizers, 1) << "a soundfont is installed:\n" << devices.out;
    }
}

TEST(MidiCli, PlayRendersASongToAWavFile) {
    struct Case {
        const char* song;
        double seconds;
    };
    // Then a second for the release.
    for (const Case& c : std::vector<Case>{
             {"c 302e 302g 302\r\n", 1.5 + 0.4},      // three quarters at 120, the closing 400 ms
             {"c 104d 104p 108e 104*", 0.875 + 0.4},  // the rest takes its time
         }) {
        TempFolder folder;
        WriteBytes(folder / "song.mus", c.song);
        std::string wav = (folder / "song.wav").string();
        CliResult played =
            RunCli("play '" + (folder / "song.mus").string() + "' --render '" + wav + "'");
        // The skip leaves the whole test, not just this case.
        if (played.status == 1)
            GTEST_SKIP() << "no General MIDI soundfont installed";
        ASSERT_EQ(played.status, 0);
        std::string bytes = ReadBytes(wav);
        // 44 bytes is the header of a plain PCM WAV file; more than that means there are samples,
        // and the header fields read below are within bounds.
        ASSERT_GT(bytes.size(), 44u);
        // Reads a little-endian 32-bit number. The cast to an unsigned byte comes first, because a
        // signed char of 0x80 or more would spread its sign over the higher bits.
        auto field = [&](std::size_t at) {
            return std::uint32_t(std::uint8_t(bytes[at])) |
                   std::uint32_t(std::uint8_t(bytes[at + 1])) << 8 |
                   std::uint32_t(std::uint8_t(bytes[at + 2])) << 16 |
                   std::uint32_t(std::uint8_t(bytes[at + 3])) << 24;
        };
        // Offset 40 holds the size of the sample data and offset 24 the sample rate; a frame takes
        // 4 bytes. At 44100 Hz, for example, 511560 bytes would be 2.9 seconds, the length
        // expected of the first song.
        double seconds = double(field(40)) / 4.0 / double(field(24));  // 16-bit stereo frames
        EXPECT_NEAR(seconds, c.seconds + 1.0, 0.01) << c.song;
    }
}

// The moments (in ms) where the sound's level jumps: a click or a note struck.
std::vector<double> Onsets(const Wav& wav) {
    const std::size_t window = std::size_t(wav.sampleRate) / 100;  // 10 ms
    std::vector<double> level;
    // A last piece shorter than a window is dropped.
    for (std::size_t from = 0; from + window <= wav.mono.size(); from += window)
        level.push_back(Rms(wav.mono, from, from + window));
    std::vector<double> onsets;
    for (std::size_t w = 0; w < level.size(); ++w) {
        // Looking two windows back catches an attack that is spread over a window boundary. Before
        // the start the level counts as silence, so a sound at 0 ms is found too.
        double before = w >= 2 ? level[w - 2] : 0;
        // The fixed floor keeps faint noise out, and the doubling ignores slow swells: after a
        // level of 0.02 the sound must exceed 0.045.
        bool jump = level[w] > 0.01 && level[w] > 2.0 * before + 0.005;
        // Jumps within 150 ms of the last onset belong to the same attack. The song's beats are
        // 500 ms apart, so none of them is lost.
        if (jump && (onsets.empty() || double(w) * 10 - onsets.back() > 150))
            onsets.push_back(double(w) * 10);
    }
    return onsets;
}

TEST(MidiCli, PlayRendersCountInAndLoopedBars) {
    TempFolder folder;
    // Three bars of two quarters at 120; bars 1-2 are looped twice after a bar of clicks.
    WriteBytes(folder / "song.mus", "c 302g 302\\ 000e 302c 402\\ 000a 301\\ 000");
    std::string wav = (folder / "practice.wav").string();
    CliResult played = RunCli("play '" + (folder / "song.mus").string() + "' --render '" + wav +
                              "' --count-in 1 --loop 1-2 --times 2");
    if (played.status == 1)
        GTEST_SKIP() << "no General MIDI soundfont installed";
    ASSERT_EQ(played.status, 0) << played.err;
    Wav sound = ReadWav(wav);
    ASSERT_GT(sound.sampleRate, 0);
    std::vector<double> expected{0,    500,                // the count-in's two clicks
                                 1000, 1500, 2000, 2500,   // bars 1-2
                                 3000, 3500, 4000, 4500};  // and again
    std::vector<double> found = Onsets(sound);
    // Stops on a wrong count, since the loop below indexes both lists together.
    ASSERT_EQ(found.size(), expected.size()) << ::testing::PrintToString(found);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(found[i], expected[i], 20) << i;
    // The count-in is clicks: the first note's pitch is not yet there.
    auto at = [&](double ms) { return std::size_t(ms * sound.sampleRate / 1000); };
    double firstNote = MidiFrequency(60);
    // Both stretches last 400 ms and start 50 ms after a beat, so they compare fairly. Middle C
    // must be over four times stronger under the first note than under the clicks.
    EXPECT_LT(Magnitude(sound.mono, at(50), at(450), firstNote, sound.sampleRate) * 4,
              Magnitude(sound.mono, at(1050), at(1450), firstNote, sound.sampleRate));
    double seconds = double(sound.mono.size()) / sound.sampleRate;
    // Five bars of one second (one of count-in, two bars played twice), then the closing 400 ms
    // and a second for the release.
    EXPECT_NEAR(seconds, 5.0 + 0.4 + 1.0, 0.01);  // bar 3 is not played
}

TEST(MidiCli, PlayWritesThePracticeAsAMidiFileWithAMetronomeTrack) {
    TempFolder folder;
    WriteBytes(folder / "song.mus", "c 302g 302\\ 000e 302c 402\\ 000");
    std::string mid = (folder / "practice.mid").string();
    CliResult written = RunCli("play '" + (folder / "song.mus").string() + "' --midi '" + mid +
                               "' --metronome --count-in 1");
    ASSERT_EQ(written.status, 0) << written.err;
    std::string bytes = ReadBytes(mid);
    ASSERT_GT(bytes.size(), 14u);
    EXPECT_EQ(bytes.substr(0, 4), "MThd");
    // The track count is a big-endian 16-bit number at offsets 10 and 11 of the 14-byte header, so
    // its low byte is enough for a small count.
    EXPECT_EQ(bytes[11], 3);  // tempo, guitar and metronome tracks
    EXPECT_NE(bytes.find("Metronome"), std::string::npos);
}

TEST(MidiCli, PlayRefusesPracticeOutsideItsRanges) {
    TempFolder folder;
    WriteBytes(folder / "song.mus", "c 302g 302\\ 000e 302c 402\\ 000");
    // The trailing blank separates the output path from the flags added for each case.
    std::string song = "play '" + (folder / "song.mus").string() + "' --render '" +
                       (folder / "out.wav").string() + "' ";
    struct Case {
        const char* flags;
        int status;
        const char* said;
    };
    // Malformed or out-of-range flags give status 2. A loop to bar 3 is well formed and fails only
    // against this two-bar song, hence status 1; the text looked for tells it from other failures
    // with that status.
    for (const Case& c : std::vector<Case>{{"--speed 20", 2, "25"},
                                           {"--count-in 9", 2, "8"},
                                           {"--loop 2-1", 2, "A-B"},
                                           {"--loop x", 2, "A-B"},
                                           {"--speed-up 60", 2, "50"},
                                           {"--loop 1-3", 1, "2 battute"},
                                           {"--loop 1-2 --times 0", 2, "--times N"}}) {
        CliResult result = RunCli(song + c.flags);
        EXPECT_EQ(result.status, c.status) << c.flags << ": " << result.err;
        EXPECT_NE(result.err.find(c.said), std::string::npos) << c.flags << ": " << result.err;
        // The cases share one folder, so a file left by one refusal would also fail those after
        // it.
        EXPECT_FALSE(std::filesystem::exists(folder / "out.wav")) << c.flags;
    }
}

}  // namespace
}  // namespace velmo::testing
