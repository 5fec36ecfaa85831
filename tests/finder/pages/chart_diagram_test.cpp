/*
 * Checks the chart style of chord diagrams by searching the list of shapes a drawing returns.
 * Chart builds one diagram from a fret list; OfKind, Texts and Bars pick shapes out of it by kind,
 * colour and place, and the tests compare counts, order and coordinates. Drawing order matters:
 * strings, dots and finger numbers are expected from the lowest string to the highest, so an index
 * stands for a string. The last test goes through DrawDiagramPage, where the settings choose the
 * style.
 */
#include "finder/pages/chart_diagram.h"

#include <gtest/gtest.h>

#include "base/run_control.h"
#include "finder/pages/diagram_page.h"

namespace velmo::testing {
namespace {

using Kind = PictureShape::Kind;
using Shapes = std::vector<PictureShape>;

constexpr double kCellW = 4000, kCellH = 5000;

std::vector<PictureShape> OfKind(const Shapes& shapes, Kind kind) {
    std::vector<PictureShape> found;
    for (const PictureShape& shape : shapes) {
        if (shape.kind == kind)
            found.push_back(shape);
    }
    return found;
}

// Colour alone tells the texts apart: 0 collects the name, the x marks and the fret number, 15 the
// finger numbers. Drawing order is kept, which the exact list comparisons rely on.
std::vector<std::string> Texts(const Shapes& shapes, int colour) {
    std::vector<std::string> texts;
    for (const PictureShape& text : OfKind(shapes, Kind::Text)) {
        if (text.colour == colour)
            texts.push_back(text.text);
    }
    return texts;
}

Shapes Chart(const std::string& frets) {
    return ChartDiagram("Chord          [" + frets + "]", 0, 0, kCellW, kCellH, 3, Instrument{},
                        {});
}

// The bars: filled boxes on the strings (the nut stands above them).
std::vector<PictureShape> Bars(const Shapes& shapes) {
    double top = 1e9;
    for (const PictureShape& line : OfKind(shapes, Kind::Line))
        top = std::min(top, line.y1);
    std::vector<PictureShape> bars;
    for (const PictureShape& box : OfKind(shapes, Kind::FilledBox)) {
        // y grows downwards and the nut ends where the strings start, so its upper edge is never
        // below top; a barre lies further down and passes.
        if (box.y1 > top)
            bars.push_back(box);
    }
    return bars;
}

TEST(ChartDiagram, OpenChordSitsOnTheNutWithMutedAndOpenStringsAbove) {
    Shapes c = Chart("X 3 2 0 1 0");
    std::vector<PictureShape> nut = OfKind(c, Kind::FilledBox);
    ASSERT_EQ(nut.size(), 1u);  // the nut, no barre
    std::vector<PictureShape> strings;
    for (const PictureShape& line : OfKind(c, Kind::Line)) {
        if (line.x1 == line.x2)
            strings.push_back(line);
    }
    ASSERT_EQ(strings.size(), 6u);
    EXPECT_DOUBLE_EQ(nut[0].x1, strings.front().x1);
    EXPECT_DOUBLE_EQ(nut[0].x2, strings.back().x1);
    EXPECT_DOUBLE_EQ(nut[0].y2, strings.front().y1);  // the nut tops the strings
    // Black: the name and the x above the lowest string; white: the fingers in the dots.
    EXPECT_EQ(Texts(c, 0), (std::vector<std::string>{"Chord", "x"}));
    EXPECT_EQ(Texts(c, 15), (std::vector<std::string>{"3", "2", "1"}));
    // Only fretted strings get a disc: dots[0] is fret 3, dots[1] fret 2 and dots[2] fret 1, hence
    // the reversed heights below.
    std::vector<PictureShape> dots = OfKind(c, Kind::Disc);
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_LT(dots[2].y1, dots[1].y1);  // the first fret above the second
    EXPECT_LT(dots[1].y1, dots[0].y1);
    EXPECT_EQ(OfKind(c, Kind::Ring).size(), 2u);  // the open G and high E
    for (const PictureShape& ring : OfKind(c, Kind::Ring))
        EXPECT_LT(ring.y2, nut[0].y1);
}

TEST(ChartDiagram, BarresAreOneBarAcrossTheirStrings) {
    struct Case {
        std::string frets;
        int bars;
        std::vector<std::string> fingers;
        bool nut;
        std::vector<std::string> black;  // the name, the first fret's number, x
    };
    const Case cases[] = {
        {"1 3 3 2 1 1", 1, {"1", "3", "4", "2", "1", "1"}, true, {"Chord"}},
        {"5 7 7 5 5 5", 1, {"1", "3", "4", "1", "1", "1"}, false, {"Chord", "5fr"}},
        // A finger on two strings with an open one between lies on no barre.
        {"X 0 2 2 2 0", 0, {"1", "2", "3"}, true, {"Chord", "x"}},
    };
    for (const Case& c : cases) {
        Shapes chart = Chart(c.frets);
        std::vector<PictureShape> bars = Bars(chart);
        EXPECT_EQ(int(bars.size()), c.bars) << c.frets;
        EXPECT_EQ(Texts(chart, 15), c.fingers) << c.frets;
        // The nut is a filled box too: 1 3 3 2 1 1 gives one bar plus the nut, two boxes, while
        // the shape at fret 5 gives its bar alone.
        EXPECT_EQ(OfKind(chart, Kind::FilledBox).size(), bars.size() + (c.nut ? 1 : 0)) << c.frets;
        EXPECT_EQ(Texts(chart, 0), c.black) << c.frets;
    }
    // The F barre runs from the lowest string to the highest on the first row.
    Shapes f = Chart("1 3 3 2 1 1");
    PictureShape bar = Bars(f).at(0);
    std::vector<PictureShape> dots = OfKind(f, Kind::Disc);
    EXPECT_DOUBLE_EQ(bar.x1, (dots.front().x1 + dots.front().x2) / 2);
    EXPECT_DOUBLE_EQ(bar.x2, (dots.back().x1 + dots.back().x2) / 2);
}

TEST(ChartDiagram, RowsCoverThePositionAndAnUnknownEntryIsAnEmptyNamedGrid) {
    // The grid has at least one row more than the span passed in, so 3 gives 4 and 4 gives 5;
    // frets 1 to 6 need six rows and outgrow it. -1 is a muted string.
    EXPECT_EQ(ChartFretRows({-1, 3, 2, 0, 1, 0}, 3), 4);
    EXPECT_EQ(ChartFretRows({-1, 3, 2, 0, 1, 0}, 4), 5);
    EXPECT_EQ(ChartFretRows({1, -1, -1, 6, -1, -1}, 3), 6);
    Shapes empty = ChartDiagram("Cmaj13#11      ", 0, 0, kCellW, kCellH, 3, Instrument{}, {});
    EXPECT_EQ(Texts(empty, 0), (std::vector<std::string>{"Cmaj13#11"}));
    EXPECT_TRUE(OfKind(empty, Kind::Disc).empty());
    EXPECT_EQ(OfKind(empty, Kind::Line).size(), 6u + 5u);
}

TEST(ChartDiagram, ThePageDrawsChartsInTheChartStyleOnly) {
    std::vector<std::string> entries = {"C              [X 3 2 0 1 0]",
                                        "F              [1 3 3 2 1 1]"};
    for (DiagramStyle style : {DiagramStyle::Classic, DiagramStyle::Chart}) {
        DiagramSettings settings;
        settings.diagramStyle = style;
        int discs = 0;
        UnboundedRun run;
        DrawDiagramPage(
            entries, 0, settings, Instrument{}, 24000, 33600, {},
            [&](const Shapes& diagram) { discs += int(OfKind(diagram, Kind::Disc).size()); }, run);
        // Three fretted strings in C and six in F, barred ones included, make nine discs over the
        // two sink calls; the classic style draws none.
        EXPECT_EQ(discs, style == DiagramStyle::Chart ? 3 + 6 : 0);
    }
}

}  // namespace
}  // namespace velmo::testing
