// The finder menu items that ask for a limit when they are checked: the
// question a window shows and the rule that stores the answer.
#pragma once

#include <optional>
#include <string>

#include "base/input_prompt.h"
#include "finder/chords/search_settings.h"

namespace velmo {

enum class LimitItem {
    ControllaDita,         // MaxFingers
    NumMinCorde,           // MinPressedStrings
    NumMaxCordeDaPremere,  // MaxPressedStrings
    NumMacCorPremCons,     // MinConsecutiveStrings
    FiltraCorde,           // StringFilter
    TastiEstrazione,       // ExtraSpan (no check mark)
};

// A click on the item: toggles its check mark and returns the question to ask,
// starting from the current value, when the click turned it on (TastiEstrazione
// always asks). Unchecking asks nothing.
std::optional<InputPrompt> ClickLimitItem(SearchSettings& settings, LimitItem item);

// Stores the answer to the item's question; no answer (Cancel) keeps the value.
// Limits take the answer's numeric value; MaxFingers keeps its value unless the
// answer is a whole number; the string filter takes the answer as typed.
void ApplyLimitAnswer(SearchSettings& settings, LimitItem item,
                      const std::optional<std::string>& answer);

}  // namespace velmo
