// A left-handed neck: the finder's pictures and the diagram pages mirrored
// against the right-handed ones.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/run_control.h"
#include "core/picture_mirror.h"
#include "finder/chords/chord_picture.h"
#include "finder/pages/diagram_page.h"
#include "finder/scales/scale_picture.h"

namespace velmo::testing {
namespace {

std::vector<PictureShape> Page(const std::vector<std::string>& entries, bool leftHanded,
                               int notesPerString = 1) {
    DiagramSettings settings;
    settings.PerPage = 1;
    settings.NotesPerString = notesPerString;
    settings.leftHanded = leftHanded;
    std::vector<PictureShape> shapes;
    UnboundedRun run;
    DrawDiagramPage(
        entries, 0, settings, Instrument{}, 10000, 14000, {},
        [&](const std::vector<PictureShape>& diagram) {
            shapes.insert(shapes.end(), diagram.begin(), diagram.end());
        },
        run);
    return shapes;
}

double CentreOf(const std::vector<PictureShape>& shapes, const std::string& text) {
    auto found = std::find_if(shapes.begin(), shapes.end(),
                              [&](const PictureShape& s) { return s.text == text; });
    EXPECT_NE(found, shapes.end()) << text;
    return found == shapes.end() ? 0 : found->x1;
}

// Every line of the left-handed drawing is a line of the right-handed one
// mirrored, and the texts are the same texts.
void ExpectMirrored(const std::vector<PictureShape>& right, const std::vector<PictureShape>& left,
                    double axis) {
    ASSERT_EQ(right.size(), left.size());
    for (std::size_t i = 0; i < right.size(); ++i) {
        EXPECT_EQ(left[i].text, right[i].text);
        if (right[i].kind == PictureShape::Kind::Line) {
            EXPECT_NEAR(left[i].x1, 2 * axis - right[i].x1, 1e-6);
            EXPECT_NEAR(left[i].x2, 2 * axis - right[i].x2, 1e-6);
            EXPECT_EQ(left[i].y1, right[i].y1);
        }
    }
}

// The finder's pictures of a chord and of a scale position, as its picture
// box shows them for a left-handed player: the neck mirrored, so the nut is
// on the right and a lower fret right of a higher one; markers stay centred
// on their notes, and a text that starts at its anchor (the title) still
// reads left to right over the mirrored place.
TEST(LeftHandedPictures, TheFinderChordAndScalePicturesAreMirrored) {
    constexpr double kWidth = 3000, kHeight = 2500, kAxis = kWidth / 2;
    Instrument guitar;
    ChordNamer namer = [](std::string_view) { return std::string("C"); };
    struct Case {
        std::vector<PictureShape> right;
        std::string lower, higher;  // the markers of a lower and a higher fret
    };
    const Case cases[] = {
        {DrawEntry("C              [X 3 2 0 1 0]", kWidth, kHeight, 3, guitar,
                   MarkerStyle::DisegnaNumeroTasti, namer, {})
             .shapes,
         "1", "3"},
        {DrawScaleEntry("C              081012:081012:091012:091012:101213:101213:", kWidth,
                        kHeight, guitar, {MarkerStyle::DisegnaNumeroTasti}, {})
             .shapes,
         "8", "13"},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.right.empty());
        std::vector<PictureShape> left = c.right;
        MirrorShapes(left, kAxis, EstimatedTextWidth);
        ExpectMirrored(c.right, left, kAxis);
        for (std::size_t i = 0; i < left.size(); ++i) {
            const PictureShape &r = c.right[i], &l = left[i];
            if (r.kind != PictureShape::Kind::Text)
                continue;
            double width = r.centred ? 0 : EstimatedTextWidth(r.text, r.fontSize, r.bold);
            EXPECT_NEAR(l.x1 + width, 2 * kAxis - r.x1, 1e-6) << r.text;
            EXPECT_EQ(l.y1, r.y1) << r.text;
        }
        EXPECT_LT(CentreOf(c.right, c.lower), CentreOf(c.right, c.higher)) << "right-handed";
        EXPECT_GT(CentreOf(left, c.lower), CentreOf(left, c.higher)) << "left-handed";
    }
}

TEST(LeftHandedPages, AChordDiagramHasItsStringsInMirrorOrder) {
    // C major: the lowest string muted ("x"), the highest open.
    std::vector<std::string> chord{"C Maggiore     [X 3 2 0 1 0]"};
    std::vector<PictureShape> right = Page(chord, false), left = Page(chord, true);
    ASSERT_FALSE(right.empty());
    PageLayout layout = LayOutChordPage(1, 0, 1, 10000, 14000);
    ExpectMirrored(right, left, layout.cellX(0) + layout.cellW / 2);
    EXPECT_LT(CentreOf(right, "x"), CentreOf(right, "T")) << "right-handed: the lowest string left";
    EXPECT_GT(CentreOf(left, "x"), CentreOf(left, "T")) << "left-handed: the lowest string right";
}

TEST(LeftHandedPages, ANeckChartHasTheNutOnTheRight) {
    std::vector<std::string> scale{"C Ionico       03:05:07:"};
    std::vector<PictureShape> right = Page(scale, false, 3), left = Page(scale, true, 3);
    ASSERT_FALSE(right.empty());
    PageLayout layout = LayOutNeckPage(1, 10000, 14000);
    ExpectMirrored(right, left, layout.cellX(0) + layout.cellW / 2);
}

}  // namespace
}  // namespace velmo::testing
