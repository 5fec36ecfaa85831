// Songs within the file and argument limits that make the literal search
// find more ways than anyone can read: the command ends with what the text
// holds, says so, and its memory stays far below what a machine spares.
#include <gtest/gtest.h>

#include <algorithm>

#include "run_cli.h"
#include "temp_folder.h"

namespace velmo::testing {
namespace {

constexpr long kMemoryLimitMegabytes = 256;

std::string Repeated(const std::string& text, std::size_t times) {
    std::string repeated;
    for (std::size_t i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

struct HostileSong {
    const char* name;
    std::string song;       // the song text, written to a file when long
    std::string arguments;  // after the song
    int status;             // 1: the search stopped at its step cap
};

void PrintTo(const HostileSong& c, std::ostream* out) {
    *out << c.name;
}

// A song file of the documented limit, one token repeated.
std::string FullFile(const std::string& token) {
    return Repeated(token, (1 << 20) / token.size());
}

const std::string kEveryWayCosts0 =
    " --set HorizontalFactor=0 --set VerticalFactor=0 --set MaxDifficulty=100";

const HostileSong kHostileSongs[] = {
    {"TwentyOfOneNote", Repeated("c 302", 20), "", 0},
    {"ThirtyOfOneNote", Repeated("c 302", 30), "", 1},
    {"AFullFileOfOneNote", FullFile("c 302"), "", 1},
    {"AFullFileOfOneNoteBest", FullFile("c 302"), " --best", 0},
    {"EveryWayCostsNothing", FullFile("e 204"), kEveryWayCosts0, 1},
    {"JoinedNotes", FullFile("c 302ea302"), kEveryWayCosts0, 1},
    {"Arpeggio", FullFile("e 204"), kEveryWayCosts0 + " --set ComeArpeggio=1", 1},
};

class BoundedMemoryTest : public ::testing::TestWithParam<HostileSong> {};

TEST_P(BoundedMemoryTest, TheTextIsCutAndSaidAndMemoryStaysSmall) {
    const HostileSong& c = GetParam();
    TempFolder folder;
    std::string song = "'" + c.song + "'";
    if (c.song.size() > 200) {
        WriteBytes(folder / "song.mus", c.song);
        song = "@" + (folder / "song.mus").string();
    }
    CliResult result = RunCli("tab " + song + c.arguments);
    EXPECT_EQ(result.status, c.status) << result.err;
    // A song of more than the 1000 notes read says it was cut, on a line of its own.
    bool cut = c.song.size() / 5 > 1000;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), c.status + (cut ? 1 : 0))
        << result.err;
    EXPECT_EQ(result.err.find("Il brano ha pi\xC3\xB9 di 1000 note") == 0, cut) << result.err;
    EXPECT_LT(result.out.size(), 3'000'000u);
    if (c.arguments.find("--best") == std::string::npos) {
        EXPECT_NE(result.out.find("Il testo è pieno: altre "), std::string::npos);
    }
    if (kMemoryIsMeasured) {
        EXPECT_LT(LargestChildMegabytes(), kMemoryLimitMegabytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Songs, BoundedMemoryTest, ::testing::ValuesIn(kHostileSongs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmo::testing
