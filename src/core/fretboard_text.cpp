#include "core/fretboard_text.h"

#include <algorithm>
#include <vector>

#include "base/text.h"
#include "core/intervals.h"
#include "core/notes.h"
#include "core/tuning.h"

namespace velmo {

namespace {

// One line of the neck (without its line end): the label, the nut and a cell
// per fret from 0 up; on a left-handed neck the cells run from the highest
// fret down to the nut.
std::string NeckLine(const std::string& label, std::vector<std::string> cells, bool leftHanded) {
    if (leftHanded)
        std::reverse(cells.begin(), cells.end());
    std::string frets;
    for (const std::string& cell : cells)
        frets += cell;
    return leftHanded ? frets + "|" + label : label + "|" + frets;
}

}  // namespace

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

std::string FretboardText(const ObjectNotes& object, const Instrument& instrument,
                          bool leftHanded) {
    std::string_view headerLabel = kFretboardHeader.substr(0, kFretboardHeader.find('|'));
    std::vector<std::string> fretNumbers;
    for (char digit : kFretboardHeader.substr(headerLabel.size() + 1))
        fretNumbers.emplace_back(1, digit);
    std::vector<std::string> lines{NeckLine(std::string(headerLabel), fretNumbers, leftHanded)};
    for (int s = 0; s <= instrument.lastString; ++s) {
        std::vector<std::string> cells;
        for (int fret = 0; fret < kFretCount; ++fret) {
            int position = NotePosition(object, PitchClass(instrument.openStringPitch[s] + fret));
            cells.push_back(position > -1 ? std::to_string(position) : "-");
        }
        lines.push_back(NeckLine(StringLabel(instrument, s), cells, leftHanded));
    }
    // Rows with positions of two digits are longer; mirrored, they reach
    // further left, so the nut stays in one column.
    std::size_t longest = 0;
    for (const std::string& line : lines)
        longest = std::max(longest, line.size());
    std::string text;
    for (const std::string& line : lines)
        text += (leftHanded ? std::string(longest - line.size(), ' ') : "") + line + kLineEnd;
    return text;
}

std::string FretboardTitle(int tonic, std::string_view name) {
    return "Intavolatura di " + NoteName(tonic) + " " + std::string(name);
}

}  // namespace velmo
