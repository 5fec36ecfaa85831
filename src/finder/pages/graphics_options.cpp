#include "finder/pages/graphics_options.h"

#include <algorithm>

#include "finder/chords/search_settings.h"

namespace velmo {

GraphicsOptionsForm FillGraphicsOptions(const GraphicsChoice& choice) {
    auto on = std::find(kOptionStyles.begin(), kOptionStyles.end(), choice.style);
    return {choice.TuttoSchermo, std::to_string(choice.PerPage),
            on == kOptionStyles.end() ? -1 : int(on - kOptionStyles.begin()),
            choice.diagramStyle == DiagramStyle::Chart};
}

GraphicsChoice ReadGraphicsOptions(const GraphicsOptionsForm& form) {
    bool chosen = form.Option1 >= 0 && form.Option1 < int(kOptionStyles.size());
    return {form.Check1, SettingValue(form.Text1),
            chosen ? kOptionStyles[std::size_t(form.Option1)] : MarkerStyle::DisegnaGradi,
            form.Check2 ? DiagramStyle::Chart : DiagramStyle::Classic};
}

}  // namespace velmo
