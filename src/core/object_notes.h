// The notes of the current object (a scale or chord formula on a tonic): the
// pitch classes, the composition text, and the melody line written for the
// other tools.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

inline constexpr const char* kMelodyFileName = "temp.mus";

struct ObjectNotes {
    // Pitch classes of the notes derived, element 0 the root. A blank in the
    // formula ends the notes early, so there may be fewer than
    // lastNoteIndex + 1 of them; the views use only these.
    std::vector<int> notes;
    int lastNoteIndex = -1;   // formula length - 1
    std::string composition;  // the note cells separated by one blank
    std::string melodyLine;   // one melody token per note
    bool heading = false;     // the formula was a heading ("__..."): nothing derived
};

// The notes of `formula` on `root` (a pitch class), or, for root -1, on the
// selected tonality plus the formula's first step. A formula beginning with
// "__" is a heading: the result has `heading` set and nothing else.
ObjectNotes DeriveNotes(std::string_view formula, int root, int selectedTonality);

// The same without the heading test, always on the selected tonality.
ObjectNotes DeriveNotesQuiet(std::string_view formula, int selectedTonality);

// The 1-based position of pitch class pc among the notes (first match), or -1.
int NotePosition(const ObjectNotes& object, int pc);

// The cumulative pitches a formula plays on a root (not reduced modulo 12):
// the root, then each further step added; the first step is not used.
std::vector<int> CumulativeNotes(std::string_view formula, int root);

// Writes the melody line as the only line of "temp.mus" in `folder`.
// Returns the empty text, or the message to show.
std::string WriteMelodyFile(const std::filesystem::path& folder, std::string_view melodyLine);

}  // namespace velmo
