// The layout of the staff window's picture: the two staves, their clefs, and
// each note as a whole-note head with its accidental and the ledger lines it
// needs. Coordinates are twips from the picture's top left; one staff space
// is 100 twips. The window only paints what this hands back.
#pragma once

#include <vector>

#include "core/staff_notes.h"

namespace velmo {

inline constexpr int kStaffSpace = 100;
inline constexpr int kStaffLeft = 100;
inline constexpr int kStaffRight = 1100;
inline constexpr int kTrebleTopLine = 500;  // F of octave 2
inline constexpr int kBassTopLine = 1100;   // A of octave 0
inline constexpr int kMiddleCHeight = 1000;
// Heads line up with their right edges here; a note a second or less above
// the previous one is drawn beside the column, touching it, its accidental
// after its head.
inline constexpr int kHeadColumnRight = 700;
inline constexpr int kDisplacedNoteLeft = kHeadColumnRight;
inline constexpr int kAccidentalGap = 20;
inline constexpr int kHandleAboveHead = 50;
inline constexpr int kHandleHeight = 120;
inline constexpr int kStaffPictureWidth = 1200;
inline constexpr int kStaffPictureHeight = 1600;

enum class StaffGlyph { WholeNote, DoubleFlat, Flat, Sharp, DoubleSharp };

// The width of each glyph's ink at the size the window draws them.
struct StaffGlyphWidths {
    int wholeNote = 0;
    int doubleFlat = 0;
    int flat = 0;
    int sharp = 0;
    int doubleSharp = 0;
    int of(StaffGlyph glyph) const;
};

struct StaffLine {
    int left = 0;
    int right = 0;
    int y = 0;
    bool operator==(const StaffLine&) const = default;
};

// A clef fills its box: the treble clef's curl sits on the G line, the bass
// clef's dots on either side of the F line.
enum class Clef { Treble, Bass };
struct PlacedClef {
    Clef clef;
    int left;
    int top;
    int bottom;
};

struct PlacedGlyph {
    StaffGlyph glyph;
    int left;  // where its ink starts
    bool operator==(const PlacedGlyph&) const = default;
};

struct PlacedStaffNote {
    std::vector<PlacedGlyph> glyphs;  // left to right
    int left = 0;
    int width = 0;  // of all the glyphs
    int headLeft = 0;
    int headY = 0;  // the height of the head's centre
    bool displaced = false;
    // The handle a note is picked up by: its glyphs' width, from just above the head.
    int handleTop() const { return headY - kHandleAboveHead; }
    bool handleContains(int x, int y) const;
};

struct StaffPicture {
    std::vector<StaffLine> staffLines;
    std::vector<PlacedClef> clefs;
    std::vector<StaffLine> ledgerLines;
    std::vector<PlacedStaffNote> notes;  // in the order of the notes given
};

// The height of the centre of a note head written at this staff pitch.
int HeadHeight(int staffPitch);

// The glyphs of a note in the column: its accidental, then its head. A note
// without an accidental digit whose staff pitch is a black key gets a sharp.
std::vector<StaffGlyph> NoteGlyphs(const StaffNote& note);

// `ascending` lowest first, as the window sorts them.
StaffPicture LayoutStaff(const std::vector<StaffNote>& ascending, const StaffGlyphWidths& widths);

// The staff pitch of a note whose head, at `headY`, is dragged by the
// pointer from `pressY` to `dropY`: the step nearest to where the head ends
// up, so that a note picked up and put down where it was stays.
int DroppedStaffPitch(int headY, int pressY, int dropY);

// The note whose handle holds the point, the one drawn last when handles
// overlap; -1 for none.
int NoteUnder(const StaffPicture& picture, int x, int y);

}  // namespace velmo
