// The value items of the finder's menus that set the scale search (NumNot,
// NumTasi, numini, TastoMassimo, indi): their captions, the question a window
// asks and the rule that stores the answer.
#pragma once

#include <optional>
#include <string>

#include "base/input_prompt.h"
#include "finder/scales/scale_settings.h"

namespace velmo {

enum class ScaleValueItem {
    NumNot,        // NotesPerString
    NumTasi,       // ScaleFrets
    numini,        // StartFret
    TastoMassimo,  // LastStartFret
    indi,          // BackShift
};

inline constexpr ScaleValueItem kScaleValueItems[] = {
    ScaleValueItem::NumNot, ScaleValueItem::NumTasi, ScaleValueItem::numini,
    ScaleValueItem::TastoMassimo, ScaleValueItem::indi};

// The item's name in the menus ("NumTasi") and its caption before the TAB ("NumeroTasti").
const char* ScaleValueItemName(ScaleValueItem item);
const char* ScaleValueCaption(ScaleValueItem item);

// The value the item shows after its TAB.
int ScaleValue(ScaleValueItem item, const SearchSettings& search, const ScaleSettings& scale);

// The question a click on the item asks, starting from the current value.
InputPrompt ScaleValuePrompt(ScaleValueItem item, const SearchSettings& search,
                             const ScaleSettings& scale);

// Stores the answer's numeric value; no answer (Cancel), an empty one or a
// word keeps the value.
void ApplyScaleValueAnswer(ScaleValueItem item, const std::optional<std::string>& answer,
                           SearchSettings& search, ScaleSettings& scale);

}  // namespace velmo
