/*
 * Checks the two text drawings of a position. TextDiagram returns a caption and one row per
 * string, string 0 first, with cells that depend on the settings: dots, intervals or finger
 * numbers. TablatureColumns gathers positions column by column and writes to the log only when a
 * block is full or flushed.
 */
#include "finder/chords/position_texts.h"

#include <gtest/gtest.h>

namespace velmo::testing {
namespace {

TEST(TextDiagram, DotsAndMutedStrings) {
    Instrument guitar;
    SearchSettings settings;
    settings.pallini = true;
    Fingering enumerated{0, 1, 0, 2, 3, 8};
    // A working fret of 100 or more means muted: 108 is fret 8 muted, so the last row stays
    // without a dot.
    Fingering working{0, 1, 0, 2, 3, 108};
    EXPECT_EQ(TextDiagram("C ", enumerated, working, 0, 0, guitar, settings),
              (std::vector<std::string>{"0 C ", "o|-|-|-|-|", " |-|o|-|-|", "o|-|-|-|-|",
                                        " |-|-|o|-|", " |-|-|-|o|", " |-|-|-|-|"}));
    settings.pallini = false;
    settings.Apert = true;
    settings.FretSpan = 4;
    // With dots off the cells name intervals above key 5, F. String 1 at fret 1 sounds C, seven
    // semitones above F, and is drawn as 5.
    Fingering barre{1, 1, 2, 3, 3, 1};
    EXPECT_EQ(TextDiagram("F ", barre, barre, 1, 5, guitar, settings),
              (std::vector<std::string>{"0 F ", " |T -|-|-|-|", " |5 -|-|-|-|", " |-|3 -|-|-|",
                                        " |-|-|T -|-|", " |-|-|5 -|-|", " |T -|-|-|-|"}));
}

TEST(TextDiagram, FingerNumbers) {
    Instrument guitar;
    SearchSettings settings;
    settings.DisegnaDiteggiatura = true;
    Fingering g{3, 0, 0, 0, 2, 3};
    EXPECT_EQ(TextDiagram("G ", g, g, 0, 7, guitar, settings),
              (std::vector<std::string>{"0 G ", " |-|-|-|3 ", "o -|-|-|-|", "o -|-|-|-|",
                                        "o -|-|-|-|", " |-|-|1 -|", " |-|-|-|2 "}));
    settings.pallini = true;
    EXPECT_EQ(TextDiagram("G ", g, g, 0, 7, guitar, settings)[1], " |-|-|-|o|") << "dots first";
}

TEST(Tablature, ColumnsAndBlocksOfTwentyOne) {
    VectorLogSink log;
    TablatureColumns tab;
    // Each column is three characters wide, so fret 12 becomes "-12" and the muted 105 becomes
    // "--x". Twenty-one columns make the 63 characters checked below.
    Fingering position{0, 12, 105, 9, 10, 100};
    for (int column = 0; column < 20; ++column)
        tab.AddTabColumn(position, 5, log);
    EXPECT_TRUE(log.lines.empty());
    tab.AddTabColumn(position, 5, log);
    ASSERT_EQ(log.lines.size(), 7u);
    EXPECT_EQ(log.lines[0].substr(0, 6), "--0--0");
    EXPECT_EQ(log.lines[1].substr(0, 3), "-12");
    EXPECT_EQ(log.lines[2].substr(0, 3), "--x");
    EXPECT_EQ(log.lines[3].substr(0, 3), "--9");
    EXPECT_EQ(log.lines[1].size(), 63u);
    EXPECT_EQ(log.lines[6], "");
    tab.AddTabColumn(position, 5, log);
    tab.flush(5, log);
    EXPECT_EQ(log.lines[7], "--0");
    // The full block wrote six string lines and a blank one; the flush adds six more without a
    // blank, giving 13.
    EXPECT_EQ(log.lines.size(), 13u);
}

}  // namespace
}  // namespace velmo::testing
