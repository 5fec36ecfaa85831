/*
 * Turns a formula and a tonic into notes, and those notes into a text picture of the neck.
 * FretboardText looks up pitch classes only, so a note shows at every octave where it lies.
 */
#include "core/fretboard_text.h"

#include "base/text.h"
#include "core/intervals.h"
#include "core/notes.h"
#include "core/tuning.h"

namespace velmo {

ObjectNotes FretboardNotes(std::string_view formula, int tonic) {
    ObjectNotes object;
    object.notes.push_back(PitchClass(tonic));
    object.composition = NoteName(tonic);
    object.lastNoteIndex = int(formula.size()) - 1;
    // Starts at 1 because the tonic already stands for the first step: "043" on tonic 0 gives 0,
    // 4, 7. An empty formula still yields the tonic, with lastNoteIndex -1.
    for (std::size_t i = 1; i < formula.size(); ++i) {
        int pc = PitchClass(object.notes.back() + DigitValue(formula[i]));
        object.notes.push_back(pc);
        object.composition += " " + NoteName(pc);
    }
    return object;
}

std::string FretboardText(const ObjectNotes& object, const Instrument& instrument) {
    std::string text = std::string(kFretboardHeader) + kLineEnd;
    for (int s = 0; s <= instrument.lastString; ++s) {
        text += StringLabel(instrument, s) + "|";
        for (int fret = 0; fret < kFretCount; ++fret) {
            int position = NotePosition(object, PitchClass(instrument.openStringPitch[s] + fret));
            // Position 0 is a valid hit, hence the comparison with -1.
            text += position > -1 ? std::to_string(position) : "-";
        }
        text += kLineEnd;
    }
    return text;
}

std::string FretboardTitle(int tonic, std::string_view name) {
    return "Intavolatura di " + NoteName(tonic) + " " + std::string(name);
}

}  // namespace velmo
