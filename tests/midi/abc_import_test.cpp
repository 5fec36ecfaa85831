// MIDI files written by an independent tool (abc2midi, from the ABC texts in
// fixtures/) import as the songs their notation describes.
#include <gtest/gtest.h>

#include <cstdlib>

#include "midi/track_import.h"
#include "midi/track_list.h"
#include "temp_folder.h"

namespace velmo::testing {
namespace {

const std::filesystem::path kFixtures = VELMO_SOURCE_DIR "/tests/midi/fixtures";

bool HaveAbc2Midi() {
    return std::system("command -v abc2midi > /dev/null 2>&1") == 0;
}

std::filesystem::path Abc2Midi(const TempFolder& folder, const std::string& name) {
    std::filesystem::path midi = folder / (name + ".mid");
    std::string command = "abc2midi '" + (kFixtures / (name + ".abc")).string() + "' -o '" +
                          midi.string() + "' > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return midi;
}

TEST(AbcImport, TwoVoicesBecomeTwoTracksAfterTheTempoTrack) {
    if (!HaveAbc2Midi())
        GTEST_SKIP() << "abc2midi is not installed (scripts/install-deps)";
    TempFolder folder;
    std::filesystem::path scale = Abc2Midi(folder, "two_voice_scale");
    EXPECT_EQ(ListTracks(scale).entries.size(), 3u);
    // Quarter notes in 4/4: a bar line after every fourth.
    EXPECT_EQ(ImportTrack(scale, 2).songText,
              "c 202d 202e 202f 202\\ 000g 202a 202b 202c 302\\ 000");
    // A whole note has no value of its own: a dotted half and a quarter rest.
    EXPECT_EQ(ImportTrack(scale, 3).songText, "c.101\\ 000p 002g.001\\ 000");
}

TEST(AbcImport, ChordsRestsAndDottedNotesInThreeFour) {
    if (!HaveAbc2Midi())
        GTEST_SKIP() << "abc2midi is not installed (scripts/install-deps)";
    TempFolder folder;
    std::filesystem::path waltz = Abc2Midi(folder, "two_voice_waltz");
    ImportResult melody = ImportTrack(waltz, 2);
    EXPECT_EQ(melody.songText, "d 301ba201ga201p 002\\ 000d.302c 304b 202\\ 000a.201\\ 000");
    EXPECT_TRUE(melody.messages.empty());
}

}  // namespace
}  // namespace velmo::testing
