/*
 * Turns a fretted position into notes, a step formula and chord titles, and converts positions to
 * and from typed text. NameFretSet gathers the sounding pitch classes in a mask, which loses
 * doublings and string order, so BassPitchClass goes back to the frets to decide which title
 * leads. Frets are held from the highest string down while text starts on the lowest, so
 * ParseFretShape and FretShapeText both reverse the order.
 */
#include "core/fret_set_name.h"

#include <algorithm>
#include <sstream>

#include "base/text.h"
#include "core/chord_titles.h"
#include "core/intervals.h"
#include "core/notes.h"

namespace velmo {

namespace {

std::string FormulaFromC(const std::vector<int>& ascending) {
    std::string formula;
    int previous = 0;
    for (int pc : ascending) {
        // The shape x32010 in the default tuning sounds 0, 4 and 7 and gives "043". Steps of 10
        // and 11 become 0 and 1, so the formula alone cannot give the set back.
        formula += std::to_string((pc - previous) % 10);
        previous = pc;
    }
    return formula;
}

// The pitch class of the lowest sounding string; -1 when none sounds.
int BassPitchClass(const Instrument& instrument, const std::vector<int>& frets) {
    int lowest = -1;
    for (int s = 0; s < int(frets.size()); ++s) {
        if (frets[s] == kNotPlayed)
            continue;
        int pitch = instrument.openPitch(s) + frets[s];
        // Pitches are compared because the lowest string need not be the bass: in the default
        // tuning its fret 10 is pitch 14, above the next string open at 9.
        if (lowest < 0 || pitch < lowest)
            lowest = pitch;
    }
    return lowest < 0 ? -1 : PitchClass(lowest);
}

// The titles (one per note of `notes`, in order, each + ";") with the bass
// note's moved to the front.
std::string BassTitleFirst(const std::string& titles, const std::vector<int>& notes, int bass) {
    auto at = std::find(notes.begin(), notes.end(), bass);
    if (at == notes.end())
        return titles;
    std::vector<std::string> each;
    std::istringstream parts(titles);
    for (std::string title; std::getline(parts, title, ';');)
        each.push_back(title + ";");
    // The index in `notes` is also the title's: notes 0, 4, 7 with bass 7 turn "a;b;c;" into
    // "c;a;b;".
    std::size_t index = std::size_t(at - notes.begin());
    if (index >= each.size())
        return titles;
    std::string ordered = each[index];
    for (std::size_t k = 0; k < each.size(); ++k) {
        if (k != index)
            ordered += each[k];
    }
    return ordered;
}

}  // namespace

FretSetName NameFretSet(const Instrument& instrument, const std::vector<int>& frets) {
    FretSetName name;
    IntervalMask mask = 0;
    for (int s = 0; s < int(frets.size()); ++s) {
        if (frets[s] == kNotPlayed) {
            name.fretLabels.push_back("X");
            name.noteLabels.push_back("X");
            continue;
        }
        int pc = PitchClass(instrument.openStringPitch[s] + frets[s]);
        // Doubled notes share a bit: the five sounding strings of x32010 set only bits 0, 4 and 7,
        // mask 145.
        mask |= 1 << pc;
        name.fretLabels.push_back(std::to_string(frets[s]));
        name.noteLabels.push_back(NoteName(pc));
    }
    std::vector<int> notes = NotesOfMask(0, mask);
    name.formula = FormulaFromC(notes);
    name.titles =
        BassTitleFirst(TitlesOnEveryRoot(notes), notes, BassPitchClass(instrument, frets));
    return name;
}

std::optional<std::vector<int>> ParseFretShape(std::string_view text, int strings) {
    std::string trimmed = Trim(text);
    std::vector<std::string> fields;
    if (trimmed.find(' ') == std::string::npos) {
        for (char c : trimmed)
            fields.emplace_back(1, c);
    } else {
        std::istringstream words(trimmed);
        for (std::string word; words >> word;)
            fields.push_back(word);
    }
    if (int(fields.size()) != strings)
        return std::nullopt;
    std::vector<int> frets(fields.size());
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const std::string& field = fields[k];
        int fret = kNotPlayed;
        if (field != "x" && field != "X") {
            // The two-digit limit keeps std::stoi in range, and it runs only once this test has
            // passed, so it cannot throw.
            bool digits = !field.empty() && field.size() <= 2 &&
                          std::all_of(field.begin(), field.end(),
                                      [](char c) { return c >= '0' && c <= '9'; });
            if (!digits || std::stoi(field) > kHighestChosenFret)
                return std::nullopt;
            fret = std::stoi(field);
        }
        frets[fields.size() - 1 - k] = fret;  // the text starts on the lowest string
    }
    return frets;
}

// Blanks are written even between single digits, so that a fret 10 is not read back as 1 and 0.
std::string FretShapeText(const std::vector<int>& frets) {
    std::string text;
    for (auto fret = frets.rbegin(); fret != frets.rend(); ++fret) {
        if (!text.empty())
            text += ' ';
        text += *fret == kNotPlayed ? std::string("X") : std::to_string(*fret);
    }
    return text;
}

}  // namespace velmo
