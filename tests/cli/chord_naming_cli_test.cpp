#include <gtest/gtest.h>

#include "run_cli.h"

namespace velmo::testing {
namespace {

TEST(ChordNamingCli, NamesAPositionLowestStringFirst) {
    CliResult c = RunCli("name-frets 'X 3 2 0 1 0'");
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.out.substr(0, 8), "043\nC ;E");
    EXPECT_EQ(RunCli("name-frets X 3 2 0 1 0").out, c.out);  // one word per fret serves too
    EXPECT_EQ(RunCli("name-frets '0 0 0 0 0 0'").out,
              "22322\nE m7/4;D susadd9/4/6;G add9/6;A sus11;B m5#/7/4;\n");
    EXPECT_EQ(RunCli("name-frets 'X X X X X X'").out, "\n\n");
    // Strings the list does not reach are not played: the low E alone.
    EXPECT_EQ(RunCli("name-frets 0").out.substr(0, 4), "4\nE ");
    EXPECT_EQ(RunCli("name-frets '2 0 0 0' --tuning '2G 2C 2E 2A'").out.substr(0, 4), "045\n");
}

TEST(ChordNamingCli, NamesStaffNotes) {
    EXPECT_EQ(RunCli("name-notes C4 E4 G4 B4").out,
              "0434\nC maj7;E m6b;G no5 4/6;B sus5#/add9b/4;\n");
    // Sorted like the staff's slots; accidentals move the sounding note.
    EXPECT_EQ(RunCli("name-notes G4 Eb4 C4").out.substr(0, 9), "034\nC m;D");
    EXPECT_EQ(RunCli("name-notes 'F#3 A#3 C#4'").out.substr(0, 7), "043\nF#;");
}

TEST(ChordNamingCli, RefusesBadPositionsAndNotes) {
    for (const char* arguments :
         {"name-frets", "name-frets 'X 3 2 0 1 0 0'", "name-frets 'X 3 y 0 1 0'", "name-frets 25",
          "name-frets '0 -1'", "name-frets '0 1 2' --tuning '2E 2A'", "name-frets 0 --tuning ''",
          "name-notes", "name-notes H4", "name-notes C4 D9",
          "name-notes C4 C4 C4 C4 C4 C4 C4 C4 C4 C4", "name-notes D3"}) {
        EXPECT_EQ(RunCli(arguments).status, 2) << arguments;
    }
}

}  // namespace
}  // namespace velmo::testing
