/*
 * Drawing runs in one pass from entry text to shapes: the notes are parsed first, their lowest and
 * highest fret fix the number of columns, and a Frame derived from that places everything else.
 * Strings and fret lines go into the list before the title, note markers, fret label and chord
 * marks, so a window painting in list order keeps text on top. One marker size is worked out per
 * picture and shared by those texts, with the title capped by it.
 */
#include "finder/scales/scale_picture.h"

#include <algorithm>
#include <cctype>

#include "base/text.h"
#include "core/catalogue.h"
#include "core/intervals.h"
#include "core/notes.h"
#include "finder/chords/fingering.h"
#include "finder/chords/position_texts.h"

namespace velmo {
namespace {

constexpr int kBlack = 0;
constexpr int kLightRed = 12;
// One byte each, as in Latin-1, where UTF-8 would need two; text painted from these shapes has to
// be read in a single-byte encoding.
constexpr const char* kChordMark = "\xA9";  // "©"
constexpr const char* kTonicDot = "\xAE";   // "®"

struct Frame {
    double W, H, x0, y0, cw, rh;
};

PictureShape Line(double x1, double y1, double x2, double y2, int colour) {
    return {PictureShape::Kind::Line, x1, y1, x2, y2, colour, {}, 0, false, false};
}

PictureShape Text(double x, double y, std::string text, double size, bool bold, bool centred,
                  int colour = kBlack) {
    return {PictureShape::Kind::Text, x, y, 0, 0, colour, std::move(text), size, bold, centred};
}

std::string MarkerText(PositionNote note, int root, const Instrument& instrument,
                       MarkerStyle style) {
    int pc = PitchClass(note.fret + instrument.openStringPitch[note.string]);
    std::string text = DegreeName(pc - root);
    if (style == MarkerStyle::DisegnaNumeroTasti)
        text = std::to_string(note.fret);
    if (style == MarkerStyle::DisegnaNote)
        text = NoteName(pc);
    // The tonic is recognised by the degree name still held in text. That works because style has
    // one value, so neither replacement above has happened here.
    if (style == MarkerStyle::DisegnaPallini)
        text = text[0] == 'T' ? kTonicDot : "O";
    return TrimRight(text);
}

// The first size, counting up from 1, at which "7#" fills a column, but
// never above the size the picture's height allows.
double MarkerSize(const Frame& f, const TextWidth& widthOf) {
    double largest = f.H / 150 + 1;
    double size = 1;
    while (size < largest && widthOf("7#", size, false) < f.cw)
        ++size;
    // The loop steps by whole sizes and can pass a fractional limit: with H at 3075 the limit is
    // 21.5, the loop may end at 22, and 21.5 is returned.
    return std::min(size, largest);
}

double TitleSize(const std::string& name, const Frame& f, double markerSize,
                 const TextWidth& widthOf) {
    double size = 6;
    while (widthOf(name, size, true) < 7 * f.cw && size <= markerSize)
        ++size;
    // The search starts at 6 even when the markers are smaller, so this cap decides then: a marker
    // size of 4 gives a title of 4.
    return std::min(size, markerSize);
}

}  // namespace

std::vector<int> ScalePicture::playSequence() const {
    std::vector<int> sequence = ascendingNotes;
    // Starts at the last note but one, so the top note sounds once: 40, 43, 45 becomes 40, 43, 45,
    // 43, 40. The cast to int comes before the subtraction because an unsigned size of 0 or 1
    // would wrap round instead of skipping the loop.
    for (int i = int(ascendingNotes.size()) - 2; i >= 0; --i)
        sequence.push_back(ascendingNotes[std::size_t(i)]);
    return sequence;
}

ScalePicture DrawScaleEntry(const std::string& entry, double width, double height,
                            const Instrument& instrument, const ScaleMarks& marks,
                            const TextWidth& measure) {
    ScalePicture picture;
    std::string name = TrimRight(EntryName(entry));
    std::optional<std::vector<PositionNote>> notes =
        ScaleEntryNotes(EntryRest(entry), instrument.lastString);
    // Only this case sets failure; an entry with no notes also leaves drawn false, but with no
    // message, so callers can tell the two apart.
    if (!notes) {
        picture.failure = kCannotDrawWithTuning;
        return picture;
    }
    if (notes->empty())
        return picture;  // a position without notes has nothing to draw
    picture.drawn = true;

    int minFret = 100, maxFret = 0;
    for (const PositionNote& note : *notes) {
        minFret = std::min(minFret, note.fret);
        maxFret = std::max(maxFret, note.fret);
        picture.ascendingNotes.push_back(NotePitch(instrument, note) + 36);
    }
    // The padding guarantees two characters to read even when the name is shorter.
    int root = PitchFromNoteName(Mid(name + "   ", 1, 2));
    const int last = instrument.lastString;
    const int columns = maxFret - minFret + 1;
    Frame f;
    f.W = width;
    f.H = height / 1.25;
    f.x0 = -0.05 * f.W;
    f.y0 = 0.2 * f.H;
    // Three columns' width is kept for margins: frets 5 to 8 make 4 columns, each a seventh of the
    // width.
    f.cw = f.W / (columns + 3);
    f.rh = f.H / (last + 3);
    auto& shapes = picture.shapes;

    for (int r = 0; r <= last; ++r) {
        double y = f.y0 + f.rh * (r + 1);
        shapes.push_back(Line(f.x0 + 2 * f.cw, y, f.x0 + f.cw * (columns + 2) + 15, y, kLightRed));
    }
    for (int c = 0; c <= columns; ++c) {
        double x = f.x0 + f.cw * (c + 2);
        shapes.push_back(Line(x, f.y0 + f.rh, x, f.y0 + f.rh * (1 + last), kBlack));
    }

    TextWidth widthOf = measure ? measure : TextWidth(EstimatedTextWidth);
    double m = MarkerSize(f, widthOf);
    shapes.push_back(
        Text(f.x0 + f.cw, f.y0 - f.rh * 2 / 3, name, TitleSize(name, f, m, widthOf), true, false));
    for (const PositionNote& note : *notes) {
        int column = note.fret - minFret + 1;
        // The half column centres the marker between its fret lines: at the lowest fret, column 1
        // gives 2.5 widths, between the lines at 2 and 3.
        shapes.push_back(Text(f.x0 + f.cw * (column + 1.5) + 15,
                              f.y0 + f.rh * (note.string + 1.0 / 3),
                              MarkerText(note, root, instrument, marks.style), m, false, true));
    }
    if (minFret > 0) {
        std::string below = std::to_string(minFret - 1);
        double right = f.x0 + 2.2 * f.cw - 20;
        // Centred on the line: half an em (10 twips per point) above it.
        shapes.push_back(Text(right - widthOf(below, m, false), f.y0 + f.rh * (last + 1.5) - m * 10,
                              below, m, false, false));
    }
    if (marks.AccordiSuScaleMnu) {
        for (int r = 0; r <= last; ++r) {
            int fret = marks.ChordFrets[r];
            // Muted strings hold -1 and are skipped, as are frets outside the drawn columns. The
            // offset of 2.5 below equals column + 1.5 above, so a mark lands on the same spot as a
            // note there.
            if (fret < 0 || fret < minFret || fret > maxFret)
                continue;
            shapes.push_back(Text(f.x0 + f.cw * (fret - minFret + 2.5) + 15,
                                  f.y0 + f.rh * (r + 1.0 / 3), kChordMark, m, false, true,
                                  kLightRed));
        }
    }
    return picture;
}

}  // namespace velmo
