/*
 * Runs the program's positions and fingers commands through RunCli and compares exit status,
 * standard output and standard error with fixed expectations. The tests share no state: each
 * starts the program afresh and reads only what that run returned. Where the full list would be
 * too long to spell out, a test checks one whole line, a count of lines or equality with a second
 * run. Status 0 goes with an answer, 1 with a search that finds nothing, 2 with arguments the
 * program refuses.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "run_cli.h"

namespace velmo::testing {
namespace {

bool HasLine(const std::string& out, const std::string& line) {
    // The newline put in front lets the first line match like the others, and the one after the
    // text rules out a mere prefix. An unterminated last line does not match.
    return ("\n" + out).find("\n" + line + "\n") != std::string::npos;
}

TEST(FinderCli, PositionsAsTheStartButtonFindsThem) {
    // The finder's settings at load ask for four voicing tones: a triad lists
    // nothing, and the command says so.
    CliResult atLoad = RunCli("positions C 043 --finder-defaults");
    EXPECT_EQ(atLoad.out, "");
    EXPECT_EQ(atLoad.status, 1);
    EXPECT_EQ(atLoad.err,
              "velmo-cli positions: nessuna posizione di 'C' con queste impostazioni\n");
    // By default the options dialog's proposal, as the window's first search.
    CliResult byDefault = RunCli("positions C 043");
    EXPECT_EQ(byDefault.status, 0);
    EXPECT_EQ(byDefault.out, RunCli("positions C 043 --options-dialog").out);
    // One entry a line, so counting newlines counts the positions.
    EXPECT_EQ(std::count(byDefault.out.begin(), byDefault.out.end(), '\n'), 38);
    // The two sets of starting settings exclude each other.
    EXPECT_EQ(RunCli("positions C 043 --options-dialog --finder-defaults").status, 2);
    CliResult proposed = RunCli("positions C 043 --options-dialog");
    EXPECT_EQ(proposed.status, 0);
    EXPECT_TRUE(HasLine(proposed.out, "C              [X 3 2 0 1 0]"));
    // A backslash separates chord and bass in an entry, so none may appear until inversions are
    // asked for below.
    EXPECT_EQ(proposed.out.find('\\'), std::string::npos);
    CliResult inversions = RunCli("positions C 043 --options-dialog --set Rivolti=1");
    EXPECT_NE(inversions.out.find("C\\E            ["), std::string::npos);
    // The root may be a number of semitones above C, so 9 prints as A. The name given replaces the
    // one derived from the formula, which is still the plain triad 043.
    EXPECT_NE(RunCli("positions 9 043 --set MinVoicingTones=3 --name m7").out.find("A m7"),
              std::string::npos);
}

TEST(FinderCli, AllKeysByEitherSpelling) {
    for (const char* name : {"InTutteLeTonalità", "InTutteLeTonalita"}) {
        CliResult all =
            RunCli(std::string("positions C 043 --set MinVoicingTones=3 --set ") + name + "=1");
        EXPECT_TRUE(HasLine(all.out, "C              [X 3 2 0 1 0]")) << name;
        // The leading newline ties the match to the start of a line, so B is an entry's own root
        // and not a bass or part of another text.
        EXPECT_NE(all.out.find("\nB              ["), std::string::npos) << name;
    }
}

TEST(FinderCli, AboveACapoTheShapesAndTheCapoAreNamed) {
    // With nothing but the capo asked for (the options dialog's proposal).
    CliResult capo = RunCli("positions G 043 --set Capo=3");
    // Frets are counted from the capo: the open E shape, three semitones up, sounds G.
    EXPECT_TRUE(HasLine(capo.out, "G              [0 2 2 1 0 0] forma E, capo 3")) << capo.out;
    CliResult open = RunCli("positions E 043");
    EXPECT_EQ(std::count(capo.out.begin(), capo.out.end(), '\n'),
              std::count(open.out.begin(), open.out.end(), '\n'));
    EXPECT_EQ(RunCli("positions G 043 --set Capo=13").status, 2);
}

TEST(FinderCli, TextDiagramsAndTablature) {
    CliResult text = RunCli("positions C 043 --options-dialog --text");
    const std::string first =
        "0 C \n3 -|-|-|-|\n |-|T -|-|\n5 -|-|-|-|\n |-|-|3 -|\n |-|-|-|T \nx -|-|-|-|\n\n";
    // The five extra characters are the heading of the second diagram, which must follow the blank
    // line directly.
    EXPECT_EQ(text.out.substr(0, first.size() + 5), first + "0 C \n");
    CliResult tab = RunCli("positions C 043 --options-dialog --tab");
    EXPECT_EQ(tab.out.substr(0, 34), "Ricerca delle posizioni di C \nC :\n");
}

TEST(FinderCli, BadSettingsAreUsageErrors) {
    for (const char* arguments :
         {"positions C 043 --set Rivolti=2", "positions C 043 --set NoSuchSetting=1",
          "positions C 043 --set FretSpan=four", "positions C 043 --set Rivolti", "positions H 043",
          "positions C 043 --set Capo=-1", "positions C"}) {
        // Values out of range, an unknown setting, a non-number, a missing value, an unknown root
        // and a missing formula all end in status 2, unlike a search without results.
        EXPECT_EQ(RunCli(arguments).status, 2) << arguments;
    }
}

TEST(FinderCli, FingersOfPositions) {
    CliResult fingers = RunCli("fingers \"X 3 2 0 1 0\" \"1 3 3 2 1 1\" \"1 2 3 4 5 X\"");
    EXPECT_EQ(fingers.status, 0);
    // Open and muted strings both get 0. Five different frets are more than four fingers can stop,
    // so the fretted strings get a question mark, yet the status stays 0.
    EXPECT_EQ(fingers.out, "0 3 2 0 1 0\n1 3 4 2 1 1\n? ? ? ? ? 0\n");
    // With a dash the positions come from standard input.
    EXPECT_EQ(RunCli("fingers -", "0 2 2 1 0 0\n").out, "0 2 3 1 0 0\n");
    for (const char* bad :
         {"fingers", "fingers \"X 3 2 0 1 a\"", "fingers \"\"", "fingers \"3  2\""})
        EXPECT_EQ(RunCli(bad).status, 2) << bad;
}

}  // namespace
}  // namespace velmo::testing
