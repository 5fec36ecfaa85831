/*
 * Turns a chord entry into a flat list of shapes that fit one cell. The fret list decides the
 * number of rows, the rows and the cell size decide the gap between strings, and nearly every
 * other measure is a multiple of that gap. Frets and fingers arrive with the highest string first
 * and are reversed once, so that index 0 is the leftmost string in all the drawing steps. Shapes
 * are added from the back to the front: grid, nut or label, barres, then dots with their finger
 * text.
 */
#include "finder/pages/chart_diagram.h"

#include <algorithm>
#include <optional>

#include "base/text.h"
#include "core/catalogue.h"
#include "finder/chords/capo.h"
#include "finder/chords/chord_picture.h"
#include "finder/chords/finger_numbers.h"
#include "finder/chords/fingering.h"
#include "finder/pages/capo_bar.h"
#include "finder/pages/page_text.h"

namespace velmo {
namespace {

constexpr int kBlack = 0;
constexpr int kBlue = 1;
constexpr int kWhite = 15;
constexpr int kFewestRows = 4;

// Sizes in units of the gap between two strings.
constexpr double kNameBand = 1.9;   // the name above everything
constexpr double kMarkBand = 1.1;   // the row of "x" and rings
constexpr double kFretGap = 1.25;   // the height of a fret row
constexpr double kBottom = 0.4;     // below the last fret
constexpr double kNut = 0.28;       // the nut's thickness
constexpr double kDot = 0.42;       // a dot's radius
constexpr double kRing = 0.27;      // an open string's ring
constexpr double kBarHeight = 0.6;  // a barre's bar, as part of a dot's diameter

PictureShape Shape(PictureShape::Kind kind, double x1, double y1, double x2, double y2,
                   int colour) {
    return {kind, x1, y1, x2, y2, colour, {}, 0, false, false};
}

// The last true centres the text on x, while y is its top edge, so callers that centre it
// vertically take off half its height themselves.
PictureShape Text(double x, double y, std::string text, double size, bool bold, int colour) {
    return {PictureShape::Kind::Text, x, y, 0, 0, colour, std::move(text), size, bold, true};
}

// A font size in points whose line is about `height` twips high.
double SizeForHeight(double height) {
    return height / (kTwipsPerPoint * 1.15);
}

struct Bar {
    int first = 0, last = 0;  // strings, lowest first
    int fret = 0;
};

// A finger on two strings or more of one fret lies across them as a barre,
// unless a string between them is open or fretted lower (the finger cannot
// lie flat over it); a muted string under it is damped by the finger.
std::vector<Bar> Barres(const std::vector<int>& fret, const std::vector<int>& finger) {
    std::vector<Bar> bars;
    for (int f = 1; f <= 4; ++f) {
        std::optional<Bar> bar;
        bool flat = true;
        for (int s = 0; s < int(fret.size()); ++s) {
            if (finger[s] != f)
                continue;
            if (!bar) {
                bar = Bar{s, s, fret[s]};
            } else if (fret[s] != bar->fret) {
                // One finger at two different frets cannot be a single bar, so the whole finger is
                // dropped, even if some of its strings share a fret.
                flat = false;
            } else {
                bar->last = s;
            }
        }
        if (!bar || bar->last == bar->first || !flat)
            continue;
        bool blocked = false;
        // With frets 1 3 3 2 1 1 and fingers 1 3 4 2 1 1, finger 1 runs from string 0 to string 5
        // at fret 1, and nothing between is open or lower, so it becomes a bar. A muted string is
        // -1 and passes both tests.
        for (int s = bar->first + 1; s < bar->last; ++s)
            blocked = blocked || fret[s] == 0 || (fret[s] > 0 && fret[s] < bar->fret);
        if (!blocked)
            bars.push_back(*bar);
    }
    return bars;
}

}  // namespace

int ChartFretRows(const std::vector<int>& frets, int fretSpan) {
    int lowest = 100, highest = 0;
    for (int fret : frets) {
        if (fret > 0) {
            lowest = std::min(lowest, fret);
            highest = std::max(highest, fret);
        }
    }
    // Both end frets count: frets 3 to 7 span 5 rows, which beats the minimum of 4 and a fretSpan
    // of 3. Open and muted strings take no part, and with no fretted string the span is 0.
    int spanned = highest > 0 ? highest - lowest + 1 : 0;
    return std::max({kFewestRows, fretSpan + 1, spanned});
}

std::vector<PictureShape> ChartDiagram(const std::string& entry, double x0, double y0, double cellW,
                                       double cellH, int fretSpan, const Instrument& instrument,
                                       const TextMetrics& metrics,
                                       const std::optional<std::vector<int>>& fingers) {
    std::string name = TrimRight(EntryName(entry));
    std::string rootText;
    int capoFret = EntryCapoFret(entry);
    name = NameWithCapoShape(name, EntryRoot(name, rootText), capoFret);
    int strings = instrument.stringCount();
    std::optional<std::vector<int>> byIndex = ChordEntryFrets(EntryRest(entry), strings);
    // Lowest string first, as the strings are drawn from the left.
    std::vector<int> fret = byIndex ? std::vector<int>(byIndex->rbegin(), byIndex->rend())
                                    : std::vector<int>(std::size_t(strings), -1);
    int rows = ChartFretRows(fret, fretSpan);
    // The tighter of width and height sets the gap. For 6 strings and 4 rows, a cell of 1600 by
    // 2100 allows 1600 / 8 = 200 across and 2100 / 8.4 = 250 down, so the gap is 200 and the grid
    // 1000 wide, with 300 left on each side.
    double gap = std::min(cellW / (strings + 2),
                          cellH / (kNameBand + kMarkBand + rows * kFretGap + kBottom));
    double gridW = gap * (strings - 1);
    double left = x0 + (cellW - gridW) / 2;
    double top = y0 + gap * (kNameBand + kMarkBand);
    double rowH = gap * kFretGap;
    double bottom = top + rows * rowH;
    auto stringX = [&](int s) { return left + gap * s; };
    std::vector<PictureShape> shapes;

    double nameSize = SizeForHeight(gap * 1.2);
    // Shrinks the name by a tenth at a time; the floor of 1 ends the loop even when the name still
    // does not fit.
    while (nameSize > 1 && PageTextWidth(metrics, name, nameSize, true) > cellW * 0.95)
        nameSize *= 0.9;
    shapes.push_back(Text(x0 + cellW / 2, y0 + gap * 0.3, name, nameSize, true, kBlack));

    int highest = byIndex ? *std::max_element(fret.begin(), fret.end()) : 0;
    int lowest = 100;
    for (int f : fret) {
        if (f > 0)
            lowest = std::min(lowest, f);
    }
    // Positions that fit under the nut start at fret 1. With 4 rows, frets 3 to 5 do not fit, so
    // the grid starts at 3 and shows 3 to 6. The highest fret stays inside because ChartFretRows
    // gives at least as many rows as the position spans, and for the same reason lowest cannot be
    // 1 when it is chosen here.
    int firstFret = highest <= rows ? 1 : lowest;
    for (int s = 0; s < strings; ++s)
        shapes.push_back(
            Shape(PictureShape::Kind::Line, stringX(s), top, stringX(s), bottom, kBlack));
    // One line more than there are rows, to close the grid at the bottom.
    for (int r = 0; r <= rows; ++r) {
        double y = top + r * rowH;
        shapes.push_back(Shape(PictureShape::Kind::Line, left, y, left + gridW, y, kBlack));
    }
    double smallSize = SizeForHeight(gap * 0.8);
    if (firstFret == 1) {
        // Above a capo the capo is the nut: a bar reaching past the outer strings.
        if (capoFret > 0) {
            std::vector<PictureShape> capo =
                CapoBar({left - gap * 0.3, top - gap * kNut, left + gridW + gap * 0.3, top},
                        capoFret, smallSize, kBlue, metrics);
            shapes.insert(shapes.end(), capo.begin(), capo.end());
        } else {
            shapes.push_back(Shape(PictureShape::Kind::FilledBox, left, top - gap * kNut,
                                   left + gridW, top, kBlack));
        }
    } else {
        std::string number = std::to_string(firstFret) + "fr";
        double width = PageTextWidth(metrics, number, smallSize, false);
        double height = PageTextHeight(metrics, number, smallSize, false);
        // Taking off half the width puts the label's right end 0.45 of a gap left of the grid,
        // just clear of a dot on the first string, whose radius is 0.42. Vertically it is centred
        // on the first row.
        shapes.push_back(Text(left - gap * 0.45 - width / 2, top + rowH / 2 - height / 2, number,
                              smallSize, false, kBlack));
    }
    // Without a position there are no marks to draw, and the code below dereferences byIndex.
    if (!byIndex)
        return shapes;

    // Given fingers count only when there is one for each string; otherwise they are worked out
    // from the frets, which are passed in their unreversed order.
    std::vector<int> byIndexFingers =
        fingers && int(fingers->size()) == strings ? *fingers : FingerNumbers(*byIndex);
    std::vector<int> finger(byIndexFingers.rbegin(), byIndexFingers.rend());
    double radius = gap * kDot;
    // The half puts a mark in the middle of its row: with firstFret 3, fret 5 lies 2.5 rows below
    // the top.
    auto rowY = [&](int f) { return top + (f - firstFret + 0.5) * rowH; };
    for (const Bar& bar : Barres(fret, finger)) {
        double y = rowY(bar.fret);
        // The bar is thinner than the dots, which are added after it on the strings it crosses, so
        // their round edges stand out from it.
        double half = radius * kBarHeight;
        shapes.push_back(Shape(PictureShape::Kind::FilledBox, stringX(bar.first), y - half,
                               stringX(bar.last), y + half, kBlack));
    }
    // The centre lies 0.69 of a gap above the grid. A ring of radius 0.27 thus ends 0.42 above it,
    // clear of the nut, which is 0.28 thick.
    double markY = top - gap * (kMarkBand / 2 + kNut / 2);
    double fingerSize = SizeForHeight(radius * 1.5);
    for (int s = 0; s < strings; ++s) {
        double x = stringX(s);
        if (fret[s] < 0) {
            double height = PageTextHeight(metrics, "x", smallSize, false);
            shapes.push_back(Text(x, markY - height / 2, "x", smallSize, false, kBlack));
        } else if (fret[s] == 0) {
            double ring = gap * kRing;
            shapes.push_back(Shape(PictureShape::Kind::Ring, x - ring, markY - ring, x + ring,
                                   markY + ring, kBlack));
        } else {
            double y = rowY(fret[s]);
            shapes.push_back(Shape(PictureShape::Kind::Disc, x - radius, y - radius, x + radius,
                                   y + radius, kBlack));
            // A fretted string with no finger number still gets its dot, only without text.
            std::string text = finger[s] > 0 ? FingerText(finger[s]) : "";
            double height = PageTextHeight(metrics, text, fingerSize, true);
            if (!text.empty())
                shapes.push_back(Text(x, y - height / 2, text, fingerSize, true, kWhite));
        }
    }
    return shapes;
}

}  // namespace velmo
