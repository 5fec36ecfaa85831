/*
 * Checks the fretboard map of a C major scale: the note names and caption, the fret ruler and
 * first string row in the text, the log lines, and that an empty formula gives no map.
 */
#include "finder/chords/fretboard_map.h"

#include <gtest/gtest.h>

namespace velmo::testing {
namespace {

TEST(FretboardMap, MajorScaleOnC) {
    Instrument guitar;
    VectorLogSink log;
    std::optional<FretboardMap> map = ShowFretboardMap(0, "0221222", "0221222", guitar, log);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->noteNames, "C  D  E  F  G  A  B ");
    EXPECT_EQ(map->caption, "Intavolatura di C  0221222");
    EXPECT_EQ(map->text.substr(0, 29), "   |0123456789|123456789|12\r\n");
    // The ruler above takes 29 characters with its line end, so the first string row starts at
    // offset 29.
    EXPECT_EQ(map->text.substr(29, 4 + 13), "2E |34-5-6-71-2-3");
    EXPECT_EQ(log.lines.size(), 1u + 7u);
    EXPECT_EQ(log.lines[0], map->caption);
    EXPECT_EQ(log.lines[6], "0A |6-71-2-34-5-6-71-2-34-5");
    EXPECT_FALSE(ShowFretboardMap(0, "", "0221222", guitar, log));
}

}  // namespace
}  // namespace velmo::testing
