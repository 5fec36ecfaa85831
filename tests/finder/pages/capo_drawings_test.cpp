// A capo in the drawings of a chord: the diagram pages (both styles) and
// the finder's picture draw it as a bar across the strings over the nut
// with its fret beside it, and name the sounding chord, the shape and the
// capo; a position high on the neck, drawn from its own fret, has no bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "base/run_control.h"
#include "finder/chords/capo.h"
#include "finder/chords/chord_picture.h"
#include "finder/pages/diagram_page.h"

namespace velmo::testing {
namespace {

using Kind = PictureShape::Kind;
using Drawing = std::function<std::vector<PictureShape>(const std::string& entry)>;

constexpr int kBlue = 1;

std::vector<PictureShape> Page(const std::string& entry, DiagramStyle style) {
    DiagramSettings settings;
    settings.PerPage = 1;
    settings.diagramStyle = style;
    std::vector<PictureShape> shapes;
    UnboundedRun run;
    DrawDiagramPage(
        {entry}, 0, settings, Instrument{}, 10000, 14000, {},
        [&](const std::vector<PictureShape>& diagram) { shapes = diagram; }, run);
    return shapes;
}

std::vector<PictureShape> FinderPicture(const std::string& entry) {
    Instrument neck = NeckAboveCapo(Instrument{}, EntryCapoFret(entry));
    ChordNamer namer = [](std::string_view) { return std::string(); };
    return DrawEntry(entry, 3000, 2500, 3, neck, MarkerStyle::DisegnaGradi, namer, {},
                     EntryCapoFret(entry))
        .shapes;
}

// The strings and the frets: which lines are which depends on the drawing
// (upright strings on the pages, lying strings in the finder's picture).
struct Strings {
    double low = 1e9, high = -1e9;  // the outer strings across the neck
    double nut = 1e9;               // where the strings start along it
};

Strings StringsOf(const std::vector<PictureShape>& shapes, bool upright) {
    Strings strings;
    for (const PictureShape& s : shapes) {
        if (s.kind != Kind::Line || (upright ? s.x1 != s.x2 : s.y1 != s.y2))
            continue;
        double across = upright ? s.x1 : s.y1, along = upright ? s.y1 : s.x1;
        strings.low = std::min(strings.low, across);
        strings.high = std::max(strings.high, across);
        strings.nut = std::min(strings.nut, along);
    }
    return strings;
}

TEST(CapoDrawings, ABarOverTheNutWithItsFretAndTheShapeNamed) {
    struct Case {
        const char* drawn;
        Drawing draw;
        bool upright;
    };
    const Case drawings[] = {
        {"classic page", [](const std::string& e) { return Page(e, DiagramStyle::Classic); }, true},
        {"chart page", [](const std::string& e) { return Page(e, DiagramStyle::Chart); }, true},
        {"finder", FinderPicture, false},
    };
    const std::string open = "G              [0 2 2 1 0 0] forma E, capo 3";
    const std::string high = "G              [X 7 6 4 5 X] forma E, capo 3";
    for (const Case& c : drawings) {
        for (const std::string& entry : {open, high, std::string("E              [0 2 2 1 0 0]")}) {
            std::vector<PictureShape> shapes = c.draw(entry);
            auto bar = std::find_if(shapes.begin(), shapes.end(), [](const PictureShape& s) {
                return s.kind == Kind::FilledBox && s.colour == kBlue;
            });
            bool named = std::any_of(shapes.begin(), shapes.end(), [](const PictureShape& s) {
                return s.text.ends_with("G - forma E, capo 3");
            });
            EXPECT_EQ(named, EntryCapoFret(entry) > 0) << c.drawn << " " << entry;
            if (entry != open) {
                EXPECT_EQ(bar, shapes.end()) << c.drawn << " " << entry;
                continue;
            }
            ASSERT_NE(bar, shapes.end()) << c.drawn;
            Strings strings = StringsOf(shapes, c.upright);
            double from = c.upright ? bar->x1 : bar->y1, to = c.upright ? bar->x2 : bar->y2;
            double nearNut = c.upright ? bar->y1 : bar->x1, farNut = c.upright ? bar->y2 : bar->x2;
            EXPECT_LT(from, strings.low) << c.drawn << ": across every string";
            EXPECT_GT(to, strings.high) << c.drawn;
            EXPECT_LE(nearNut, strings.nut) << c.drawn << ": at the nut";
            EXPECT_GE(farNut, strings.nut - 1e-6) << c.drawn;
            EXPECT_TRUE(std::any_of(shapes.begin(), shapes.end(),
                                    [](const PictureShape& s) {
                                        return s.kind == Kind::Text && s.text == "3" &&
                                               s.colour == kBlue;
                                    }))
                << c.drawn << ": the capo's fret";
        }
    }
}

// The finder's picture box is narrow: the long name under the neck is made
// smaller until it fits, the title above keeps its size.
TEST(CapoDrawings, TheFinderKeepsTheLongNameInsideItsPicture) {
    std::vector<PictureShape> shapes =
        FinderPicture("G              [0 2 2 1 0 0] forma E, capo 3");
    auto named = std::find_if(shapes.begin(), shapes.end(), [](const PictureShape& s) {
        return s.text == "G - forma E, capo 3";
    });
    ASSERT_NE(named, shapes.end());
    EXPECT_LE(named->x1 + EstimatedTextWidth(named->text, named->fontSize, true), 3000);
    auto title = std::find_if(shapes.begin(), shapes.end(),
                              [](const PictureShape& s) { return s.text == "G"; });
    ASSERT_NE(title, shapes.end());
    EXPECT_LT(named->fontSize, title->fontSize);
}

}  // namespace
}  // namespace velmo::testing
