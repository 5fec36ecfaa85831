/*
 * Each menu item is tied to its texts by a table and to its setting by one switch, which both
 * reading and writing go through. A window shows the prompt built from the current value, then
 * hands the answer back to be stored in the same setting.
 */
#include "finder/scales/scale_prompts.h"

namespace velmo {
namespace {

struct ScaleValueInfo {
    const char* name;
    const char* caption;
    const char* prompt;
};

const ScaleValueInfo& InfoOf(ScaleValueItem item) {
    // Indexed by the enum's number, so the rows must stay in the order of ScaleValueItem.
    static const ScaleValueInfo table[] = {
        {"NumNot", "NumeroNote", "numero note per corda"},
        {"NumTasi", "NumeroTasti", "numero tasti"},
        {"numini", "NumeroTastoInizio", "tasto inizio"},
        {"TastoMassimo", "TastoMassimo", "Tasto Massimo"},
        {"indi", "Indietro", "Indietro di"},
    };
    return table[int(item)];
}

// The setting an item edits, const or not as the settings are.
template <class Search, class Scale>
auto& ValueOf(ScaleValueItem item, Search& search, Scale& scale) {
    // NumNot alone lives in the search settings. indi leaves the switch for the final return, so
    // every path yields a reference.
    switch (item) {
        case ScaleValueItem::NumNot:
            return search.NotesPerString;
        case ScaleValueItem::NumTasi:
            return scale.ScaleFrets;
        case ScaleValueItem::numini:
            return scale.StartFret;
        case ScaleValueItem::TastoMassimo:
            return scale.LastStartFret;
        case ScaleValueItem::indi:
            break;
    }
    return scale.BackShift;
}

}  // namespace

const char* ScaleValueItemName(ScaleValueItem item) {
    return InfoOf(item).name;
}

const char* ScaleValueCaption(ScaleValueItem item) {
    return InfoOf(item).caption;
}

int ScaleValue(ScaleValueItem item, const SearchSettings& search, const ScaleSettings& scale) {
    return ValueOf(item, search, scale);
}

InputPrompt ScaleValuePrompt(ScaleValueItem item, const SearchSettings& search,
                             const ScaleSettings& scale) {
    return {InfoOf(item).prompt, "", std::to_string(ScaleValue(item, search, scale))};
}

void ApplyScaleValueAnswer(ScaleValueItem item, const std::optional<std::string>& answer,
                           SearchSettings& search, ScaleSettings& scale) {
    if (!answer)
        return;
    // A reference, so the assignment changes the setting itself; its old value is also passed as
    // the fallback for an answer that holds no number.
    int& value = ValueOf(item, search, scale);
    value = TypedSettingValue(*answer, value);
}

}  // namespace velmo
