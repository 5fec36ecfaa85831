/*
 * Converts the graphics choice into the values of the dialog's controls and back, with
 * kOptionStyles as the shared key between a label style and its button's index.
 */
#include "finder/pages/graphics_options.h"

#include <algorithm>

#include "finder/chords/search_settings.h"

namespace velmo {

std::vector<FormNumber<GraphicsOptionsForm>> GraphicsOptionsNumbers() {
    return {{&GraphicsOptionsForm::perPage, {"AccPerPagina", 1, 1000}}};
}

GraphicsOptionsForm FillGraphicsOptions(const GraphicsChoice& choice) {
    auto on = std::find(kOptionStyles.begin(), kOptionStyles.end(), choice.style);
    return {choice.TuttoSchermo, std::to_string(choice.PerPage),
            on == kOptionStyles.end() ? -1 : int(on - kOptionStyles.begin()),
            choice.diagramStyle == DiagramStyle::Chart};
}

GraphicsChoice ReadGraphicsOptions(const GraphicsOptionsForm& form) {
    // The index is checked before it is used, because -1 is a normal value here:
    // FillGraphicsOptions gives it for a style that kOptionStyles does not list.
    bool chosen = form.markerOption >= 0 && form.markerOption < int(kOptionStyles.size());
    int perPage = int(BoundedValue(GraphicsOptionsNumbers(), &GraphicsOptionsForm::perPage,
                                   form.perPage, SettingValue(form.perPage)));
    return {form.fullScreen, perPage,
            chosen ? kOptionStyles[std::size_t(form.markerOption)] : MarkerStyle::DisegnaGradi,
            form.chartDiagrams ? DiagramStyle::Chart : DiagramStyle::Classic};
}

}  // namespace velmo
