/*
 * Supplies the scale search's values that need a decision: the notes due on a string, a typed
 * number, and the presets.
 */
#include "finder/scales/scale_settings.h"

#include "base/text.h"

namespace velmo {

int ScaleSettings::notesOnString(int s, int notesPerString) const {
    if (!NumNotePerCordaMnu)
        return notesPerString;
    // A string past the end of StringNoteCounts takes no notes.
    return s < int(StringNoteCounts.size()) ? DigitValue(StringNoteCounts[s]) : 0;
}

int TypedSettingValue(std::string_view text, int current) {
    std::string number = TrimLeft(text);
    // Index of the first character that must be a digit: 1 after a sign, else 0. For "  -4" it is
    // 1 and the text passes; a lone "-" ends there and keeps the current value.
    std::size_t digit = !number.empty() && (number[0] == '-' || number[0] == '+') ? 1 : 0;
    if (digit >= number.size() || number[digit] < '0' || number[digit] > '9')
        return current;
    return SettingValue(number);
}

void ApplyScalePreset(ScalePreset preset, SearchSettings& search, ScaleSettings& scale) {
    search.NotesPerString = preset == ScalePreset::DefaultPerPentatoniche ? 2 : 3;
    scale.ScaleFrets = 5;
    scale.notat = preset != ScalePreset::ScaleVarie;
    scale.tuttatast = true;
}

}  // namespace velmo
