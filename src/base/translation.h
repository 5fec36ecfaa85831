// The translation of a window's captions and tooltips from the settings file,
// keeping the file's tables in step with the window's current controls.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/settings_file.h"

namespace velmo {

// What the translation reads of one control of a window.
struct ControlText {
    std::string caption;  // empty when the control has none
    std::string tag;      // the tooltip text; "^" when the control has no tag
    int helpContext = 0;  // 1 marks a caption to translate on a control without tooltip
};

struct TranslationResult {
    // For each control, the text to apply ("caption§tooltip"), when there is one.
    std::vector<std::optional<std::string>> texts;
    bool sectionRebuilt = false;  // the window's section no longer matched its controls
    // The stored key Language of section [Active Language], read at every
    // translation and never written: the number of an entry of [Languages],
    // 0 (matching none) when missing or not a number.
    int ActiveLanguage = 0;
};

// Highest control index searched for a moved control, and carried over by a rebuild.
inline constexpr int kMaxTranslatedControl = 200;

// The name of the active interface language ([Languages] of the number in
// [Active Language]); empty when none is active.
std::string ActiveLanguageName(SettingsFile& file);

TranslationResult TranslateControls(SettingsFile& file, const std::string& section,
                                    const std::vector<ControlText>& controls);

// Splits a translated text at its first "§" into caption and tooltip; nothing
// when there is no "§" (such a text changes nothing).
std::optional<std::pair<std::string, std::string>> SplitTranslation(const std::string& text);

}  // namespace velmo
