/*
 * Small edits to the search settings, each changing one field in place, and the start check.
 */
#include "finder/chords/search_settings.h"

#include "core/harmony_settings.h"

namespace velmo {

int SettingValue(std::string_view text) {
    return TypedNumber(text);
}

bool CanStartSearch(const std::string& formula) {
    return !formula.empty();
}

void FormulaEdited(SearchSettings& settings) {
    settings.MinVoicingTones = std::min(settings.MinVoicingTones, 4);
}

void ApplyValoriDefault(SearchSettings& settings) {
    // The other fields keep their values.
    settings.FretSpan = SearchSettings{}.FretSpan;
}

void ToggleVoicingTone(SearchSettings& settings, int semitone) {
    // XOR flips the bit: mask 128 with semitone 7 becomes 0.
    settings.VoicingMask ^= 1 << PitchClass(semitone);
}

}  // namespace velmo
