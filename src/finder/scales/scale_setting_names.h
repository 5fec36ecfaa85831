// The scale tools' settings and check marks by their names in the code, for
// the command-line tool's --set: those of the scale search, the ones it
// shares with the chord search, and the sequence exercise's.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "finder/chords/search_settings.h"
#include "finder/scales/scale_settings.h"
#include "finder/scales/sequence_exercise.h"

namespace velmo {

// The command-line tool's settings of the scale tools; it reads none of
// them from the settings file.
struct ScaleToolSettings {
    SearchSettings search;
    ScaleSettings scale;
    ExerciseSettings exercise;
};

using SettingTarget = std::variant<int*, bool*, std::string*>;

// The setting of that name in `settings` (InTutteLeTonalità also spelled
// without its accent), or nothing.
std::optional<SettingTarget> FindScaleSetting(std::string_view name, ScaleToolSettings& settings);

}  // namespace velmo
