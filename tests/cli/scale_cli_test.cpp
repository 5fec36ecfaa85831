/*
 * Checks scale-positions and exercise by the start of their output, in each of the forms they
 * print: position lines, text diagrams, tablature and song text. Position lines have a name field
 * of 15 characters and then one group for each string, which is why several checks cut the text at
 * 15.
 */
#include <gtest/gtest.h>

#include "run_cli.h"

namespace velmo::testing {
namespace {

TEST(ScaleCli, PositionsAsStartListsThemAfterTheScaleOptions) {
    CliResult notat = RunCli("scale-positions C 0221222 --set notat=1");
    EXPECT_EQ(notat.status, 0);
    // Each group lists frets as two digits: 081012 is frets 8, 10 and 12, and the colon ends the
    // string.
    EXPECT_EQ(notat.out, "C              081012:081012:091012:091012:101213:101213:\n");
    EXPECT_EQ(RunCli("scale-positions A 0212212 --name Eolio").out.substr(0, 15),
              "A Eolio        ");
    CliResult all = RunCli("scale-positions C 02232 --set InTutteLeTonalita=1 --set tuttatast=1");
    EXPECT_NE(all.out.find("\nB              "), std::string::npos);
    CliResult dropD = RunCli("scale-positions D 0221222 --tuning '0D 0A 1D 1G 1B 2E'");
    EXPECT_EQ(dropD.status, 0);
    // With the lowest string at D, frets 9, 11 and 12 give the three notes named in the message.
    EXPECT_EQ(dropD.out.substr(15, 7), "091112:") << "B, C# and D on the lowered string";
}

TEST(ScaleCli, TextTablatureAndSong) {
    CliResult text = RunCli("scale-positions C 0221222 --set notat=1 --text");
    EXPECT_EQ(text.out.substr(0, 22), "C \n 08 09 10 11 12 13\n");
    CliResult keys =
        RunCli("scale-positions C 0221222 --set notat=1 --set InTutteLeTonalità=1 --text");
    EXPECT_EQ(keys.out.substr(0, 3), "C \n");
    EXPECT_NE(keys.out.find("\nB \n"), std::string::npos) << "each key's text in order";
    CliResult tab = RunCli("scale-positions C 0221222 --set notat=1 --tab");
    EXPECT_EQ(tab.out.substr(0, 42), "Ricerca delle posizioni di C \n\nC :0221222\n");
    CliResult song = RunCli("scale-positions C 0221222 --set notat=1 --song");
    EXPECT_EQ(song.out.substr(0, 10), "c 108d 108");
    // The last 11 characters are two rests of 5 and the newline, so the song ends in silence.
    EXPECT_EQ(song.out.substr(song.out.size() - 11), "\\ 000\\ 000\n");
}

TEST(ScaleCli, Exercise) {
    CliResult exercise = RunCli("exercise C 0221222 --set notat=1 --set ExerciseGroup=2");
    EXPECT_EQ(exercise.status, 0);
    EXPECT_EQ(exercise.out.substr(0, 29), "Intervallo = 1 , Per 2 note\n\n");
    std::size_t separator = exercise.out.find("\n--\n");
    // This has to stop the test: with npos, adding 4 would wrap round to 3 and compare the wrong
    // text.
    ASSERT_NE(separator, std::string::npos);
    // Skips the 4 characters of the separator. Groups of two overlap: c d is followed by a group
    // that starts again on d.
    EXPECT_EQ(exercise.out.substr(separator + 4, 15), "c 108d 108d 108");
}

TEST(ScaleCli, FailuresAndBadInput) {
    // The formula is well formed but its notes can't all be placed, so this is a failure with 1;
    // the arguments below are wrong in themselves and give 2.
    EXPECT_EQ(RunCli("scale-positions C 011111111111").status, 1)
        << "Non riesco a posizionare tutte le note";
    for (const char* arguments :
         {"scale-positions C 0221222 --tuning ''", "scale-positions C 0221222 --set notat=2",
          "scale-positions C 0221222 --set FretSpan=3",
          "scale-positions C 0221222 --set StartFret=x",
          "scale-positions C 0221222 --set NotesPerString=1", "scale-positions C",
          "exercise H 0221222"}) {
        EXPECT_EQ(RunCli(arguments).status, 2) << arguments;
    }
}

}  // namespace
}  // namespace velmo::testing
