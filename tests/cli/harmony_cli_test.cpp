/*
 * Checks the chord and scale commands against exact listings for well-known keys. A listing is
 * usually a caption line followed by rows of a padded name and a formula, whose digits are
 * semitone steps from one note to the next. Where a full listing would be long, only its beginning
 * or a single row is compared.
 */
#include <gtest/gtest.h>

#include "run_cli.h"

namespace velmo::testing {
namespace {

// Rows run from the seventh degree down to the first. In the B row, 0334 climbs 3, 3 and 4
// semitones: B, D, F, A. The two escaped bytes are one character in UTF-8, so that row is a byte
// longer than it looks.
const char* const kMajorScaleSevenths =
    "B \xC3\xB8              0334\n"
    "A m7             0343\n"
    "G 7              0433\n"
    "F maj7           0434\n"
    "E m7             0343\n"
    "D m7             0343\n"
    "C maj7           0434\n";

TEST(HarmonyCli, HarmonizeAndHarmonizeWithMask) {
    EXPECT_EQ(RunCli("harmonize C 0221222").out,
              std::string("____Armonizzazione___________\n") + kMajorScaleSevenths);
    EXPECT_EQ(RunCli("harmonize-mask C 0221222 357246").out, kMajorScaleSevenths);
    // The caption of harmonize is 30 characters with its newline, and harmonize-mask prints none,
    // so the first 30 are dropped before comparing.
    EXPECT_EQ(RunCli("harmonize-mask C 0221222 35 --notes 3").out,
              RunCli("harmonize C 0221222 --notes 3 --step 2").out.substr(30));
    EXPECT_EQ(RunCli("harmonize G 0221222 --notes 2 --step 4").out.substr(30, 20),
              "F#sus5b          06\n");
}

TEST(HarmonyCli, ChordCommands) {
    // Each row restarts the triad from another of its notes: from G, 5 semitones to C and 4 to E
    // give 054; from E, 3 to G and 5 to C give 035.
    EXPECT_EQ(RunCli("inversions C 043").out,
              "____Rivolti___________\nG no5 sus4/6     054\nE m5#            035\n"
              "C                043\n");
    EXPECT_EQ(RunCli("resolve Maggiore C 0433 G").out,
              "____Risolvi_Accordi___________\nC add9           0223\nC add9           0223\n");
    EXPECT_EQ(RunCli("resolve 'Minore Arm' A 043 D").out,
              "____Risolvi_Accordi___________\nD sus4#          061\nD susadd9        025\n");
    std::string apart = RunCli("one-note-apart C 043").out;
    // Searching backwards from position 0 can match only there, so this tests that the text starts
    // with the caption.
    EXPECT_EQ(apart.rfind("_Accordi_Con_1_Nota_Diversa________\n", 0), 0u);
    EXPECT_NE(apart.find("\nC m              034\n"), std::string::npos);
}

TEST(HarmonyCli, ScaleCommands) {
    // The running sums are 0, 2, 3, 5, 7, 8 and 10 semitones, which print as the tonic, 2, minor
    // 3, 4, 5, flat 6 and 7.
    EXPECT_EQ(RunCli("degrees 0212212").out, "T  2  3m 4  5  6b 7  \n");
    std::string chords = RunCli("chords-in-scale C 0221222 3").out;
    EXPECT_EQ(chords.rfind("____Accordi_Nella_Scala___________\nC sus            07\n", 0), 0u);
    // With one note asked for, not even the caption is printed.
    EXPECT_EQ(RunCli("chords-in-scale C 0221222 1").out, "");

    std::string subscales = RunCli("subscales C 0221222").out;
    EXPECT_EQ(subscales.rfind("____Sottoscale___________\nC add9/6         02232\n", 0), 0u);
    std::string sevens = RunCli("subscales C 011111111111 --notes 7 --min 1 --max 3").out;
    EXPECT_NE(sevens.find("\nC Ionico         0221222\n"), std::string::npos);
}

TEST(HarmonyCli, AssociatedScalesOfTheMajorTriadInTheDeliveredCatalogue) {
    std::string scales = RunCli("associated-scales C 043").out;
    for (const char* line : {"C Ionico         0221222\n", "F Ionico         0221222\n",
                             "G Ionico         0221222\n"}) {
        EXPECT_NE(scales.find(line), std::string::npos) << line;
    }
    // The chromatic scale contains every triad, yet it must not be listed.
    EXPECT_EQ(scales.find("Cromatica"), std::string::npos);
}

TEST(HarmonyCli, BadArgumentsExitWithStatusTwo) {
    for (const char* arguments :
         {"harmonize C", "harmonize H 0221222", "harmonize C 0221222 --notes four",
          "harmonize-mask C 0221222", "chords-in-scale C 0221222 tre", "degrees",
          "subscales C 0221222 --max", "resolve Dorico C 043 C", "resolve Maggiore C 043"}) {
        EXPECT_EQ(RunCli(arguments).status, 2) << arguments;
    }
    // A lone tonic is a valid formula, not a usage error.
    EXPECT_EQ(RunCli("inversions C 0").status, 0);
}

}  // namespace
}  // namespace velmo::testing
