/*
 * Turns a sorted list of notes into drawing coordinates and answers pointer questions about the
 * result. LayoutStaff puts down both staves and clefs, then walks the notes upwards, choosing
 * glyphs, height and side of the column for each and adding its ledger lines. Where a note goes
 * depends on the one placed just before it, so the input must be ascending. NoteUnder and
 * DroppedStaffPitch work in the same coordinates, with y growing downwards.
 */
#include "core/staff_picture.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "core/intervals.h"
#include "core/notes.h"

namespace velmo {

namespace {

constexpr int kStaffLines = 5;
constexpr int kBassBottomLine = kBassTopLine + (kStaffLines - 1) * kStaffSpace;
constexpr PlacedClef kTrebleClef{Clef::Treble, kStaffLeft + 20, 400, 1080};
constexpr PlacedClef kBassClef{Clef::Bass, kStaffLeft + 30, 1110, 1440};

void AddStaff(StaffPicture& picture, int top) {
    for (int line = 0; line < kStaffLines; ++line)
        picture.staffLines.push_back({kStaffLeft, kStaffRight, top + line * kStaffSpace});
}

// The glyphs side by side from `left`, a small gap between them.
std::vector<PlacedGlyph> PlaceGlyphs(const std::vector<StaffGlyph>& glyphs, int left,
                                     const StaffGlyphWidths& widths) {
    std::vector<PlacedGlyph> placed;
    for (StaffGlyph glyph : glyphs) {
        placed.push_back({glyph, left});
        left += widths.of(glyph) + kAccidentalGap;
    }
    return placed;
}

// The width from the first glyph's left edge to the last one's right edge, so there is one gap
// fewer than glyphs: a flat of 60 and a head of 90 make 60 + 90 + 20 = 170. It must add up as
// PlaceGlyphs advances, or heads would miss the column's right edge. The list must not be empty.
int GlyphsWidth(const std::vector<StaffGlyph>& glyphs, const StaffGlyphWidths& widths) {
    return std::accumulate(glyphs.begin(), glyphs.end(), 0,
                           [&](int sum, StaffGlyph glyph) { return sum + widths.of(glyph); }) +
           (int(glyphs.size()) - 1) * kAccidentalGap;
}

// The short lines a head outside the staves stands on or between.
void AddLedgerLines(StaffPicture& picture, const PlacedStaffNote& note, int headWidth) {
    int left = note.headLeft - headWidth / 3;
    int right = note.headLeft + headWidth + headWidth / 3;
    // Runs from the first line position above the treble staff outwards to the head. A head at 300
    // gets lines at 400 and 300, one at 350 only the line at 400, and a head at 500 or lower none.
    for (int y = kTrebleTopLine - kStaffSpace; y >= note.headY; y -= kStaffSpace)
        picture.ledgerLines.push_back({left, right, y});
    if (note.headY == kMiddleCHeight)
        picture.ledgerLines.push_back({left, right, kMiddleCHeight});
    for (int y = kBassBottomLine + kStaffSpace; y <= note.headY; y += kStaffSpace)
        picture.ledgerLines.push_back({left, right, y});
}

}  // namespace

int StaffGlyphWidths::of(StaffGlyph glyph) const {
    switch (glyph) {
        case StaffGlyph::WholeNote:
            return wholeNote;
        case StaffGlyph::DoubleFlat:
            return doubleFlat;
        case StaffGlyph::Flat:
            return flat;
        case StaffGlyph::Sharp:
            return sharp;
        case StaffGlyph::DoubleSharp:
            return doubleSharp;
    }
    return 0;
}

bool PlacedStaffNote::handleContains(int x, int y) const {
    // Left and top edges belong to the handle, right and bottom ones do not: a head at 950 is
    // picked up at y 900 to 1019.
    return x >= left && x < left + width && y >= handleTop() && y < handleTop() + kHandleHeight;
}

int HeadHeight(int staffPitch) {
    // Middle C (12) is step 7 and each step is half a space. Staff pitch 16 is step 9, so its head
    // lies at 1000 - 2 * 100 / 2 = 900, the bottom line of the treble staff.
    return kMiddleCHeight - (StaffStep(staffPitch) - StaffStep(12)) * kStaffSpace / 2;
}

std::vector<StaffGlyph> NoteGlyphs(const StaffNote& note) {
    switch (note.accidental) {
        case kDoubleFlat:
            return {StaffGlyph::DoubleFlat, StaffGlyph::WholeNote};
        case kFlat:
            return {StaffGlyph::Flat, StaffGlyph::WholeNote};
        case kSharp:
            return {StaffGlyph::Sharp, StaffGlyph::WholeNote};
        case kDoubleSharp:
            return {StaffGlyph::DoubleSharp, StaffGlyph::WholeNote};
        case kNoAccidental:
            if (kSharpSigns[PitchClass(note.staffPitch)] == '1')
                return {StaffGlyph::Sharp, StaffGlyph::WholeNote};
            break;
    }
    // A natural digit has no case above and ends here too, as a bare head.
    return {StaffGlyph::WholeNote};
}

StaffPicture LayoutStaff(const std::vector<StaffNote>& ascending, const StaffGlyphWidths& widths) {
    StaffPicture picture;
    AddStaff(picture, kTrebleTopLine);
    AddStaff(picture, kBassTopLine);
    picture.clefs = {kTrebleClef, kBassClef};
    // The first note has no neighbour below it; a displaced note is never the
    // neighbour of the next, so that notes alternate at most once.
    bool previousInColumn = false;
    int previousY = 0;
    for (const StaffNote& note : ascending) {
        PlacedStaffNote placed;
        std::vector<StaffGlyph> glyphs = NoteGlyphs(note);
        placed.width = GlyphsWidth(glyphs, widths);
        placed.headY = HeadHeight(note.staffPitch);
        // Heads less than a space apart are on the same step or on neighbouring ones, 0 or 50
        // twips apart. For C, D, E from middle C the heights are 1000, 950 and 900: D is
        // displaced, and E returns to the column although it is only 50 above D.
        placed.displaced = previousInColumn && std::abs(placed.headY - previousY) < kStaffSpace;
        if (placed.displaced) {
            // NoteGlyphs puts the head last; this brings it to the front, so the head starts at
            // the note's left edge and touches the column.
            std::rotate(glyphs.begin(), glyphs.end() - 1, glyphs.end());
            placed.left = kDisplacedNoteLeft;
            placed.headLeft = placed.left;
        } else {
            placed.left = kHeadColumnRight - placed.width;
            placed.headLeft = kHeadColumnRight - widths.wholeNote;
        }
        placed.glyphs = PlaceGlyphs(glyphs, placed.left, widths);
        previousInColumn = !placed.displaced;
        previousY = placed.headY;
        // Reads headLeft and headY, so it has to follow the placement above and precede the move
        // of the note into the picture.
        AddLedgerLines(picture, placed, widths.wholeNote);
        picture.notes.push_back(std::move(placed));
    }
    return picture;
}

int DroppedStaffPitch(int headY, int pressY, int dropY) {
    // Only the pointer's movement counts, so it does not matter where on the handle the note was
    // grabbed. The added 25 twips are half a step.
    return StaffPitchAtHeight(headY + (dropY - pressY) + kStaffSpace / 4);
}

int NoteUnder(const StaffPicture& picture, int x, int y) {
    for (int k = int(picture.notes.size()) - 1; k >= 0; --k) {
        if (picture.notes[k].handleContains(x, y))
            return k;
    }
    return -1;
}

}  // namespace velmo
