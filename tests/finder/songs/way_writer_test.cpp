#include "finder/songs/way_writer.h"

#include <gtest/gtest.h>

#include "base/text.h"

namespace velmo::testing {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find(kLineEnd, at);
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// Every note's column shows its fret on its string's line, whatever part of
// the block it wrapped into, joined notes sharing the column before them.
TEST(WayColumns, EachNotesColumnHoldsItsFret) {
    Song song;
    song.SongNotes.assign(30, 40);
    song.BarEnds = {1, 7};
    Way way;
    for (int n = 0; n < 30; ++n)
        way.notes.push_back({n % 10, n % 2, 0, n == 1});
    std::string text = "an earlier line\r\n";
    std::vector<WayColumn> columns;
    AppendWayBlock(text, way, song, 1, &columns);
    std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(columns.size(), way.notes.size());
    EXPECT_EQ(columns[0], (WayColumn{3, 0, 3}));  // after the earlier line, the rule, the average
    EXPECT_EQ(columns[1].column, 0u) << "a joined note shares the column before it";
    EXPECT_EQ(columns[2].column, 6u) << "after the bar line";
    EXPECT_GT(columns.back().line, columns.front().line) << "the block wrapped";
    for (std::size_t n = 0; n < columns.size(); ++n) {
        const WayColumn& at = columns[n];
        const PlacedNote& note = way.notes[n];
        std::string cell = "--" + std::to_string(note.fret);
        EXPECT_EQ(lines[std::size_t(at.line + 1 + note.string)].substr(at.column, 3), cell) << n;
    }
}

}  // namespace
}  // namespace velmo::testing
