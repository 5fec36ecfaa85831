/*
 * Asks for, stores and captions one harmonization or subscale setting at a time. Describe supplies
 * the texts and the offset between stored and shown value, Member the field to read or write; the
 * public functions combine the two, so a new setting needs a case in both.
 */
#include "core/harmony_settings.h"

#include <algorithm>

#include "base/text.h"

namespace velmo {

namespace {

struct SettingDescription {
    const char* prompt;
    const char* title;
    const char* caption;  // menu item of the subscale settings
    // Added by ShownValue and subtracted by AskSetting; both must use the same offset or a value
    // would drift each time it is confirmed.
    int shownOffset;      // the user sees and types the stored value plus this
};

SettingDescription Describe(HarmonySetting setting) {
    switch (setting) {
        case HarmonySetting::NotesPerChord:
            return {"Quante note per accordo?", "Armonizzazione", "", 0};
        case HarmonySetting::Step:
            return {"Arminizzo con quale intervallo?", "Armonizzazione", "", 1};
        case HarmonySetting::SubscaleNoteCount:
            return {"Numero note nella sottoscala", "", "NumeroNote", 1};
        case HarmonySetting::SubscaleMinStep:
            return {"Numero minimo di semitoni per intervallo", "", "IntervalloMinimo", 1};
        case HarmonySetting::SubscaleMaxStep:
            return {"Numero massimo di semitoni per intervallo", "", "IntervalloMassimo", 1};
    }
    return {"", "", "", 0};
}

// Gives a pointer to the member, so that one expression can both read and assign the field.
// SubscaleMaxStep leaves the switch and takes the final return.
int HarmonySettings::*Member(HarmonySetting setting) {
    switch (setting) {
        case HarmonySetting::NotesPerChord:
            return &HarmonySettings::harmonyNotesPerChord;
        case HarmonySetting::Step:
            return &HarmonySettings::harmonyStep;
        case HarmonySetting::SubscaleNoteCount:
            return &HarmonySettings::subscaleNoteCount;
        case HarmonySetting::SubscaleMinStep:
            return &HarmonySettings::subscaleMinStep;
        case HarmonySetting::SubscaleMaxStep:
            break;
    }
    return &HarmonySettings::subscaleMaxStep;
}

int ShownValue(const HarmonySettings& settings, HarmonySetting setting) {
    return settings.*Member(setting) + Describe(setting).shownOffset;
}

}  // namespace

int TypedNumber(std::string_view text) {
    constexpr long kLimit = 1000000000;
    // Clamped while still a long, before the conversion to int; the limit of 1,000,000,000 leaves
    // room for adding or subtracting the offset of 1.
    return int(std::clamp(NumericValue(text), -kLimit, kLimit));
}

InputPrompt SettingPrompt(const HarmonySettings& settings, HarmonySetting setting) {
    SettingDescription description = Describe(setting);
    return {description.prompt, description.title, std::to_string(ShownValue(settings, setting))};
}

void AskSetting(HarmonySettings& settings, HarmonySetting setting, const AskFunction& ask) {
    std::optional<std::string> answer = ask(SettingPrompt(settings, setting));
    if (!answer)
        return;
    // For Step, a stored 2 is offered as "3"; the answer "4" is stored as 3.
    settings.*Member(setting) = TypedNumber(*answer) - Describe(setting).shownOffset;
}

std::string SettingCaption(const HarmonySettings& settings, HarmonySetting setting) {
    // The captions of NotesPerChord and Step are empty, so for them the text would begin with the
    // tab.
    return std::string(Describe(setting).caption) + kTab +
           std::to_string(ShownValue(settings, setting));
}

}  // namespace velmo
