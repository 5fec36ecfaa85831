/*
 * Turns a chord entry into shapes: DrawEntry splits the text, has EntryRoot find the root and
 * Examine gather the facts of the fret list, then appends the neck, barre, capo, names, markers
 * and fret number in that order. A scale position or an unreadable fret list returns early with
 * drawn false and no shapes. The test of facts.maxFret against 4 is shared by barre, capo, markers
 * and fret number: it decides whether columns count from the nut or from the position's lowest
 * fret, so they must agree on it.
 */
#include "finder/chords/chord_picture.h"

#include <algorithm>

#include "base/text.h"
#include "core/catalogue.h"
#include "core/intervals.h"
#include "core/notes.h"
#include "finder/chords/capo.h"
#include "finder/chords/finger_numbers.h"
#include "finder/chords/fingering.h"
#include "finder/chords/position_texts.h"

namespace velmo {

// Times New Roman averages about half an em per character; an em is 20 twips per point.
double EstimatedTextWidth(const std::string& text, double size, bool) {
    return double(text.size()) * size * 10;
}

namespace {

constexpr int kBlack = 0;
constexpr int kBlue = 1;
constexpr int kLightRed = 12;

// cw is the width of one fret and ch the distance between strings: string s lies at y0 + ch * (s +
// 1) and the nut at x0 + 2 * cw, and the offsets in DrawEntry build on both.
struct Frame {
    double W, H, cw, ch, x0, y0, fontSize;
};

// What the fret list tells about the position, read from the lowest string up.
struct PositionFacts {
    IntervalMask mask = 0;
    int bass = -1;  // lowest sounding string
    int maxFret = 0;
    // Stays 100 when no string is fretted; onMinFret is then 0, which keeps the barre from being
    // drawn.
    int minFret = 100;  // lowest fret above 0
    int onMinFret = 0;
    int top = 0, bottom = 0;  // highest and lowest string on minFret
    bool barre = true;
};

PositionFacts Examine(const std::vector<int>& frets, int root, const Instrument& instrument) {
    PositionFacts facts;
    for (int s = instrument.lastString; s >= 0; --s) {
        int fret = frets[s];
        if (fret < 0)
            continue;
        facts.mask |= 1 << PitchClass(fret + instrument.openStringPitch[s] - root);
        if (facts.bass < 0)
            facts.bass = s;
        if (fret == 0) {
            facts.barre = false;
            continue;
        }
        facts.maxFret = std::max(facts.maxFret, fret);
        // A lower fret restarts the count. As the scan goes from the lowest string up, bottom
        // keeps the first string on that fret and top the last: frets 3 5 5 4 3 3 from the low
        // string give minFret 3, onMinFret 3, bottom 5 and top 0.
        if (fret < facts.minFret) {
            facts.minFret = fret;
            facts.onMinFret = 0;
            facts.bottom = s;
        }
        if (fret == facts.minFret) {
            ++facts.onMinFret;
            facts.top = s;
        }
    }
    // A muted string under the barre is damped by the barring finger only when
    // the string below it is fretted; a muted lowest string never breaks it.
    bool seen = false;
    for (int s = 0; s <= instrument.lastString; ++s) {
        int fret = frets[s];
        if (fret < 0) {
            // This scan runs from the highest string down, so frets[s + 1] is the next lower
            // string. With minFret 3, a muted string between frets 3 and 5 leaves the barre whole,
            // while one between 3 and 3 breaks it.
            if (s == instrument.lastString || frets[s + 1] > facts.minFret)
                continue;
            if (seen)
                facts.barre = false;
            seen = false;
        } else if (fret > 0) {
            seen = true;
        } else {
            facts.barre = false;
        }
    }
    return facts;
}

std::string MarkerText(int fret, int finger, int s, int root, const Instrument& instrument,
                       MarkerStyle style) {
    if (fret < 0)
        return "x";
    int pc = PitchClass(fret + instrument.openStringPitch[s]);
    switch (style) {
        case MarkerStyle::DisegnaGradi:
            return TrimRight(DegreeName(pc - root));
        case MarkerStyle::DisegnaNumeroTasti:
            return fret == 0 ? "o" : std::to_string(fret);
        case MarkerStyle::DisegnaNote:
            return TrimRight(NoteName(pc));
        case MarkerStyle::DisegnaPallini:
            return "O";
        case MarkerStyle::DisegnaDiteggiatura:
            return fret == 0 ? "o" : FingerText(finger);
    }
    return "";
}

PictureShape Line(double x1, double y1, double x2, double y2, int colour) {
    return {PictureShape::Kind::Line, x1, y1, x2, y2, colour, {}, 0, false, false};
}

PictureShape Text(double x, double y, std::string text, double size, bool bold, bool centred) {
    return {PictureShape::Kind::Text, x, y, 0, 0, kBlack, std::move(text), size, bold, centred};
}

}  // namespace

int EntryRoot(const std::string& name, std::string& rootText) {
    rootText = Mid(name, 1, 2);
    int root = PitchFromNoteName(Mid(name + " ", 1, 2));
    // "C\E" starts with "C\", which names no note, so the letter is tried alone, padded to two
    // characters. If that fails too, the result is -1 and rootText still holds the letter.
    if (root < 0 && name.size() > 1 && name[1] == '\\') {
        rootText = name.substr(0, 1);
        root = PitchFromNoteName(rootText + " ");
    }
    return root;
}

ChordPicture DrawEntry(const std::string& entry, double width, double height, int fretSpan,
                       const Instrument& instrument, MarkerStyle style, const ChordNamer& namer,
                       const TextWidth& measure, int capoFret) {
    ChordPicture picture;
    // Filled before the early returns, so strings the instrument lacks also read -1.
    picture.ChordFrets.fill(-1);
    std::string name = TrimRight(EntryName(entry));
    std::string rest = EntryRest(entry);
    picture.isScalePosition = rest.find(':') != std::string::npos;
    if (picture.isScalePosition)
        return picture;
    std::optional<std::vector<int>> frets = ChordEntryFrets(rest, instrument.stringCount());
    if (!frets)
        return picture;
    picture.drawn = true;
    // A typed span can be any number; a fret number stays below kMuted.
    fretSpan = std::clamp(fretSpan, -1, kMuted - 1);

    int last = instrument.lastString;
    std::string rootText;
    int root = EntryRoot(name, rootText);
    Frame f;
    f.W = width / 1.25;
    f.H = height / 1.25;
    f.cw = f.W / (fretSpan + 3);
    f.ch = f.H / (last + 3);
    f.x0 = f.W * -0.05;
    f.y0 = f.H * 0.2;
    f.fontSize = f.H / 150 + 2;
    auto& shapes = picture.shapes;

    for (int i = 0; i <= fretSpan + 1; ++i) {
        double x = f.x0 + f.cw * (i + 2);
        shapes.push_back(Line(x, f.y0 + f.ch, x, f.y0 + f.ch * (1 + last), kBlack));
    }
    for (int i = 0; i <= last; ++i) {
        double y = f.y0 + f.ch * (i + 1);
        shapes.push_back(Line(f.x0 + 2 * f.cw, y, f.x0 + f.cw * (fretSpan + 3) + 15, y, kLightRed));
    }

    PositionFacts facts = Examine(*frets, root, instrument);
    if (facts.barre && facts.onMinFret > 1) {
        // c is the box's column counted from 0. With no fret above 4, a barre on fret 2 gives c =
        // 1 and lies between the second and third fret lines; otherwise the diagram begins at
        // minFret, so c is 0.
        int c = facts.maxFret > 4 ? 0 : facts.minFret - 1;
        shapes.push_back({PictureShape::Kind::Box,
                          f.x0 + f.cw * (2.1 + c),
                          f.y0 + f.ch * facts.top + 0.8 * f.ch,
                          f.x0 + f.cw * (2.9 + c),
                          f.y0 + f.ch * (facts.bottom + 1.2),
                          kBlue,
                          {},
                          0,
                          false,
                          false});
    }

    // Named from the tones that sound, not from the entry's title, so a position leaving out a
    // tone may read differently below the neck than above it. An empty namer leaves only the root
    // and the bass.
    std::string chordName = namer ? namer(IntervalsFromMask(facts.mask)) : "";
    if (facts.bass >= 0) {
        int bassClass = PitchClass((*frets)[facts.bass] + instrument.openStringPitch[facts.bass]);
        if (bassClass != root)
            chordName += "\\" + NoteName(bassClass);
    }
    chordName = TrimRight(rootText + chordName);
    chordName = NameWithCapoShape(chordName, root, capoFret);
    // A bar across the strings over the nut, its fret under it, when the
    // picture starts at the nut (a position high up starts at its own fret).
    if (capoFret > 0 && root >= 0 && facts.maxFret <= 4) {
        double nut = f.x0 + 2 * f.cw;
        shapes.push_back({PictureShape::Kind::FilledBox,
                          nut - 0.08 * f.cw,
                          f.y0 + 0.7 * f.ch,
                          nut + 0.08 * f.cw,
                          f.y0 + f.ch * (last + 1.3),
                          kBlue,
                          {},
                          0,
                          false,
                          false});
        PictureShape number =
            Text(nut, f.y0 + f.ch * (last + 1.4), std::to_string(capoFret), f.fontSize, true, true);
        number.colour = kBlue;
        shapes.push_back(number);
    }
    TextWidth widthOf = measure ? measure : TextWidth(EstimatedTextWidth);
    double titleSize = std::min(6.0, f.fontSize);
    // With a fontSize of 10.5 the size steps from 6 to 10 and stops, as 11 would exceed it; a
    // title already 7 * cw wide stops it earlier.
    while (titleSize + 1 <= f.fontSize && widthOf(name, titleSize, true) < 7 * f.cw)
        ++titleSize;
    shapes.push_back(Text(f.x0 + f.cw, f.y0 - f.ch * 2 / 3, name, titleSize, true, false));
    // The chord's name under the neck is as large as the title while it fits
    // the picture (a name with a capo's shape is long).
    double chordX = f.x0 + 2.5 * f.cw, chordSize = titleSize;
    while (chordSize > 4 && chordX + widthOf(chordName, chordSize, true) > width)
        chordSize -= 0.5;
    // As f.H is ch * (last + 3), this y equals y0 + ch * (last + 2), one string's distance under
    // the lowest string.
    shapes.push_back(Text(chordX, f.H * 1.2 - f.ch, chordName, chordSize, true, false));

    std::vector<int> fingers = FingerNumbers(*frets);
    for (int s = last; s >= 0; --s) {
        int fret = (*frets)[s];
        // Muted and open strings share a place before column 1. With a fret above 4, columns count
        // from minFret: frets 5 and 7 with minFret 5 go to columns 1 and 3. Otherwise the fret is
        // its own column.
        double column = fret <= 0 ? 1.0 / 8 : facts.maxFret > 4 ? fret - facts.minFret + 1 : fret;
        shapes.push_back(Text(f.x0 + f.cw * (column + 1.55) + 15, f.y0 + f.ch * (s + 0.3),
                              MarkerText(fret, fingers[s], s, root, instrument, style), f.fontSize,
                              true, true));
        if (fret >= 0) {
            picture.soundingNotes.push_back(fret + instrument.openPitch(s) + 36);
        }
        picture.ChordFrets[s] = fret;
    }
    // With minFret 1 the columns already equal the frets (fret - 1 + 1), so no number is needed.
    if (facts.maxFret > 4 && facts.minFret > 1) {
        shapes.push_back(Text(f.x0 + 1.9 * f.cw, f.y0 + f.ch * (last + 1) + 20,
                              std::to_string(facts.minFret), f.fontSize, false, true));
    }
    return picture;
}

}  // namespace velmo
