#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "../midi/midi_bytes.h"
#include "run_cli.h"
#include "temp_folder.h"

namespace velmo::testing {
namespace {

void WriteMidi(const std::filesystem::path& path, const Bytes& bytes) {
    WriteBytes(path, std::string(bytes.begin(), bytes.end()));
}

TEST(MidiCli, TracksAndImportOfAFile) {
    TempFolder folder;
    Bytes melody = Join(
        {TrackName("Melodia \xE0"), On(0, 60), Off(96, 60), On(0, 64), Off(96, 64), EndOfTrack()});
    WriteMidi(folder / "song.mid", MidiFile(1, 96, {Track(EndOfTrack()), Track(melody)}));
    std::string file = (folder / "song.mid").string();

    CliResult tracks = RunCli("midi-tracks '" + file + "'");
    EXPECT_EQ(tracks.status, 0);
    EXPECT_EQ(tracks.out,
              " 1:?? (4)\n 2:Melodia \xC3\xA0(" + std::to_string(melody.size()) + ")\n");
    CliResult song = RunCli("midi-import '" + file + "' 2");
    EXPECT_EQ(song.status, 0);
    EXPECT_EQ(song.out, "c 202e 202\n");
}

TEST(MidiCli, RefusedAndUnreadableFilesFail) {
    TempFolder folder;
    WriteMidi(folder / "zero.mid", MidiFile(0, 96, {Track(Join({On(0, 60), Off(96, 60)}))}));
    EXPECT_EQ(RunCli("midi-import '" + (folder / "zero.mid").string() + "' 1").status, 1);
    EXPECT_EQ(RunCli("midi-tracks '" + (folder / "zero.mid").string() + "'").status, 0);
    EXPECT_EQ(RunCli("midi-tracks '" + (folder / "none.mid").string() + "'").status, 1);
    EXPECT_EQ(RunCli("midi-import '" + (folder / "zero.mid").string() + "'").status, 2);
    EXPECT_EQ(RunCli("midi-import '" + (folder / "zero.mid").string() + "' two").status, 2);
}

// Whether one of the General MIDI soundfonts Debian's packages install is here.
bool SoundfontInstalled() {
    for (const char* file :
         {"/usr/share/sounds/sf3/default-GM.sf3", "/usr/share/sounds/sf2/default-GM.sf2",
          "/usr/share/sounds/sf2/TimGM6mb.sf2"}) {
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
    if (SoundfontInstalled()) {
        EXPECT_EQ(synthesizers, 1) << "a soundfont is installed:\n" << devices.out;
    }
}

TEST(MidiCli, PlayRendersASongToAWavFile) {
    TempFolder folder;
    WriteBytes(folder / "song.mus", "c 302e 302g 302\r\n");
    std::string wav = (folder / "song.wav").string();
    CliResult played =
        RunCli("play '" + (folder / "song.mus").string() + "' --render '" + wav + "'");
    if (played.status == 1)
        GTEST_SKIP() << "no General MIDI soundfont installed";
    ASSERT_EQ(played.status, 0);
    std::string bytes = ReadBytes(wav);
    ASSERT_GT(bytes.size(), 44u);
    auto field = [&](std::size_t at) {
        return std::uint32_t(std::uint8_t(bytes[at])) |
               std::uint32_t(std::uint8_t(bytes[at + 1])) << 8 |
               std::uint32_t(std::uint8_t(bytes[at + 2])) << 16 |
               std::uint32_t(std::uint8_t(bytes[at + 3])) << 24;
    };
    double seconds = double(field(40)) / 4.0 / double(field(24));  // 16-bit stereo frames
    // Three quarters at 120, the song's closing 400 ms, a second for the release.
    EXPECT_NEAR(seconds, 1.5 + 0.4 + 1.0, 0.01);
}

}  // namespace
}  // namespace velmo::testing
