// The guitarist's voicings from a terminal: the preset, the order by
// playability, the difficulty printed, slash chords and their errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "run_cli.h"

namespace velmo::testing {
namespace {

// The newline that ends the text adds no empty element, so the size equals the number of printed
// lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The difficulty printed after an entry's fret list.
int DifficultyOf(const std::string& line) {
    // The search runs from the right, and stoi skips the blanks before the number. A line with no
    // number there makes stoi throw, which fails the test.
    return std::stoi(line.substr(line.rfind(']') + 1));
}

TEST(GuitaristCli, ThePresetListsTheOpenChordFirstEasiestFirst) {
    CliResult c = RunCli("positions C 043 --preset guitarist --playability");
    ASSERT_EQ(c.status, 0) << c.err;
    std::vector<std::string> lines = Lines(c.out);
    // Guards the access to the first line and makes sure the loop below has neighbours to compare.
    ASSERT_GT(lines.size(), 3u);
    // 28 characters cover the padded name (15) and the fret list (13), leaving out the difficulty,
    // whose value is not fixed here.
    EXPECT_EQ(lines[0].substr(0, 28), "C              [X 3 2 0 1 0]");
    // Comparing each line with the one before is enough to prove the whole list ascending; equal
    // difficulties may follow each other.
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_LE(DifficultyOf(lines[i - 1]), DifficultyOf(lines[i])) << lines[i];
}

TEST(GuitaristCli, TheOrderByPlayabilityUnderAnySettings) {
    CliResult searched = RunCli("positions C 043 --options-dialog");
    // One flag sorts and the other prints the number, and both are needed to check the order from
    // the output.
    CliResult ordered =
        RunCli("positions C 043 --options-dialog --order playability --playability");
    std::vector<std::string> entries = Lines(searched.out), lines = Lines(ordered.out);
    ASSERT_EQ(entries.size(), lines.size());
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_LE(DifficultyOf(lines[i - 1]), DifficultyOf(lines[i])) << lines[i];
    // The two runs list in different orders, so both are sorted before the comparison. The
    // difficulty is cut from the second list first, since the plain entries end at the bracket.
    std::sort(entries.begin(), entries.end());
    for (std::string& line : lines)
        line.erase(line.rfind(']') + 1);
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, entries) << "the same entries, ordered";
}

TEST(GuitaristCli, ASlashChordSoundsItsBassLowest) {
    CliResult g = RunCli("positions --symbol G/B --preset guitarist");
    ASSERT_EQ(g.status, 0) << g.err;
    // Without an entry the loop below would pass without checking anything.
    ASSERT_FALSE(g.out.empty());
    // The slash of the symbol is printed as a backslash, and the blank after B closes the name, so
    // every entry must have exactly this bass.
    for (const std::string& line : Lines(g.out))
        EXPECT_EQ(line.substr(0, 4), "G\\B ") << line;
}

TEST(GuitaristCli, ThePathPlaysWhatABeginnerIsTaught) {
    CliResult path = RunCli("path C Am F G7 --preset guitarist");
    ASSERT_EQ(path.status, 0) << path.err;
    std::vector<std::string> lines = Lines(path.out);
    // Four chords give five lines; the shapes are looked for in the first four, in the order of
    // the chords.
    ASSERT_EQ(lines.size(), 5u);
    const char* shapes[] = {"[X 3 2 0 1 0]", "[X 0 2 2 1 0]", "[1 3 3 2 1 1]", "[3 2 0 0 0 1]"};
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(lines[i].find(shapes[i]), std::string::npos) << lines[i];
}

TEST(GuitaristCli, UnknownNamesAreNamed) {
    struct Case {
        const char* arguments;
        int status;
        const char* named;
    } cases[] = {
        {"positions C 043 --preset jazzman", 2, "jazzman"},
        {"positions C 043 --order sideways", 2, "sideways"},
        {"positions --symbol C/H", 2, "H"},
        {"positions --symbol Xyz", 2, "Xyz"},
        {"positions C 043 --symbol C", 2, "--symbol"},
        {"path C --set FattoreGiocabilita=-1", 2, "FattoreGiocabilita"},
        {"path C G/H", 1, "H non"},
    };
    // The status alone would not tell which argument was refused, so the message must also quote
    // it. An unknown bass is status 2 for positions but 1 for path.
    for (const Case& c : cases) {
        CliResult result = RunCli(c.arguments);
        EXPECT_EQ(result.status, c.status) << c.arguments;
        EXPECT_NE(result.err.find(c.named), std::string::npos) << c.arguments << ": " << result.err;
    }
}

}  // namespace
}  // namespace velmo::testing
