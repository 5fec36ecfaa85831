/*
 * Runs the command-line program through RunCli and compares its exact output or exit status.
 * Arguments are answered in order, and a lone - takes them from standard input instead, one per
 * line. Formulas are digit strings of semitone steps: 0434 means notes 0, 4, 7 and 11.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "run_cli.h"

namespace velmo::testing {
namespace {

TEST(TheoryCli, NameParseAndMode) {
    EXPECT_EQ(RunCli("name 0434").out, "maj7\n");
    EXPECT_EQ(RunCli("name 043 0333 04").out, "\n\xC2\xB0\nno5 \n");  // blanks kept, UTF-8 out
    // Each symbol gives three lines: the interval mask, the formula and the text left unread. 1161
    // is 1024+128+8+1, so notes 0, 3, 7 and 10, or steps 0343.
    EXPECT_EQ(RunCli("parse 'C#m7'").out, "1161\n0343\nC#\n");
    EXPECT_EQ(RunCli("parse '\xC3\xB8' 7/9").out, "1097\n0334\n\n1173\n02233\n/\n");
    EXPECT_EQ(RunCli("mode 0221212").out, "Misolidio 6b \n");
    EXPECT_EQ(RunCli("mode 0221222 043").out, "Ionico \n\n");
}

TEST(TheoryCli, ReadsOneArgumentPerLineFromStandardInput) {
    EXPECT_EQ(RunCli("name -", "0434\n0343\n").out, "maj7\nm7\n");
    // The blank second line is an argument too: an empty symbol, which reads as a major triad.
    EXPECT_EQ(RunCli("parse -", "m7\n\n").out, "1161\n0343\n\n145\n043\n\n");
    EXPECT_EQ(RunCli("mode -", "0212213\r\n").out, "Min Armonica \n");
}

TEST(TheoryCli, NotesAndFretboard) {
    EXPECT_EQ(RunCli("notes A 0435").out, "A  C# E  A \na 104C 204e 204a 204\n");
    EXPECT_EQ(RunCli("notes 0 0221222").out,
              "C  D  E  F  G  A  B \nc 104d 104e 104f 104g 104a 104b 104\n");
    CliResult fretboard = RunCli("fretboard C 0221222");
    // A row is 4 characters of label, 23 frets and a newline, 28 in all, so 56 covers the heading
    // and the top string.
    EXPECT_EQ(fretboard.out.substr(0, 56),
              "   |0123456789|123456789|12\n2E |34-5-6-71-2-34-5-6-71-2\n");
    EXPECT_EQ(std::count(fretboard.out.begin(), fretboard.out.end(), '\n'), 7);
    EXPECT_EQ(RunCli("fretboard A 043 --tuning '2G 2C 2E 2A'").out,
              "   |0123456789|123456789|12\n"
              "2A |1---2--3----1---2--3---\n"
              "2E |3----1---2--3----1---2-\n"
              "2C |-2--3----1---2--3----1-\n"
              "2G |--1---2--3----1---2--3-\n");
}

TEST(TheoryCli, ListsTheDeliveredCatalogue) {
    EXPECT_EQ(RunCli("catalogue tunings").out.rfind("Standard\t0E 0A 1D 1G 1B 2E\n", 0), 0u);
    EXPECT_EQ(RunCli("catalogue scales").out.rfind("Ionico         0221222\n", 0), 0u);
    EXPECT_EQ(RunCli("catalogue chords").out.rfind("Maggiore       043\n", 0), 0u);
}

TEST(TheoryCli, RefusesBadArguments) {
    // Missing, surplus, unknown and empty arguments share one exit status.
    for (const char* arguments : {"name", "parse", "mode", "notes C", "notes H 043",
                                  "notes C 043 x", "fretboard C", "fretboard C 043 --tuning ''",
                                  "fretboard C 043 --tuning", "catalogue", "catalogue modes"}) {
        EXPECT_EQ(RunCli(arguments).status, 2) << arguments;
    }
}

}  // namespace
}  // namespace velmo::testing
