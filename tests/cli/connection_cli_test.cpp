/*
 * Runs the chord-connection commands of velmo-cli and holds their text and status to known
 * answers. The connect and progression answers are compared with literal entries, tab rows and
 * movements, while path is compared with a minimum worked out here by trying every combination of
 * listed positions. Lines and Positions turn printed text back into values for that comparison.
 * Runs that differ in a single option show which settings apply by default.
 */
#include <gtest/gtest.h>

#include <climits>
#include <sstream>

#include "finder/connection/smoothest_path.h"
#include "run_cli.h"
#include "temp_folder.h"

namespace velmo::testing {
namespace {

// The single quotes are for the shell: they keep the name, its padding and the frets together as
// one argument.
const std::string kOpenC = "'C              [X 3 2 0 1 0]'";

// The line break at the end of the output adds no empty entry, so the size is the number of lines
// printed; blank lines in between do count.
std::vector<std::string> Lines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(ConnectionCli, ConnectListsTheTargetsWithTheirMovement) {
    CliResult result = RunCli("connect " + kOpenC + " A 034 --options-dialog");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out.rfind("C              [X 3 2 0 1 0]\n", 0), 0u);
    // From X 3 2 0 1 0 the second string goes from 3 to 0 and the fourth from 0 to 2: 3 + 2 gives
    // the 5.
    EXPECT_NE(result.out.find("\nA [X 0 2 2 1 0] d=5\n   --0--0--\n   --1--1--\n"),
              std::string::npos);
    // With the finder's settings at load (four voicing tones) a triad has no
    // target; the dialog's proposal is the default.
    EXPECT_EQ(RunCli("connect " + kOpenC + " A 034 --finder-defaults").out,
              "C              [X 3 2 0 1 0]\n");
    EXPECT_EQ(RunCli("connect " + kOpenC + " A 034").out, result.out);
    CliResult bare = RunCli("connect " + kOpenC +
                            " A 034 --options-dialog --set AccordoColl=0 --set TabAccordoColl=0");
    // The first and the last bracket are the same one only if a single entry is named.
    EXPECT_EQ(bare.out.find('['), bare.out.rfind('[')) << "the source's name only";
    EXPECT_NE(bare.out.find("]\n\n\n"), std::string::npos);
    // A tighter limit on each voice can only drop targets, so the listing must get shorter.
    EXPECT_LT(
        RunCli("connect " + kOpenC + " A 034 --options-dialog --set MaxVoiceMove=1").out.size(),
        result.out.size());
}

TEST(ConnectionCli, ProgressionOverAPositionsFile) {
    TempFolder folder;
    // The first two entries leave the last string open, an E like both melody notes; the third
    // stops it at fret 8, a C, and does not appear in the answer.
    WriteBytes(folder / "positions.ads",
               "C              [X 3 2 0 1 0]\r\nA m            [X 0 2 2 1 0]\r\n"
               "C              [8 10 10 9 8 8]\r\n");
    std::string file = (folder / "positions.ads").string();
    CliResult result = RunCli(
        "progression --melody E2,E2 --chords 'C(145),A' --scale C 0221222 "
        "--positions " +
        file);
    EXPECT_EQ(result.status, 0);
    // The tab rows run from the last fret of an entry to the first: C reads 0 1 0 2 3 and a dash,
    // A m reads 0 1 2 2 0 and a dash.
    EXPECT_EQ(result.out,
              " C              [X 3 2 0 1 0]\n-0---0--\n-1---1--\n-0---2--\n"
              "-2---2--\n-3---0--\n--------\nC A m   \n\n");
}

TEST(ConnectionCli, ProgressionOverTheSearchedPositions) {
    CliResult result = RunCli(
        "progression --melody C1,A0 --chords 'C(145),A(137)' "
        "--scale C 0221222 --options-dialog --set MelodyMapping=1");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out.rfind(" C              [X 3 2 0 1 0]\n", 0), 0u) << "a trace line";
    EXPECT_NE(result.out.find("\nC A m   \n"), std::string::npos) << result.out;
}

TEST(ConnectionCli, ProgressionErrors) {
    // H is no note name. The melody is found wrong by the work itself, hence 1, where the
    // malformed arguments below end with 2.
    EXPECT_EQ(RunCli("progression --melody C1,H2 --chords 'C(145),A(137)' --scale C 0221222 "
                     "--options-dialog --set MelodyMapping=1")
                  .status,
              1)
        << "Errore nelle note";
    for (const char* arguments :
         {"progression --melody C1 --chords C --scale C 0221222",  // no value to search
          "progression --melody C1 --chords 'C(145)'",             // no scale
          "progression --melody '' --chords 'C(145)' --scale C 02",
          "progression --melody C1 --chords 'C(145)' --scale C 02 --set Nothing=1"}) {
        EXPECT_EQ(RunCli(arguments).status, 2) << arguments;
    }
}

// The positions the finder lists for a chord, as velmo-cli positions prints them.
std::vector<PathPosition> Positions(const std::string& root, const std::string& formula,
                                    const std::string& name) {
    std::vector<PathPosition> positions;
    Instrument guitar;
    for (const std::string& entry :
         Lines(RunCli("positions " + root + " " + formula + " --name " + name).out)) {
        // Reading the entry back gives the same PathPosition that StepCost prices, so frets are
        // not parsed a second way here.
        positions.push_back(*ReadPathPosition(entry, guitar));
    }
    return positions;
}

TEST(ConnectionCli, PathIsTheBruteForceMinimum) {
    CliResult result = RunCli("path Cmaj7 Am7 Dm7 G7");
    ASSERT_EQ(result.status, 0);
    std::vector<std::string> lines = Lines(result.out);
    // One line for each of the four chords, then the total.
    ASSERT_EQ(lines.size(), 5u);
    // The names must be the ones path prints, because entries are compared as text further down.
    std::vector<std::vector<PathPosition>> positions{
        Positions("C", "0434", "maj7"), Positions("A", "0343", "m7"), Positions("D", "0343", "m7"),
        Positions("G", "0433", "7")};
    int factor = PathSettings{}.FattoreSpostamentoMano;
    // Every way through the four lists is priced. StepCost comes from the program's own library,
    // so this checks the choice of positions and not the cost formula.
    int best = INT_MAX;
    for (const PathPosition& a : positions[0])
        for (const PathPosition& b : positions[1])
            for (const PathPosition& c : positions[2])
                for (const PathPosition& d : positions[3])
                    best = std::min(best, StepCost(a, b, factor) + StepCost(b, c, factor) +
                                              StepCost(c, d, factor));
    EXPECT_EQ(lines[4], "Movimento totale: " + std::to_string(best));
    // The total could be right beside a wrong path, so the printed movements are added up again
    // and each entry is looked for in its chord's list.
    int total = 0;
    for (int c = 0; c < 4; ++c) {
        std::size_t d = lines[c].rfind(" d=");
        ASSERT_NE(d, std::string::npos) << lines[c];
        // The 3 skips the length of " d="; stoi stops by itself after the digits.
        total += std::stoi(lines[c].substr(d + 3));
        std::string entry = lines[c].substr(0, d);
        bool listed = false;
        for (const PathPosition& position : positions[c])
            listed |= position.entry == entry;
        EXPECT_TRUE(listed) << entry;
    }
    EXPECT_EQ(total, best);
    // The tab adds eight lines to the five, 13 in all.
    EXPECT_EQ(Lines(RunCli("path Cmaj7 Am7 Dm7 G7 --tab").out).size(), 5u + 1 + 7);
}

TEST(ConnectionCli, PathErrors) {
    // Status 1 is for chords that cannot be read or placed; 2 is for no chords at all or an
    // unknown setting.
    EXPECT_EQ(RunCli("path Cmaj7 Xyz").status, 1);
    EXPECT_EQ(RunCli("path C F G --finder-defaults").status, 1)
        << "no triad position under the finder's settings at load";
    EXPECT_EQ(RunCli("path C F G").status, 0) << "the dialog's proposal by default";
    EXPECT_EQ(RunCli("path C F G --options-dialog").status, 0);
    EXPECT_EQ(RunCli("path C F G --options-dialog --set FattoreSpostamentoMano=0").status, 0);
    EXPECT_EQ(RunCli("path").status, 2);
    EXPECT_EQ(RunCli("path C --set Nothing=1").status, 2);
}

TEST(ConnectionCli, PathReadsSymbolsFirstAndCountsChords) {
    // The # needs no quotes, since the shell takes it for a comment only at the start of a word.
    CliResult symbols = RunCli("path F#7 Cm7 Ebmaj7 Gm7");
    EXPECT_EQ(symbols.status, 0) << symbols.err;
    EXPECT_EQ(Lines(symbols.out).size(), 5u);
    // The limit counts chords, however the arguments hold them.
    std::string chords;
    // Two chords a turn make exactly the 1024 allowed. The quoted pair then adds a single argument
    // but two chords, so counting arguments would give the wrong number.
    for (int i = 0; i < 512; ++i)
        chords += "Cmaj7 Am7 ";
    EXPECT_EQ(RunCli("path " + chords).status, 0) << "1024 chords";
    EXPECT_EQ(RunCli("path " + chords + "'G7 C7'").status, 2) << "1026 chords in 1025 arguments";
}

}  // namespace
}  // namespace velmo::testing
