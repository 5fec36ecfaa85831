/*
 * Converts between tuning texts and the instrument's string arrays. Texts start at the lowest
 * string while index 0 is the highest, so ApplyTuningText and TuningText both count down from
 * lastString. A text or typed count is checked against kMaxStrings before the instrument is
 * touched.
 */
#include "core/tuning.h"

#include "base/text.h"
#include "core/notes.h"

namespace velmo {

std::string TuningEntry(std::string_view name, std::string_view tuningText) {
    return std::string(name) + kTab + std::string(tuningText);
}

std::string StandardTuningEntry() {
    return TuningEntry(kStandardTuningName, kStandardTuningText);
}

std::string TuningTextOfEntry(std::string_view entry) {
    std::size_t tab = entry.find(kTab);
    return std::string(tab == std::string_view::npos ? entry : entry.substr(tab + 1));
}

int TuningStringCount(std::string_view tuningText) {
    // Adding 1 makes up for a missing last character: 17 characters give 18 / 3 = 6 strings, and
    // so do the full 18.
    return int((tuningText.size() + 1) / 3);
}

int PitchFromTuningCell(std::string_view cell) {
    std::size_t found = kNoteNames.find(cell);
    int offset = found == std::string_view::npos ? -1 : int(found);  // position - 1
    if (offset % 2 == 0)
        return offset / 2;
    // Reached for odd offsets only, where the even neighbour wins: offset 5 gives 2 and offset 7
    // gives 4. A missing cell has offset -1, so below is -1 and the result 0.
    int below = (offset - 1) / 2;  // offset / 2 lies halfway between below and below + 1
    return below % 2 == 0 ? below : below + 1;
}

bool ApplyTuningText(Instrument& instrument, std::string_view tuningText) {
    int count = TuningStringCount(tuningText);
    if (count < 1 || count > kMaxStrings)
        return false;
    // The blanks let the last group be read as three characters even when the text ends early.
    std::string padded = std::string(tuningText) + "  ";
    instrument.lastString = count - 1;
    for (int group = 0; group < count; ++group) {
        int s = instrument.lastString - group;
        instrument.openStringOctave[s] = DigitValue(padded[3 * group]);
        instrument.openStringPitch[s] = PitchFromTuningCell(padded.substr(3 * group + 1, 2));
    }
    return true;
}

std::string StringLabel(const Instrument& instrument, int s) {
    return std::to_string(instrument.openStringOctave[s]) + NoteName(instrument.openStringPitch[s]);
}

std::string TuningText(const Instrument& instrument) {
    std::string text;
    for (int s = instrument.lastString; s >= 0; --s)
        text += StringLabel(instrument, s);
    return text;
}

StringCountResult SetStringCount(Instrument& instrument, std::string_view answer) {
    long count = NumericValue(answer);
    if (count == 0)
        return {};
    if (count < 1 || count > kMaxStrings) {
        return {false, "Il numero di corde deve essere compreso tra 1 e " +
                           std::to_string(kMaxStrings) + "."};
    }
    // Narrowed to int only after the range check; the string arrays are left alone.
    instrument.lastString = int(count) - 1;
    return {true, {}};
}

}  // namespace velmo
