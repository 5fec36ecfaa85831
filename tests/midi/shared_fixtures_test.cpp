// The public edge-case and malformed MIDI files beside the project: every one
// is listed and imported, or refused with a message, and what is imported is
// a well-formed song text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "midi/midi_file.h"
#include "midi/song_token.h"
#include "midi/track_import.h"
#include "midi/track_list.h"

namespace velmo::testing {
namespace {

// The shared folder beside the repository; VELMO_SHARED_DIR in the environment
// names it for a checkout that lives elsewhere (a worktree).
const std::filesystem::path kFixtures =
    std::filesystem::path(std::getenv("VELMO_SHARED_DIR") ? std::getenv("VELMO_SHARED_DIR")
                                                          : VELMO_SHARED_DIR) /
    "fixtures/midi";

// Whole tokens, each a song letter, a separator, an octave digit and two digits.
bool IsSongText(const std::string& text) {
    if (text.size() % kTokenLength != 0)
        return false;
    for (std::size_t at = 0; at < text.size(); at += kTokenLength) {
        std::string_view token = std::string_view(text).substr(at, kTokenLength);
        if (kSongAlphabet.find(token[0]) == std::string_view::npos)
            return false;
        if (std::string_view(" .a").find(token[1]) == std::string_view::npos)
            return false;
        for (char digit : token.substr(2)) {
            if (digit < '0' || digit > '9')
                return false;
        }
    }
    return true;
}

// Whether the tests run under CI: CI services set CI, most of them to "true".
bool UnderCi() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && *ci != '\0' && std::string_view(ci) != "false" &&
           std::string_view(ci) != "0";
}

// The corpus is beside the checkout on the developers' machines and skipped
// where it is missing; under CI it must be there, so that its files are
// always read.
class SharedMidiFixtures : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::filesystem::is_directory(kFixtures))
            return;
        if (UnderCi())
            FAIL() << "no MIDI corpus at " << kFixtures << ", and CI is set: under CI it must be "
                   << "there (VELMO_SHARED_DIR names the folder holding fixtures/midi)";
        GTEST_SKIP() << "no MIDI corpus at " << kFixtures;
    }
};

TEST_F(SharedMidiFixtures, EveryFileIsReadSafely) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kFixtures)) {
        if (entry.path().extension() != ".mid")
            continue;
        ++files;
        TrackList list = ListTracks(entry.path());
        for (int track = 1; track <= int(list.entries.size()) + 1; ++track) {
            ImportResult result = ImportTrack(entry.path(), track);
            EXPECT_TRUE(IsSongText(result.songText)) << entry.path() << " track " << track;
            if (result.songText.empty() && track == 1) {
                // Nothing imported: either refused with a message or a track without notes.
                EXPECT_TRUE(!result.messages.empty() || !list.entries.empty()) << entry.path();
            }
        }
    }
    EXPECT_GT(files, 80);
}

TEST_F(SharedMidiFixtures, KnownFilesGiveTheirTracksAndSongs) {
    struct Case {
        const char* file;
        int track;
        std::string song;
        std::vector<std::string> messages;
    };
    for (const Case& c : std::vector<Case>{
             {"edge-cases/test-2-tracks-type-1.mid",
              2,
              "p 002C 202D 202f 202\\ 000F 202G 202A 202c 302\\ 000C 302",
              {}},
             {"edge-cases/test-multichannel-chords-1.mid",
              2,
              "e 202f 202g 202a 202\\ 000b 202c 302d 302e 302\\ 000",
              {}},
             {"edge-cases/test-c-major-scale.mid",  // format 0: its one track
              1,
              "c 202d 202e 202f 202\\ 000g 202a 202b 202c 302\\ 000",
              {}},
             {"edge-cases/test-empty-file.mid", 1, "", {kMessageNotMidi, kMessageNotFormatOne}},
             {"malformed/MIDIBadHeaderSMTPE.mid", 1, "", {kMessageBadDivision}},
         }) {
        ImportResult result = ImportTrack(kFixtures / c.file, c.track);
        EXPECT_EQ(result.songText, c.song) << c.file;
        EXPECT_EQ(result.messages.texts, c.messages) << c.file;
    }
    EXPECT_EQ(
        ListTracks(kFixtures / "edge-cases/test-karaoke-kar.mid").entries,
        (std::vector<std::string>{" 1:Karaoke .KAR Test(93)", " 2:Lyrics(243)", " 3:?? (233)"}));
    TrackList junk = ListTracks(kFixtures / "edge-cases/test-non-midi-track.mid");
    EXPECT_EQ(junk.entries, std::vector<std::string>{" 1:?? (27)"});
    EXPECT_EQ(junk.messages.texts, std::vector<std::string>{"Non ho capito!"});
}

}  // namespace
}  // namespace velmo::testing
