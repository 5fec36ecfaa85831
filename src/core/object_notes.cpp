/*
 * Expands a digit formula into notes, building the pitch classes, the melody text and the note
 * names side by side. DeriveNotes and DeriveNotesQuiet share Derive, but only the former treats a
 * leading "__" as a heading and skips the derivation. CumulativeNotes works apart from them, with
 * sums not folded into one octave.
 */
#include "core/object_notes.h"

#include "base/file_io.h"
#include "base/settings_file.h"
#include "base/text.h"
#include "core/intervals.h"
#include "core/notes.h"

namespace velmo {

namespace {

// A melody token as the current object writes it: letter, blank, octave, "04".
std::string MelodyToken(int pc, int octave) {
    return std::string(1, NoteLetter(pc)) + " " + std::to_string(octave) + "04";
}

ObjectNotes Derive(std::string_view formula, int root, int selectedTonality) {
    ObjectNotes object;
    // A root of -1 means none is given: the start is then the tonality plus the formula's first
    // digit. An explicit root ignores that digit.
    int first = root != -1
                    ? PitchClass(root)
                    : PitchClass(selectedTonality + (formula.empty() ? 0 : DigitValue(formula[0])));
    int octave = 1;
    object.notes.push_back(first);
    object.melodyLine = MelodyToken(first, octave);
    object.composition = NoteName(first);
    object.lastNoteIndex = int(formula.size()) - 1;
    for (std::size_t i = 1; i < formula.size() && formula[i] != ' '; ++i) {
        // "043" from 7 reaches 11, then 14, so its last note is 2 in octave 2; from 5 it ends on
        // 12, which is 0 still in octave 1.
        int reached = object.notes.back() + DigitValue(formula[i]);
        // The octave rises only when a step goes past the next C, not onto it.
        if (reached > 12)
            ++octave;
        int pc = reached % 12;
        object.notes.push_back(pc);
        object.melodyLine += MelodyToken(pc, octave);
        object.composition += " " + NoteName(pc);
    }
    return object;
}

}  // namespace

ObjectNotes DeriveNotes(std::string_view formula, int root, int selectedTonality) {
    if (formula.starts_with("__")) {
        ObjectNotes heading;
        heading.heading = true;
        return heading;
    }
    return Derive(formula, root, selectedTonality);
}

ObjectNotes DeriveNotesQuiet(std::string_view formula, int selectedTonality) {
    return Derive(formula, -1, selectedTonality);
}

// Positions count from 1, and a repeated pitch class gives its first one.
int NotePosition(const ObjectNotes& object, int pc) {
    for (std::size_t i = 0; i < object.notes.size(); ++i) {
        if (object.notes[i] == pc)
            return int(i) + 1;
    }
    return -1;
}

std::vector<int> CumulativeNotes(std::string_view formula, int root) {
    std::vector<int> notes;
    if (formula.empty())
        return notes;
    notes.push_back(root);
    // Root 9 with "043" gives 9, 13, 16. A blank does not end the walk here as it does in Derive.
    for (std::size_t i = 1; i < formula.size(); ++i)
        notes.push_back(notes.back() + DigitValue(formula[i]));
    return notes;
}

std::string WriteMelodyFile(const std::filesystem::path& folder, std::string_view melodyLine) {
    return ReplaceFileContents(ResolveFileName(folder / kMelodyFileName),
                               std::string(melodyLine) + kLineEnd)
        .message;
}

}  // namespace velmo
