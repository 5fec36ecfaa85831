/*
 * Lays chord or scale entries out in a grid of cells and turns them into lines, texts and boxes
 * that a sink receives one diagram at a time. DrawDiagramPage picks one kind of diagram for the
 * whole page from NotesPerString, takes the cells from the matching layout function, then builds,
 * mirrors if asked and hands over each diagram. The drawing functions share no state: they work
 * from the cell's corner and from fractions of its size. Instrument numbers strings from the
 * highest, while the chord code works on a list turned lowest first.
 */
#include "finder/pages/diagram_page.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "core/catalogue.h"
#include "core/notes.h"
#include "core/picture_mirror.h"
#include "finder/chords/capo.h"
#include "finder/chords/finger_numbers.h"
#include "finder/chords/fingering.h"
#include "finder/chords/position_texts.h"
#include "finder/pages/capo_bar.h"
#include "finder/pages/chart_diagram.h"
#include "finder/pages/page_text.h"
#include "finder/scales/scale_entry_notes.h"

namespace velmo {
namespace {

constexpr int kBlack = 0;
constexpr int kBlue = 1;
constexpr int kLightRed = 12;
constexpr char kRegisteredSign = '\xAE';  // "®", the root of a neck chart drawn with dots

// The chord grid of a full page, before it is scaled to the page's count.
constexpr double kChordCols = 16, kChordRows = 18;
constexpr double kNeckCols = 8, kNeckRows = 24;

double Width(const TextMetrics& metrics, const std::string& text, double size, bool bold) {
    return PageTextWidth(metrics, text, size, bold);
}

double Height(const TextMetrics& metrics, const std::string& text, double size, bool bold) {
    return PageTextHeight(metrics, text, size, bold);
}

PictureShape Line(double x1, double y1, double x2, double y2, int colour) {
    return {PictureShape::Kind::Line, x1, y1, x2, y2, colour, {}, 0, false, false};
}

PictureShape Text(double x, double y, std::string text, double size, bool bold, bool centred) {
    return {PictureShape::Kind::Text, x, y, 0, 0, kBlack, std::move(text), size, bold, centred};
}

// The title's size: from `start`, grown by `step` while the name is narrower
// than `room` and the size has not passed `base`.
double TitleSize(const TextMetrics& metrics, const std::string& name, double start, double step,
                 double room, double base) {
    double size = start;
    // The test comes before the step, so the result can pass `base` by up to one step, and a
    // `start` above `base` is returned unchanged. With start 4, step 0.3 and base 4.5 a short name
    // ends at 4.6.
    while (size <= base && Width(metrics, name, size, true) < room)
        size += step;
    return size;
}

// The cell of a 24-character table of 2-character cells, trailing blank removed.
std::string Cell(std::string_view table, int index) {
    return TrimRight(table.substr(std::size_t(2 * index), 2));
}

// Semitones from `root` up to the fretted note, folded into 0 to 11. A remainder can be negative
// in C++, so 24 is added before the second one: fret 0, open pitch 4 and root 7 give -3, then 21,
// then 9. A root of 0 gives the note's own pitch class.
int TableIndex(int fret, int openPitch, int root) {
    return ((fret + openPitch - root) % 12 + 24) % 12;
}

// What a chord diagram learns from its fret list (lowest string first).
struct ChordFacts {
    int minFret = 100;  // the lowest fret above 0
    int maxFret = -1;
    int first = 0, last = 0;  // the lowest and highest strings on minFret
    int count = 0;            // strings on minFret
    bool barre = true;
};

// One pass finds the fret range and the outer strings on the lowest fret, a second settles the
// barre. Frets 1 3 3 2 1 1 give minFret 1, maxFret 3, first 0, last 5 and count 3, with the barre
// kept. With no fretted string minFret stays 100, and the count of 0 keeps a box from being drawn.
ChordFacts Examine(const std::vector<int>& fret) {
    ChordFacts facts;
    for (int s = 0; s < int(fret.size()); ++s) {
        if (fret[s] == 0)
            facts.barre = false;
        if (fret[s] <= 0)
            continue;
        facts.maxFret = std::max(facts.maxFret, fret[s]);
        if (fret[s] < facts.minFret) {
            facts.minFret = fret[s];
            facts.first = s;
            facts.count = 0;
        }
        if (fret[s] == facts.minFret) {
            facts.last = s;
            ++facts.count;
        }
    }
    // A muted string breaks the barre when a fretted string lies above it and
    // the string below it is not fretted above the barre.
    bool seen = false;
    // With a lowest fret of 5, frets 5 7 -1 5 keep the barre because the 7 lies below the muted
    // string, while 5 5 -1 5 lose it. The index of the string below is held at 0 so that the
    // lowest string does not read before the list.
    for (int s = int(fret.size()) - 1; s >= 0; --s) {
        if (fret[s] > 0) {
            seen = true;
        } else if (fret[s] == 0) {
            facts.barre = false;
        } else if (fret[std::max(s - 1, 0)] <= facts.minFret) {
            if (seen)
                facts.barre = false;
            seen = false;
        }
    }
    return facts;
}

// A note is named by its own pitch class, a degree from the root.
std::string ChordLabel(int fret, int finger, int degree, int note, MarkerStyle style) {
    if (fret < 0)
        return "x";
    switch (style) {
        case MarkerStyle::DisegnaGradi:
            return Cell(kDegreeNames, degree);
        case MarkerStyle::DisegnaNumeroTasti:
            return fret == 0 ? "o" : std::to_string(fret);
        case MarkerStyle::DisegnaNote:
            return Cell(kNoteNames, note);
        case MarkerStyle::DisegnaPallini:
            return "O";
        case MarkerStyle::DisegnaDiteggiatura:
            return fret == 0 ? "o" : FingerText(finger);
    }
    return "";
}

std::string NeckLabel(int fret, int degree, int note, MarkerStyle style) {
    // The fingering style has no case here and shows the degree. The dot style must look at the
    // degree before replacing it, since the T that picks the other sign is found only there.
    std::string label = Cell(kDegreeNames, degree);
    if (style == MarkerStyle::DisegnaNumeroTasti)
        label = std::to_string(fret);
    if (style == MarkerStyle::DisegnaNote)
        label = Cell(kNoteNames, note);
    if (style == MarkerStyle::DisegnaPallini)
        label = label.starts_with("T") ? std::string(1, kRegisteredSign) : "O";
    return label;
}

}  // namespace

double PageLayout::cellX(int k) const {
    // A row holds cols - 1 diagrams, and the spare column's width goes to the margins, a quarter
    // of a cell at the left. With 4 columns, k = 5 falls in column 2 of row 1, at 2.25 cell widths
    // and 1.25 cell heights. With cols at 1 this would divide by zero; both layout functions give
    // at least 2.
    return cellW * (k % (cols - 1) + 0.25);
}

double PageLayout::cellY(int k) const {
    return cellH * (k / (cols - 1) + 0.25);
}

PageLayout LayOutChordPage(int itemCount, int page, int perPage, double width, double height) {
    PageLayout layout;
    perPage = std::max(perPage, 1);
    // Rounds up: at 417 a page, 417 entries make one page and 418 make two. An empty list still
    // counts as one page.
    layout.pageCount = std::max(itemCount - 1, 0) / perPage + 1;
    int count = std::min(itemCount - page * perPage, perPage);
    if (count < 1)
        return layout;
    // The last page keeps the grid of a full page. A single entry still gets
    // a grid with one column in use.
    int m = std::min(itemCount, perPage);
    // The square root makes columns and rows grow together with the count. For 417 entries s is
    // about 1.202, giving 20 columns and 24 rows, of which 19 columns and 22 rows are used. For
    // one entry cols comes out as 1 and is raised to 2.
    double s = std::sqrt(std::max(m - 1, 1) / (kChordCols * kChordRows));
    layout.cols = std::max(int(kChordCols * s + 1), 2);
    layout.rows = int(kChordRows * s + 3);
    layout.cellW = width / layout.cols;
    layout.cellH = height / layout.rows;
    layout.first = page * perPage;
    layout.count = count;
    return layout;
}

PageLayout LayOutNeckPage(int itemCount, double width, double height) {
    PageLayout layout;
    double s = std::sqrt(itemCount / (kNeckCols * kNeckRows));
    layout.cols = int(kNeckCols * s + 3) - 1;
    layout.rows = int(kNeckRows * s + 3) - 1;
    layout.cellW = width / layout.cols;
    layout.cellH = height / layout.rows;
    layout.count = itemCount;
    return layout;
}

std::vector<PictureShape> ChordDiagram(const std::string& entry, double x0, double y0,
                                       const PageLayout& layout, const DiagramSettings& settings,
                                       const Instrument& instrument, const TextMetrics& metrics) {
    std::string rootText;
    std::string name = TrimRight(EntryName(entry));
    int root = EntryRoot(name, rootText);
    int capoFret = EntryCapoFret(entry);
    name = NameWithCapoShape(name, root, capoFret);
    int lastString = instrument.lastString;
    int span = settings.FretSpan;
    // Six strings and a span of 3 put the strings at parts 2 to 7 of 8 across and the fret lines
    // at parts 1 to 5 of 6 down. That leaves four fret rows, with room at the left for the
    // starting fret.
    double strW = layout.cellW / (lastString + 3);
    double fretH = layout.cellH / (span + 3);
    double fontSize = layout.cellH / 150 + 2;
    std::vector<PictureShape> shapes;

    for (int s = 0; s <= lastString; ++s) {
        double x = x0 + strW * (s + 2);
        shapes.push_back(Line(x, y0 + fretH, x, y0 + fretH * (2 + span), kLightRed));
    }
    for (int f = 0; f <= span + 1; ++f) {
        double y = y0 + fretH * (f + 1);
        shapes.push_back(Line(x0 + strW * 2, y, x0 + strW * (lastString + 2) + 15, y, kBlack));
    }
    double titleSize = TitleSize(metrics, name, 4, 0.3, 4.5 * strW, fontSize);
    double titleY =
        y0 - fretH * 6 / 7 +
        (Height(metrics, "AAA", fontSize, true) - Height(metrics, "AAA", titleSize, true)) * 2 / 3;
    shapes.push_back(Text(x0 + strW, titleY, name, titleSize, true, false));

    std::optional<std::vector<int>> byIndex =
        ChordEntryFrets(EntryRest(entry), instrument.stringCount());
    if (!byIndex)
        return shapes;
    std::vector<int> fret(byIndex->rbegin(), byIndex->rend());  // lowest string first
    std::vector<int> fingers = FingerNumbers(*byIndex);
    ChordFacts facts = Examine(fret);
    int nut = 0, barreRow = 0;
    // A chord with no fret above 4 is drawn from the nut, so row 1 is fret 1. The barre's row must
    // be taken before minFret is set to 0: frets 2 4 4 3 2 2 give barreRow 1, and the box fills
    // the second row.
    if (facts.maxFret < 5) {
        barreRow = facts.minFret - 1;
        facts.minFret = 0;
        nut = 1;
    }
    // The top line stands for the capo only when the chart starts at the nut. Higher up it is
    // another fret, so no bar is drawn.
    if (capoFret > 0 && nut == 1) {
        std::vector<PictureShape> capo =
            CapoBar({x0 + strW * 1.8, y0 + fretH * 0.95, x0 + strW * (lastString + 2.2) + 15,
                     y0 + fretH * 1.05},
                    capoFret, fontSize, kBlue, metrics);
        shapes.insert(shapes.end(), capo.begin(), capo.end());
    }
    if (facts.barre && facts.count > 1) {
        shapes.push_back({PictureShape::Kind::Box,
                          x0 + strW * (1.8 + facts.first),
                          y0 + fretH * (1.1 + barreRow),
                          x0 + strW * (facts.last + 2.2) + 15,
                          y0 + fretH * (1.9 + barreRow),
                          kBlue,
                          {},
                          0,
                          false,
                          false});
    }
    for (int s = 0; s <= lastString; ++s) {
        // s counts from the lowest string and `string` from the highest: `fret` is read by the
        // first, `fingers` and the open pitches by the second.
        int string = lastString - s;
        // From the nut, fret 3 gives 3 - 0 + 1 - 1 = 3; with a lowest fret of 5, fret 7 also gives
        // row 3. Open and muted strings get 1/8 instead, which puts their mark above the grid.
        double row = fret[s] - facts.minFret + 1;
        if (row > 0)
            row -= nut;
        if (fret[s] <= 0)
            row = 1.0 / 8;
        int pitch = instrument.openStringPitch[string];
        std::string label = ChordLabel(fret[s], fingers[string], TableIndex(fret[s], pitch, root),
                                       TableIndex(fret[s], pitch, 0), settings.style);
        shapes.push_back(
            Text(x0 + strW * (s + 2) + 15, y0 + fretH * row - 30, label, fontSize, true, true));
    }
    int startFret = facts.minFret > 50 ? 0 : facts.minFret;
    if (startFret > 0) {
        std::string number = std::to_string(startFret);
        shapes.push_back(Text(x0 + strW * 2 - Width(metrics, number, fontSize, false) - 20,
                              y0 + fretH * 2 - Height(metrics, number, fontSize, false) * 2 / 3,
                              number, fontSize, false, false));
    }
    return shapes;
}

std::vector<PictureShape> NeckChart(const std::string& entry, double x0, double y0,
                                    const PageLayout& layout, const DiagramSettings& settings,
                                    const Instrument& instrument, const TextMetrics& metrics) {
    std::string rootText;
    std::string name = TrimRight(EntryName(entry));
    int root = EntryRoot(name, rootText);
    int lastString = instrument.lastString;
    std::vector<PositionNote> notes =
        ScaleEntryNotes(EntryRest(entry), lastString).value_or(std::vector<PositionNote>{});
    int minFret = 100, maxFret = 0;
    for (const PositionNote& note : notes) {
        minFret = std::min(minFret, note.fret);
        maxFret = std::max(maxFret, note.fret);
    }
    int columns = notes.empty() ? 1 : maxFret - minFret + 1;
    // Charts of up to nine columns share one fret width, so short ones stay narrow instead of
    // stretching. Five columns take cellW / 11 each; twelve take cellW / 14 and reach the cell's
    // right edge.
    int span = std::max(columns - 1, 8);
    double fretW = layout.cellW / (span + 3);
    double stringH = layout.cellH / (lastString + 3);
    std::vector<PictureShape> shapes;

    for (int s = 0; s <= lastString; ++s) {
        double y = y0 + stringH * (s + 1);
        shapes.push_back(Line(x0 + fretW * 2, y, x0 + fretW * (columns + 2) + 15, y, kLightRed));
    }
    for (int f = 0; f <= columns; ++f) {
        double x = x0 + fretW * (f + 2);
        shapes.push_back(Line(x, y0 + stringH, x, y0 + stringH * (1 + lastString), kBlack));
    }
    double base = layout.cellH / 150 + 1;
    double titleSize = TitleSize(metrics, name, 6, 1, 7 * fretW, base);
    shapes.push_back(Text(x0 + fretW, y0 - stringH * 2 / 3, name, titleSize, true, false));

    for (const PositionNote& note : notes) {
        int column = note.fret - minFret + 1;
        int pitch = instrument.openStringPitch[note.string];
        std::string label = NeckLabel(note.fret, TableIndex(note.fret, pitch, root),
                                      TableIndex(note.fret, pitch, 0), settings.style);
        shapes.push_back(Text(x0 + fretW * (column + 1.5) + 15,
                              y0 + stringH * (note.string + 1.0 / 3), label, base, false, true));
    }
    if (!notes.empty() && minFret > 0) {
        // The number belongs to the leftmost line, the wire just before the lowest fret, so notes
        // from fret 5 up print 4. A chart that includes open strings has no such wire and gets no
        // number.
        std::string number = std::to_string(minFret - 1);
        shapes.push_back(
            Text(x0 + fretW * 2.2 - Width(metrics, number, base, false) - 20,
                 y0 + stringH * (lastString + 1.5) - Height(metrics, number, base, false) / 2,
                 number, base, false, false));
    }
    return shapes;
}

bool HasDiagrams(const std::vector<std::string>& entries, const DiagramSettings& settings) {
    bool neckCharts = settings.NotesPerString != 1;
    return std::any_of(entries.begin(), entries.end(),
                       [&](const std::string& entry) { return IsScaleEntry(entry) == neckCharts; });
}

PageLayout DrawDiagramPage(const std::vector<std::string>& entries, int page,
                           const DiagramSettings& settings, const Instrument& instrument,
                           double width, double height, const TextMetrics& metrics,
                           const DiagramSink& sink, RunControl& run) {
    bool neckCharts = settings.NotesPerString != 1;
    int itemCount = int(entries.size());
    PageLayout layout = neckCharts
                            ? LayOutNeckPage(itemCount, width, height)
                            : LayOutChordPage(itemCount, page, settings.PerPage, width, height);
    for (int k = 0; k < layout.count; ++k) {
        const std::string& entry = entries[std::size_t(layout.first + k)];
        // An entry of the other kind still uses up its k, so the diagrams after it do not move
        // into its cell.
        if (IsScaleEntry(entry) == neckCharts) {
            double x0 = layout.cellX(k), y0 = layout.cellY(k);
            // An entry found above a capo is drawn on the neck the capo leaves.
            Instrument neck = NeckAboveCapo(instrument, EntryCapoFret(entry));
            std::vector<PictureShape> diagram;
            // Neck charts get the whole instrument, not the neck above the capo, because scale
            // positions are searched on the open neck.
            if (neckCharts)
                diagram = NeckChart(entry, x0, y0, layout, settings, instrument, metrics);
            else if (settings.diagramStyle == DiagramStyle::Chart)
                diagram = ChartDiagram(entry, x0, y0, layout.cellW, layout.cellH, settings.FretSpan,
                                       neck, metrics);
            else
                diagram = ChordDiagram(entry, x0, y0, layout, settings, neck, metrics);
            if (settings.leftHanded)
                MirrorShapes(diagram, x0 + layout.cellW / 2, metrics.width);
            sink(diagram);
        }
        // Asked after skipped entries too, so a long run of them can be stopped. The full layout
        // is returned even then.
        if (!run.keepGoing())
            break;
    }
    return layout;
}

}  // namespace velmo
