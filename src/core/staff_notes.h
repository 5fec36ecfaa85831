// Notes written on a two-staff system and the chord they form. A note is
// held as its staff pitch (the natural note it is written on: 12 * octave +
// pitch class, 12 being the C on the ledger line between the staves) and an
// accidental digit.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// Accidental digits; a note without one sounds as written.
inline constexpr int kNoAccidental = 0;
inline constexpr int kDoubleFlat = 1;
inline constexpr int kFlat = 2;
inline constexpr int kNatural = 3;
inline constexpr int kSharp = 4;
inline constexpr int kDoubleSharp = 5;

inline constexpr int kMaxStaffNotes = 9;
inline constexpr int kDefaultStaffNoteCount = 4;

// The staff shows the natural notes from the E of octave 0 (staff pitch 4)
// to the B of octave 3 (staff pitch 47).
inline constexpr int kLowestStaffStep = 2;
inline constexpr int kHighestStaffStep = 27;

struct StaffNote {
    int staffPitch = 12;
    int accidental = kNoAccidental;
    // Notes order by staff pitch, then accidental digit.
    auto operator<=>(const StaffNote&) const = default;
};

using StaffNoteTable = std::array<StaffNote, kMaxStaffNotes>;

// C E G B, then D F A C, and C again in the ninth slot.
StaffNoteTable DefaultStaffNotes();

// The pitch the note sounds: its staff pitch moved by its accidental.
int SoundingPitch(const StaffNote& note);

// A staff step counts natural notes upwards: 7 * octave + letter (C = 0 .. B = 6).
int StaffStep(int staffPitch);
int StaffPitchOfStep(int step);

// The staff pitch of a note dropped at height y (twips from the top of the
// picture): one step every 50 twips upwards, kept within the staff's steps.
int StaffPitchAtHeight(int y);

// Sorts the first `count` slots of the table, lowest note first.
void SortStaffNotes(StaffNoteTable& table, int count);

// What the staff window makes of its notes, lowest first.
struct StaffChord {
    std::vector<std::string> noteList;  // octave digit and cell of each sounding note
    std::string songText;               // the notes as one chord of song tokens
    int root = 0;                       // the pitch class of the lowest note
    std::string formula;                // the pitch-class set from the root
    std::string titles;                 // the set named on each of its notes, each + ";"
};
StaffChord NameStaffNotes(const std::vector<StaffNote>& ascending);

// A note as a user writes it: a letter A..G, an optional accidental ("b",
// "bb", "#", "##") and an octave digit counted from middle C = C4. Nothing
// when the text is not such a note or names a position the staff lacks.
std::optional<StaffNote> ParseStaffNote(std::string_view text);

}  // namespace velmo
