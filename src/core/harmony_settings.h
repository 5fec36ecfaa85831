// The parameters of the harmonization and subscale analyses, and the menu
// commands that ask for them one at a time.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/input_prompt.h"

namespace velmo {

// No field is stored in the settings file.
struct HarmonySettings {
    int harmonyNotesPerChord = 4;
    int harmonyStep = 2;  // scale steps between chord notes: 2 stacks thirds
    std::string harmonyMask = "357246";
    int subscaleNoteCount = 4;  // notes of a subscale after its root
    int subscaleMinStep = 1;    // steps must be larger than this
    int subscaleMaxStep = 4;    // steps must be smaller than this
    bool operator==(const HarmonySettings&) const = default;
};

// Shows an input box; no value when the user cancelled it.
using AskFunction = std::function<std::optional<std::string>(const InputPrompt&)>;

// The numeric value of a typed answer (as NumericValue), kept within a range
// where the stored value and the value shown to the user cannot overflow.
int TypedNumber(std::string_view text);

// The settings that a menu command asks for with an input box.
enum class HarmonySetting {
    NotesPerChord,      // noteaccordo
    Step,               // Intervalloarm
    SubscaleNoteCount,  // NumeroNote
    SubscaleMinStep,    // IntervalloMinimo
    SubscaleMaxStep,    // IntervalloMassimo
};

// The input box of the setting, its default the value as the user counts it.
InputPrompt SettingPrompt(const HarmonySettings& settings, HarmonySetting setting);

// Asks for the setting and stores the numeric value of the answer in the
// setting's own convention. A cancelled input box changes nothing.
void AskSetting(HarmonySettings& settings, HarmonySetting setting, const AskFunction& ask);

// The menu caption of a subscale setting: its name, TAB, the value as the
// user counts it (the stored value + 1).
std::string SettingCaption(const HarmonySettings& settings, HarmonySetting setting);

}  // namespace velmo
