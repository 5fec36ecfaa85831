#include "finder/pages/graphics_options.h"

#include <algorithm>

#include "finder/chords/search_settings.h"

namespace velmo {

std::vector<FormNumber<GraphicsOptionsForm>> GraphicsOptionsNumbers() {
    return {{&GraphicsOptionsForm::Text1, {"AccPerPagina", 1, 1000}}};
}

GraphicsOptionsForm FillGraphicsOptions(const GraphicsChoice& choice) {
    auto on = std::find(kOptionStyles.begin(), kOptionStyles.end(), choice.style);
    return {choice.TuttoSchermo, std::to_string(choice.PerPage),
            on == kOptionStyles.end() ? -1 : int(on - kOptionStyles.begin()),
            choice.diagramStyle == DiagramStyle::Chart};
}

GraphicsChoice ReadGraphicsOptions(const GraphicsOptionsForm& form) {
    bool chosen = form.Option1 >= 0 && form.Option1 < int(kOptionStyles.size());
    int perPage = int(BoundedValue(GraphicsOptionsNumbers(), &GraphicsOptionsForm::Text1,
                                   form.Text1, SettingValue(form.Text1)));
    return {form.Check1, perPage,
            chosen ? kOptionStyles[std::size_t(form.Option1)] : MarkerStyle::DisegnaGradi,
            form.Check2 ? DiagramStyle::Chart : DiagramStyle::Classic};
}

}  // namespace velmo
