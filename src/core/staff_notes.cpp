/*
 * Translates between a note's place on the staff, its sounding pitch and its text. A place is
 * counted either as a pitch (12 per octave) or as a step (7 per octave); ParseStaffNote and
 * StaffPitchAtHeight work in steps and convert at the end. NameStaffNotes takes the sounding
 * pitches, with accidentals applied, and gathers the interval mask from which formula and titles
 * come.
 */
#include "core/staff_notes.h"

#include <algorithm>

#include "core/chord_titles.h"
#include "core/intervals.h"
#include "core/notes.h"

namespace velmo {

namespace {

// The pitch class of the natural note of each letter C..B.
constexpr std::array<int, 7> kLetterPitch{0, 2, 4, 5, 7, 9, 11};

// Middle C is octave 1 on the staff and octave 4 in the usual naming.
constexpr int kUsualOctaveOfStaffOctaveZero = 3;

// One song token: the note's letter, " " for the first note of the chord or
// "a" (together with the previous note), the octave digit, the duration "01".
std::string ChordToken(int pitch, bool first) {
    return std::string(1, NoteLetter(PitchClass(pitch))) + (first ? " " : "a") +
           std::to_string(pitch / 12) + "01";
}

int AccidentalOfText(std::string_view text) {
    if (text.empty())
        return kNoAccidental;
    constexpr std::array<std::string_view, 5> kTexts{"bb", "b", "", "#", "##"};
    // Codes are position plus one: "bb" 1, "b" 2, "#" 4, "##" 5. The empty entry holds place 3,
    // which no text gives.
    for (int i = 0; i < int(kTexts.size()); ++i) {
        if (!kTexts[i].empty() && kTexts[i] == text)
            return i + 1;
    }
    return -1;
}

}  // namespace

StaffNoteTable DefaultStaffNotes() {
    StaffNoteTable table;
    constexpr std::array<int, kMaxStaffNotes> kPitches{12, 16, 19, 23, 26, 29, 21, 24, 12};
    for (int i = 0; i < kMaxStaffNotes; ++i)
        table[i] = {kPitches[i], kNoAccidental};
    return table;
}

int SoundingPitch(const StaffNote& note) {
    if (note.accidental == kNoAccidental)
        return note.staffPitch;
    return note.staffPitch + note.accidental - kNatural;
}

int StaffStep(int staffPitch) {
    // Pitch 18 is step 7 + 3 = 10, the same as 17: a sharp shares its letter's step.
    return 7 * (staffPitch / 12) + (kStaffLetterIndex[PitchClass(staffPitch)] - '0');
}

int StaffPitchOfStep(int step) {
    // The step must not be negative, since its remainder is an array index.
    return 12 * (step / 7) + kLetterPitch[step % 7];
}

int StaffPitchAtHeight(int y) {
    // A larger y is a lower note, 50 units to a step.
    int step = kHighestStaffStep - y / 50;
    return StaffPitchOfStep(std::clamp(step, kLowestStaffStep, kHighestStaffStep));
}

void SortStaffNotes(StaffNoteTable& table, int count) {
    std::sort(table.begin(), table.begin() + std::clamp(count, 0, kMaxStaffNotes));
}

StaffChord NameStaffNotes(const std::vector<StaffNote>& ascending) {
    StaffChord chord;
    IntervalMask mask = 0;
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        int pitch = SoundingPitch(ascending[i]);
        chord.noteList.push_back(std::to_string(pitch / 12) + NoteName(pitch));
        chord.songText += ChordToken(pitch, i == 0);
        // The root must be set before the first bit, since offsets count from it: 16, 19, 24 give
        // root 4, offsets 0, 3, 8 and formula "035".
        if (i == 0)
            chord.root = PitchClass(pitch);
        mask |= 1 << PitchClass(pitch - chord.root);
    }
    if (ascending.empty())
        return chord;
    chord.formula = IntervalsFromMask(mask);
    chord.titles = TitlesOnEveryRoot(NotesOfMask(chord.root, mask));
    return chord;
}

std::optional<StaffNote> ParseStaffNote(std::string_view text) {
    if (text.size() < 2)
        return std::nullopt;
    char letter = text.front();
    char octave = text.back();
    constexpr std::string_view kLetters = "CDEFGAB";
    // Clearing bit 0x20 accepts lower-case letters too.
    std::size_t letterIndex = kLetters.find(char(letter & ~0x20));
    int accidental = AccidentalOfText(text.substr(1, text.size() - 2));
    if (letterIndex == std::string_view::npos || octave < '0' || octave > '9' || accidental < 0)
        return std::nullopt;
    // "F#4" gives 7 x 1 + 3 = 10, staff pitch 17, with the sharp kept apart in the accidental.
    int step = 7 * (octave - '0' - kUsualOctaveOfStaffOctaveZero) + int(letterIndex);
    if (step < kLowestStaffStep || step > kHighestStaffStep)
        return std::nullopt;
    return StaffNote{StaffPitchOfStep(step), accidental};
}

}  // namespace velmo
