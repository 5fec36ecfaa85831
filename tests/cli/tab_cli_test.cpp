/*
 * Checks the tab command, which turns a song in the program's own note text into tablature, by
 * running the built program and comparing what it prints and writes. The tests cover the printed
 * layout, settings and tunings, the MusicXML and MIDI files, output to standard output, refused
 * input, the limit on the search, and a copy of the program that stands alone. The expected first
 * block is built once here and shared by both checks of the layout.
 */
#include <gtest/gtest.h>

#include "run_cli.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace velmo::testing {
namespace {

// Built in a loop because each sign takes two bytes, 76 in all. It must stay above kFirstBlock,
// which copies it while the globals of this file are initialized in order.
const std::string kRule = [] {
    std::string rule;
    for (int i = 0; i < 38; ++i)
        rule += "\xC2\xB0";  // the degree sign in UTF-8
    return rule;
}();

// Six string rows, top string first, with three characters for each note: e, f and g fall on frets
// 0, 1 and 3 of the top string.
const std::string kFirstBlock = kRule +
                                "\n0\n         \n--0--1--3\n---------\n---------\n"
                                "---------\n---------\n---------\n\n";

TEST(TabCli, TheCaptionThenTheTablature) {
    CliResult mapped = RunCli("tab 'e 204f 204g 204'");
    EXPECT_EQ(mapped.status, 0);
    std::size_t caption = mapped.out.find('\n');
    // Only the last nine characters of the caption line are compared; the tablature must start
    // right after its newline.
    EXPECT_EQ(mapped.out.substr(caption - 9, 9), "-00.00000");
    EXPECT_EQ(mapped.out.substr(caption + 1, kFirstBlock.size()), kFirstBlock);

    CliResult best = RunCli("tab 'e 204f 204g 204' --best");
    EXPECT_EQ(best.status, 0);
    // With --best the whole output is compared: a single number replaces the caption, and nothing
    // follows the one block.
    EXPECT_EQ(best.out, "0\n" + kFirstBlock);
}

TEST(TabCli, SettingsTuningAndFiles) {
    TempFolder folder;
    // The escaped backslash is a single character in the file, and that token comes out as the bar
    // between the second and third notes. The line ending is CR LF.
    WriteBytes(folder / "song.mus", "e 204b 204\\ 000e 304\r\n");
    // Only the second string may sound: the hand shifts 7 frets up, then 5,
    // each fret costing 2.
    CliResult mapped = RunCli("tab @" + (folder / "song.mus").string() +
                              " --best --set StringFilter=010000 --set HorizontalFactor=2");
    EXPECT_EQ(mapped.status, 0);
    EXPECT_EQ(mapped.out.substr(0, 2), "8\n");
    EXPECT_NE(mapped.out.find("\n  5  8  2 13\n-------|----\n--5-12-|--17\n"), std::string::npos)
        << mapped.out;
    // The number on the first line follows the factor, fractions included: 8 at factor 2 and 2 at
    // factor 0.5, four times the factor in both.
    CliResult halved = RunCli("tab @" + (folder / "song.mus").string() +
                              " --best --set StringFilter=010000 --set HorizontalFactor=0.5");
    EXPECT_EQ(halved.status, 0) << halved.err;
    EXPECT_EQ(halved.out.substr(0, 2), "2\n") << "each fret costs a half";

    // The top string tuned down to D puts the same notes two frets higher.
    CliResult retuned = RunCli("tab @" + (folder / "song.mus").string() +
                               " --best --set StringFilter=100000 --tuning '0E 0A 1D 1G 1B 2D'");
    // In standard tuning these notes are frets 0, 7 and 12 of the top string, so here they are 2,
    // 9 and 14. The filter counts from the top string, while the tuning text starts at the lowest.
    EXPECT_NE(retuned.out.find("\n--2--9-|--14\n"), std::string::npos) << retuned.out;

    CliResult saved =
        RunCli("tab @" + (folder / "song.mus").string() + " --best --musicxml " +
               (folder / "song.musicxml").string() + " --midi " + (folder / "song.mid").string());
    EXPECT_EQ(saved.status, 0);
    std::string xml = ReadBytes(folder / "song.musicxml");
    EXPECT_NE(xml.find("<score-partwise version=\"4.0\">"), std::string::npos);
    EXPECT_NE(xml.find("<string>1</string>"), std::string::npos);
    // The length is given because the literal holds zero bytes, which would otherwise end it after
    // MThd.
    EXPECT_EQ(ReadBytes(folder / "song.mid").substr(0, 10), std::string("MThd\0\0\0\6\0\1", 10));
}

// "-" names standard output: the file's bytes go there, and nothing else
// does; no file named "-" is written.
TEST(TabCli, DashWritesToStandardOutput) {
    TempFolder folder;
    WriteBytes(folder / "song.mus", "e 204f 204g 204\r\n");
    std::string song = (folder / "song.mus").string();
    // The program runs inside the temporary folder, so a file wrongly named "-" would land where
    // the loop looks for it.
    std::string here = "env -C '" + folder.path().string() + "' " + VELMO_CLI;
    struct Case {
        std::string arguments;
        std::string start;  // of what standard output holds
    };
    for (const Case& c : std::vector<Case>{
             {"tab @" + song + " --best --musicxml -", "<?xml"},
             {"tab @" + song + " --midi -", std::string("MThd\0\0\0\6\0\1", 10)},
             {"play " + song + " --render -", "RIFF"},
             {"diagrams C 043 --options-dialog --out -", "%PDF"},
             {"diagrams C 043 --options-dialog --out - --format png", "\x89PNG"},
         }) {
        CliResult result = RunProgram(here, c.arguments);
        // Only status 1 from play is excused; any other failure still reaches the checks below.
        if (result.status == 1 && c.arguments.starts_with("play"))
            continue;  // no soundfont to render with
        EXPECT_EQ(result.status, 0) << c.arguments << ": " << result.err;
        EXPECT_EQ(result.out.substr(0, c.start.size()), c.start) << c.arguments;
        EXPECT_FALSE(std::filesystem::exists(folder / "-")) << c.arguments;
    }
    // Two files cannot share standard output, and a name ending in .pdf contradicts --format png:
    // both are refused as wrong arguments.
    EXPECT_EQ(RunProgram(here, "tab @" + song + " --best --musicxml - --midi -").status, 2);
    EXPECT_EQ(RunProgram(here, "diagrams C 043 --out x.pdf --format png").status, 2);
}

TEST(TabCli, Failures) {
    // The message goes to standard error.
    CliResult low = RunCli("tab 'e 204d 004'");
    EXPECT_EQ(low.status, 1);
    EXPECT_EQ(low.out, "");
    // A song with no way written has nothing to save.
    EXPECT_EQ(
        RunCli("tab 'e 204e 404' --set MaxDifficulty=0 --musicxml /tmp/never.musicxml").status, 1);
    // Values out of range, values that are not numbers, unknown settings and an empty tuning all
    // count as wrong arguments, status 2. A song that cannot be played or a file that cannot be
    // read gives 1.
    for (const char* arguments :
         {"tab", "tab 'e 204' --set GroupSize=0", "tab 'e 204' --set PositionFrets=-1",
          "tab 'e 204' --set Aperte=2", "tab 'e 204' --set MaxDifficulty=lots",
          "tab 'e 204' --set NoSuchSetting=1", "tab 'e 204' --tuning ''",
          "tab 'e 204' --set FirstNote=1000"}) {
        EXPECT_EQ(RunCli(arguments).status, 2) << arguments;
    }
    EXPECT_EQ(RunCli("tab @/no/such/file.mus").status, 1);
}

TEST(TabCli, ASearchThatWouldNotEndStopsWithWhatItFound) {
    // Each note takes five characters, so the pieces join without a separator: 12 times 6 makes 72
    // notes.
    std::string song;
    for (int i = 0; i < 12; ++i)
        song += "e 204b 304g 204e 404c 304a 204";
    CliResult result = RunCli("tab '" + song + "'");
    // Reaching the limit counts as a failure, yet the caption is still printed. The message names
    // --best, which completes the same song.
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.out.find('-'), std::string::npos) << "its caption";
    for (const char* said : {"fermata al suo limite di 10000000 passi", "--best", "ottimo"})
        EXPECT_NE(result.err.find(said), std::string::npos) << result.err;
    EXPECT_EQ(RunCli("tab '" + song + "' --best").status, 0);
}

// The tablature needs no Qt: only a MusicXML file loads the extension, and
// without it only that file fails.
TEST(TabCli, OnlyMusicXmlNeedsTheExtension) {
    TempFolder folder;
    // Only the program itself is copied, so whatever it would load from beside it is absent.
    fs::copy_file(VELMO_CLI, folder / "velmo-cli");
    const std::string program = (folder / "velmo-cli").string();
    EXPECT_EQ(RunProgram(program, "tab 'e 204f 204g 204' --best").out,
              RunCli("tab 'e 204f 204g 204' --best").out);
    EXPECT_EQ(RunProgram(program, "tab 'e 204f 204g 204' --midi " + (folder / "song.mid").string())
                  .status,
              0);
    CliResult xml = RunProgram(
        program, "tab 'e 204f 204g 204' --best --musicxml " + (folder / "song.musicxml").string());
    EXPECT_EQ(xml.status, 1);
    EXPECT_NE(xml.err.find("qui non si pu\xC3\xB2 scrivere MusicXML"), std::string::npos)
        << xml.err;
}

}  // namespace
}  // namespace velmo::testing
