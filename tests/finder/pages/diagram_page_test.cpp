/*
 * Checks how a page is divided into cells and what is drawn in them. LayOutChordPage and
 * LayOutNeckPage compute the cells, ChordDiagram and NeckChart turn one entry into shapes inside a
 * cell, and DrawDiagramPage joins the two, hands each diagram to a sink and asks a RunControl
 * whether to go on. The Diagram fixture holds one cell with its settings; its strW and fretH
 * restate the drawing's proportions, so expected coordinates can be written in string and fret
 * units.
 */
#include "finder/pages/diagram_page.h"

#include <gtest/gtest.h>

#include "finder/scales/scale_entry_notes.h"

namespace velmo::testing {
namespace {

using Kind = PictureShape::Kind;
using Shapes = std::vector<PictureShape>;

constexpr double kPageW = 24000, kPageH = kPageW * 1.4;
// The name fills 15 characters. Two-digit frets follow, each string's group closed by ':', the
// lowest string first: 081012: is frets 8, 10 and 12.
const std::string kCMajorScale = "C major        081012:081012:091012:091012:101213:101213:";

// The pointers lead into the vector passed in, so it must outlive them; a temporary serves only
// within the same expression.
std::vector<const PictureShape*> OfKind(const Shapes& shapes, Kind kind) {
    std::vector<const PictureShape*> found;
    for (const PictureShape& shape : shapes) {
        if (shape.kind == kind)
            found.push_back(&shape);
    }
    return found;
}

// The labels on the strings (the centred texts), in drawing order.
std::vector<std::string> Labels(const Shapes& shapes) {
    std::vector<std::string> labels;
    for (const PictureShape* text : OfKind(shapes, Kind::Text)) {
        if (text->centred)
            labels.push_back(text->text);
    }
    return labels;
}

// The drawing methods read layout and settings at each call, so a test may change either after
// construction.
struct Diagram {
    PageLayout layout = LayOutChordPage(10, 0, 417, kPageW, kPageH);
    DiagramSettings settings;
    Instrument guitar;
    double x0 = 1000, y0 = 2000;

    Diagram() { settings.FretSpan = 4; }
    double strW() const { return layout.cellW / 8; }
    double fretH() const { return layout.cellH / (settings.FretSpan + 3); }
    Shapes chord(const std::string& entry) const {
        return ChordDiagram(entry, x0, y0, layout, settings, guitar, {});
    }
    Shapes neck(const std::string& entry) const {
        return NeckChart(entry, x0, y0, layout, settings, guitar, {});
    }
};

TEST(DiagramPage, PagesOfChordDiagrams) {
    struct Case {
        int items, page, perPage;
        int first, count, cols, rows, pageCount;
    };
    // cols is one more than the columns in use. The grid follows a full page, not the entries left
    // over: page 2 of 26 entries at 12 a page starts at 24 and holds 2, yet keeps the 4 by 6 grid
    // of the pages before it.
    const Case cases[] =
        {
            {420, 0, 417, 0, 417, 20, 24, 2},  // a page before the last shows PerPage entries
            {420, 1, 417, 417, 3, 20, 24, 2},  // the last page keeps the grid of a full one
            {26, 0, 12, 0, 12, 4, 6, 3},
            {26, 1, 12, 12, 12, 4, 6, 3},
            {26, 2, 12, 24, 2, 4, 6, 3},
            {10, 0, 417, 0, 10, 3, 6, 1},
            {2, 0, 417, 0, 2, 2, 4, 1},  // one column in use, never none
            {1, 0, 417, 0, 1, 2, 4, 1},  // a single position is drawn
            {0, 0, 417, 0, 0, 0, 0, 1},
            {5, 1, 0, 1, 1, 2, 4, 5},  // no count per page is taken as one
        };
    for (const Case& c : cases) {
        PageLayout layout = LayOutChordPage(c.items, c.page, c.perPage, kPageW, kPageH);
        EXPECT_EQ(layout.first, c.first) << c.items << " items, page " << c.page;
        EXPECT_EQ(layout.count, c.count) << c.items << " items, page " << c.page;
        EXPECT_EQ(layout.cols, c.cols) << c.items << " items, page " << c.page;
        EXPECT_EQ(layout.rows, c.rows) << c.items << " items, page " << c.page;
        EXPECT_EQ(layout.pageCount, c.pageCount) << c.items << " items, page " << c.page;
    }
    PageLayout full = LayOutChordPage(420, 0, 417, kPageW, kPageH);
    // Entry 20 wraps after 19 columns: 20 = 19 + 1 puts it in column 1 of row 1, counted from 0,
    // and a margin of a quarter cell makes 1.25 both ways.
    EXPECT_DOUBLE_EQ(full.cellX(20), full.cellW * 1.25) << "19 columns in use";
    EXPECT_DOUBLE_EQ(full.cellY(20), full.cellH * 1.25);
}

TEST(DiagramPage, OpenChordStartsAtTheNut) {
    Diagram d;
    Shapes c = d.chord("C              [X 3 2 0 1 0]");
    EXPECT_EQ(OfKind(c, Kind::Line).size(), 6u + 6u) << "six strings, FretSpan + 2 fret lines";
    EXPECT_TRUE(OfKind(c, Kind::Box).empty()) << "open strings: no barre";
    EXPECT_EQ(Labels(c), (std::vector<std::string>{"x", "T", "3", "5", "T", "3"}));
    // texts[0] is the name, so string n has texts[n + 1]: texts[1] is the muted lowest string,
    // texts[2] the C at fret 3 and texts[4] the open G.
    auto texts = OfKind(c, Kind::Text);
    EXPECT_EQ(texts.size(), 7u) << "the name and six labels, no fret number";
    EXPECT_EQ(texts[0]->text, "C");
    EXPECT_TRUE(texts[0]->bold);
    // Muted and open strings above the nut; fret 3 in the third row.
    EXPECT_DOUBLE_EQ(texts[1]->y1, d.y0 + d.fretH() / 8 - 30);
    EXPECT_DOUBLE_EQ(texts[4]->y1, d.y0 + d.fretH() / 8 - 30);
    EXPECT_DOUBLE_EQ(texts[2]->y1, d.y0 + d.fretH() * 3 - 30);
    EXPECT_DOUBLE_EQ(texts[2]->x1, d.x0 + d.strW() * 3 + 15) << "string 1, centred";
}

TEST(DiagramPage, BarreBoxAndStartingFret) {
    Diagram d;
    Shapes barre = d.chord("F              [1 3 3 2 1 1]");
    auto box = OfKind(barre, Kind::Box);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0]->colour, 1);
    // String n stands at strW * (n + 2), so strings 0 and 5 are at 2 and 7, and the box reaches
    // 0.2 of a spacing past each.
    EXPECT_DOUBLE_EQ(box[0]->x1, d.x0 + d.strW() * 1.8);
    EXPECT_DOUBLE_EQ(box[0]->x2, d.x0 + d.strW() * 7.2 + 15) << "from string 0 to string 5";
    EXPECT_DOUBLE_EQ(box[0]->y1, d.y0 + d.fretH() * 1.1) << "on the first fret row";

    Shapes high = d.chord("B              [7 9 9 8 7 7]");
    auto texts = OfKind(high, Kind::Text);
    EXPECT_EQ(texts.back()->text, "7") << "the starting fret";
    EXPECT_FALSE(texts.back()->bold);
    EXPECT_LT(texts.back()->x1, d.x0 + d.strW() * 2 - 20);
    // The row is the fret less the starting fret plus one: 7 - 7 + 1 = 1 and 9 - 7 + 1 = 3.
    EXPECT_DOUBLE_EQ(texts[1]->y1, d.y0 + d.fretH() - 30) << "fret 7 in the first row";
    EXPECT_DOUBLE_EQ(texts[2]->y1, d.y0 + d.fretH() * 3 - 30) << "fret 9 in the third";
    EXPECT_DOUBLE_EQ(OfKind(high, Kind::Box)[0]->y1, d.y0 + d.fretH() * 1.1);
}

TEST(DiagramPage, LabelStyles) {
    const std::string entry = "D              [X X 0 2 3 2]";
    struct Case {
        MarkerStyle style;
        std::vector<std::string> labels;  // lowest string first
    };
    // One shape in five notations. The sounding notes are D, A, D and F#, so the degrees read T,
    // 5, T, 3; a muted string is x in every style, while the mark of the open D changes with the
    // style.
    const Case cases[] = {
        {MarkerStyle::DisegnaGradi, {"x", "x", "T", "5", "T", "3"}},
        {MarkerStyle::DisegnaNumeroTasti, {"x", "x", "o", "2", "3", "2"}},
        {MarkerStyle::DisegnaNote, {"x", "x", "D", "A", "D", "F#"}},
        {MarkerStyle::DisegnaPallini, {"x", "x", "O", "O", "O", "O"}},
        {MarkerStyle::DisegnaDiteggiatura, {"x", "x", "o", "1", "3", "2"}},
    };
    Diagram d;
    for (const Case& c : cases) {
        d.settings.style = c.style;
        EXPECT_EQ(Labels(d.chord(entry)), c.labels) << int(c.style);
    }
}

TEST(DiagramPage, EntriesThatDoNotParseKeepTheirName) {
    Diagram d;
    for (const char* entry : {"C              [X 3 2]", "C              [X 3 2 a 1 0]",
                              "C              X 3 2 0 1 0", "Odd", ""}) {
        Shapes shapes = d.chord(entry);
        EXPECT_TRUE(Labels(shapes).empty()) << entry;
        EXPECT_EQ(OfKind(shapes, Kind::Line).size(), 12u) << entry;
    }
    EXPECT_EQ(OfKind(d.chord("Odd"), Kind::Text)[0]->text, "Odd");
    // One bad character drops every note of the chart, including the valid fret 8 before it; only
    // the name is kept.
    Shapes neck = d.neck("Broken         0810a2:");
    EXPECT_TRUE(Labels(neck).empty());
    EXPECT_EQ(OfKind(neck, Kind::Text)[0]->text, "Broken");
}

TEST(DiagramPage, ScaleEntryNotes) {
    // The second argument is the number of the first group's string, and each ':' steps down to 0.
    // Here 5 is the lowest string, while chord diagrams count the lowest as 0.
    auto notes = ScaleEntryNotes(kCMajorScale.substr(15), 5);
    ASSERT_TRUE(notes);
    ASSERT_EQ(notes->size(), 18u);
    EXPECT_EQ((*notes)[0].fret, 8);
    EXPECT_EQ((*notes)[0].string, 5) << "the first group is the lowest string";
    EXPECT_EQ((*notes)[17].fret, 13);
    EXPECT_EQ((*notes)[17].string, 0);
    auto gap = ScaleEntryNotes("0305::0305:", 2);
    ASSERT_TRUE(gap) << "a string without notes is a lone ':'";
    EXPECT_EQ((*gap)[2].string, 0);
    // Refused are more groups than strings with the last one left open, an odd number of digits, a
    // letter among the digits, and a lone digit.
    for (const char* bad : {"0305:0305:0305:07", "030:", "03x5:", "0"})
        EXPECT_FALSE(ScaleEntryNotes(bad, 1)) << bad;
}

TEST(DiagramPage, NeckChartOfAScaleEntry) {
    Diagram d;
    d.layout = LayOutNeckPage(1, kPageW, kPageH);
    Shapes chart = d.neck(kCMajorScale);
    // Frets 8 to 13 fill six columns between fretW * 2 and fretW * 8, which takes seven fret
    // lines; the first note is centred in its column at 2.5. The divisor is the span of 8 plus 3.
    double fretW = d.layout.cellW / 11;  // six columns, the span raised to 8
    double stringH = d.layout.cellH / 8;
    auto lines = OfKind(chart, Kind::Line);
    ASSERT_EQ(lines.size(), 6u + 7u);
    EXPECT_EQ(lines[0]->colour, 12);
    EXPECT_DOUBLE_EQ(lines[0]->x2, d.x0 + fretW * 8 + 15);
    std::vector<std::string> labels = Labels(chart);
    ASSERT_EQ(labels.size(), 18u);
    EXPECT_EQ(labels[0], "T") << "C on the lowest string at fret 8";
    EXPECT_EQ(labels[1], "2");
    auto texts = OfKind(chart, Kind::Text);
    EXPECT_DOUBLE_EQ(texts[1]->y1, d.y0 + stringH * (5 + 1.0 / 3))
        << "the lowest string at the bottom";
    EXPECT_DOUBLE_EQ(texts[1]->x1, d.x0 + fretW * 2.5 + 15);
    EXPECT_EQ(texts.back()->text, "7") << "the fret before the first column";

    d.settings.style = MarkerStyle::DisegnaPallini;
    // The tonic has a mark of its own here, unlike in a chord diagram of the same style, where
    // each sounding string is O.
    EXPECT_EQ(Labels(d.neck(kCMajorScale))[0], "\xAE");
    EXPECT_EQ(Labels(d.neck(kCMajorScale))[1], "O");
    d.settings.style = MarkerStyle::DisegnaNote;
    EXPECT_EQ(Labels(d.neck(kCMajorScale))[1], "D");
}

class StopAfter : public RunControl {
public:
    explicit StopAfter(int diagrams) : left_(diagrams) {}
    // The count drops before the comparison, so StopAfter(1) already refuses the first question.
    // The one diagram expected from it below shows that the page draws before it asks.
    bool keepGoing() override { return --left_ > 0; }

private:
    int left_;
};

TEST(DiagramPage, DrawsEachKindOfEntryAsAsked) {
    const std::vector<std::string> entries = {"C              [X 3 2 0 1 0]", kCMajorScale,
                                              "G              [3 2 0 0 0 3]"};
    Instrument guitar;
    DiagramSettings settings;
    int drawn = 0;
    DiagramSink count = [&](const Shapes&) { ++drawn; };
    UnboundedRun run;
    DrawDiagramPage(entries, 0, settings, guitar, kPageW, kPageH, {}, count, run);
    EXPECT_EQ(drawn, 2) << "chord diagrams only";
    settings.NotesPerString = 3;
    drawn = 0;
    PageLayout neck = DrawDiagramPage(entries, 0, settings, guitar, kPageW, kPageH, {}, count, run);
    EXPECT_EQ(drawn, 1) << "neck charts only";
    // The layout counts all three entries, although the two chords are not drawn.
    EXPECT_EQ(neck.count, 3);

    settings.NotesPerString = 1;
    drawn = 0;
    StopAfter stop(1);
    DrawDiagramPage(entries, 0, settings, guitar, kPageW, kPageH, {}, count, stop);
    EXPECT_EQ(drawn, 1) << "Stop ends the page";
}

}  // namespace
}  // namespace velmo::testing
