/*
 * Drives the songsheet command end to end: each test writes a song into a temporary folder, runs
 * the program through the shell and judges it by exit status, printed text and the files it
 * leaves. Three tests share one small song, whose chords and line numbers fix the expected output.
 * The last test hands a written ChordPro song to chordii and compares the grids it draws with the
 * definitions in that song, so a second program checks the result.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>

#include "run_cli.h"
#include "temp_folder.h"

namespace velmo::testing {
namespace {

// The tests depend on this layout: C comes twice but is listed once, N.C. gets no line, and Xyz
// stands on the seventh line, the number the warning quotes. Adding a line above it changes the
// expected message.
constexpr const char* kSong =
    "{title: Round Song}\n"
    "{start_of_verse}\n"
    "[C]One [Am]two [N.C.]three\n"
    "[F]four [G7]five [C]six\n"
    "{end_of_verse}\n"
    "{soc}\n"
    "[Dm]Chorus [Xyz]line\n"
    "{eoc}\n";

// The newline that ends the last line adds no empty entry, so the size of the result is the number
// of lines printed; empty text gives an empty list.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(SongSheetCli, OneLinePerChordWithItsPositionAndFingers) {
    TempFolder folder;
    WriteBytes(folder / "song.cho", kSong);
    CliResult result = RunCli("songsheet " + (folder / "song.cho").string());
    EXPECT_EQ(result.status, 0) << result.err;
    std::vector<std::string> lines = Lines(result.out);
    // Five known chords and one unknown make six. This is an ASSERT because the checks below index
    // up to lines[5].
    ASSERT_EQ(lines.size(), 6u) << result.out;
    // A name, six frets in brackets (X or a number), then six finger marks, each 0 to 4 or a
    // question mark.
    const std::regex chord(R"(^(\S+) \[([X0-9]+ ){5}[X0-9]+\]( [0-4?]){6}$)");
    const char* names[] = {"C", "Am", "F", "G7", "Dm"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(std::regex_match(lines[std::size_t(i)], chord)) << lines[std::size_t(i)];
        // The pattern accepts any name, so the text before the first space is compared too; this
        // also fixes the order as that of first appearance.
        EXPECT_EQ(lines[std::size_t(i)].substr(0, lines[std::size_t(i)].find(' ')), names[i]);
    }
    // An unknown chord is no failure: it keeps its place in the list with a question mark, the
    // warning goes to standard error, and the status stays 0.
    EXPECT_EQ(lines[5], "Xyz ?");
    EXPECT_EQ(result.err, "Accordo non riconosciuto: Xyz alla riga 7\n");

    CliResult up = RunCli("songsheet " + (folder / "song.cho").string() + " --transpose 2");
    // The second chord, Am, raised by two semitones is Bm. The bracket in the expected text makes
    // sure that the name ends there.
    EXPECT_EQ(Lines(up.out).at(1).substr(0, 4), "Bm [");
}

TEST(SongSheetCli, ThePageAndTheChordProSong) {
    TempFolder folder;
    WriteBytes(folder / "song.cho", kSong);
    std::string song = (folder / "song.cho").string();
    std::string pdf = (folder / "page.pdf").string(), png = (folder / "page.png").string();
    std::string cho = (folder / "out.cho").string();
    // One run writes both files, so the page and the ChordPro song can be asked for together.
    EXPECT_EQ(RunCli("songsheet " + song + " --out " + pdf + " --chordpro " + cho).status, 0);
    EXPECT_EQ(ReadBytes(pdf).substr(0, 5), "%PDF-");
    std::string written = ReadBytes(cho);
    EXPECT_NE(written.find("{define: C base-fret "), std::string::npos) << written;
    EXPECT_EQ(RunCli("songsheet " + song + " --out " + png).status, 0);
    // The PNG signature starts with a byte that is not a letter, so the readable part begins at
    // offset 1.
    EXPECT_EQ(ReadBytes(png).substr(1, 3), "PNG");
    // The song written and read again gives the same voicings.
    EXPECT_EQ(RunCli("songsheet " + cho).out, RunCli("songsheet " + song).out);
}

TEST(SongSheetCli, BadInput) {
    TempFolder folder;
    WriteBytes(folder / "song.cho", kSong);
    WriteBytes(folder / "open.cho", "{title: x}\n[C]one [G two\n");
    // The literal is split because a hex escape takes in all the hex digits that follow, and the E
    // of ELF would be read as one. The length counts 1 + 3 + 2 bytes.
    WriteBytes(folder / "binary.cho", std::string("\x7F"
                                                  "ELF\x02\x01",
                                                  6));
    // One byte more than 1 << 20 = 1048576, the limit that the message must quote.
    WriteBytes(folder / "huge.cho", std::string((1 << 20) + 1, 'a'));
    std::string song = (folder / "song.cho").string();
    // The folder "no" is never created, so writing there has to fail.
    std::string out = (folder / "no" / "page.pdf").string();
    struct Case {
        std::string arguments;
        int status;
        std::string message;
    };
    // Status 2 goes with wrong arguments and malformed song text, status 1 with a file that is too
    // large, missing or cannot be written. Only a telling piece of each message is compared.
    const Case cases[] = {
        {"songsheet", 2, "serve FILE"},
        {"songsheet " + (folder / "open.cho").string(), 2,
         "Parentesi quadre non bilanciate alla riga 2"},
        {"songsheet " + (folder / "binary.cho").string(), 2, "non \xC3\xA8 un testo alla riga 1"},
        {"songsheet " + (folder / "huge.cho").string(), 1, "1048576"},
        {"songsheet " + (folder / "none.cho").string(), 1, "il file non esiste"},
        {"songsheet " + song + " --transpose 30", 2, "--transpose"},
        {"songsheet " + song + " --out " + (folder / "page.txt").string(), 2, "--out"},
        {"songsheet " + song + " --set Nothing=1", 2, "Nothing"},
        {"songsheet " + song + " --out " + out, 1, "page.pdf"},
        {"songsheet " + song + " --chordpro " + (folder / "no" / "x.cho").string(), 1, "x.cho"},
    };
    for (const Case& c : cases) {
        CliResult result = RunCli(c.arguments);
        EXPECT_EQ(result.status, c.status) << c.arguments;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << c.arguments << result.err;
    }
    // A failed write must not create the missing folder on its way.
    EXPECT_FALSE(std::filesystem::exists(folder / "no"));
}

// A song-sheet program draws the song written here from its definitions.
TEST(SongSheetCli, ChordiiDrawsTheWrittenSongFromItsDefinitions) {
    // The shell's command -v returns non-zero when the program is not found; the test is then
    // reported as skipped, not failed.
    if (std::system("command -v chordii >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "chordii is not installed (scripts/install-deps installs it)";
    TempFolder folder;
    // A song of the directives chordii knows (verses and capos are newer).
    WriteBytes(folder / "song.cho",
               "{title: Round Song}\n"
               "{subtitle: For chordii}\n"
               "[C]One [Am]two [N.C.]three\n"
               "[F]four [G7]five [C]six\n"
               "{soc}\n"
               "[Dm]Chorus [Bb]line\n"
               "{eoc}\n"
               "{c: a comment}\n"
               "{sot}\n"
               "e|--3--|\n"
               "{eot}\n");
    std::string cho = (folder / "out.cho").string();
    // The pattern below wants the closing brace right after the sixth fret, so the definitions are
    // written without fingers.
    ASSERT_EQ(RunCli("songsheet " + (folder / "song.cho").string() + " --chordpro " + cho +
                     " --no-fingers")
                  .status,
              0);
    std::string written = ReadBytes(cho);
    // Every definition written: the name, the base fret, the frets.
    std::map<std::string, std::string> defined;
    const std::regex definition(R"(\{define: (\S+) base-fret (\d+) frets ((?:[x0-9]+ ?){6})\})");
    for (std::sregex_iterator at(written.begin(), written.end(), definition), end; at != end;
         ++at) {
        // Brings a definition into the form of chordii's grids, where a string not played is -1
        // and the base fret comes last: frets "x 3 2 0 1 0" with base fret 1 become "-1 3 2 0 1 0
        // 1".
        std::string frets = std::regex_replace((*at)[3].str(), std::regex("x"), "-1");
        defined[(*at)[1]] = std::regex_replace(frets, std::regex(" $"), "") + " " + (*at)[2].str();
    }
    // C, Am, F, G7, Dm and Bb: the second C falls on the same key, and N.C. has no definition.
    ASSERT_EQ(defined.size(), 6u) << written;

    CliResult drawn = RunProgram("chordii", "-o " + (folder / "out.ps").string() + " " + cho);
    EXPECT_EQ(drawn.status, 0);
    EXPECT_EQ(drawn.err, "") << "chordii complains";
    // Each grid as chordii draws it: (NAME) F1 .. F6 BASE, then 1 for a chord the song defines.
    std::string ps = ReadBytes(folder / "out.ps");
    std::map<std::string, std::string> grids;
    const std::regex grid(R"(\((\S+)\) ((?:-?\d+ ){6})(\d+) (\d) dots)");
    for (std::sregex_iterator at(ps.begin(), ps.end(), grid), end; at != end; ++at) {
        EXPECT_EQ((*at)[4], "1") << (*at)[1] << " is chordii's own";
        // The frets were captured with their trailing blank, so the base fret can be appended
        // directly.
        grids[(*at)[1]] = (*at)[2].str() + (*at)[3].str();
    }
    // Comparing whole maps also catches a chord that was defined but not drawn, or drawn but not
    // defined.
    EXPECT_EQ(grids, defined);
}

}  // namespace
}  // namespace velmo::testing
