/*
 * Finds the field behind a setting's name and returns a typed pointer into the caller's settings,
 * so that the caller can write it without knowing which of the three groups it lies in. The match
 * is exact, case included. The pointer stays good only as long as the settings object passed in.
 */
#include "finder/scales/scale_setting_names.h"

#include <functional>
#include <vector>

namespace velmo {

std::optional<SettingTarget> FindScaleSetting(std::string_view name, ScaleToolSettings& settings) {
    using Target = std::function<SettingTarget(ScaleToolSettings&)>;
    // Built on the first call and kept for later ones. The entries hold functions rather than
    // addresses, so one table serves whichever settings object a call passes in.
    static const std::vector<std::pair<std::string_view, Target>> table{
        {"NotesPerString", [](auto& s) { return &s.search.NotesPerString; }},
        {"ScaleFrets", [](auto& s) { return &s.scale.ScaleFrets; }},
        {"StartFret", [](auto& s) { return &s.scale.StartFret; }},
        {"LastStartFret", [](auto& s) { return &s.scale.LastStartFret; }},
        {"BackShift", [](auto& s) { return &s.scale.BackShift; }},
        {"StringFilter", [](auto& s) { return &s.search.StringFilter; }},
        {"StringNoteCounts", [](auto& s) { return &s.scale.StringNoteCounts; }},
        {"tuttatast", [](auto& s) { return &s.scale.tuttatast; }},
        {"notat", [](auto& s) { return &s.scale.notat; }},
        {"TutteLeNote", [](auto& s) { return &s.scale.TutteLeNote; }},
        {"ripet", [](auto& s) { return &s.scale.ripet; }},
        {"AccordiSuScaleMnu", [](auto& s) { return &s.scale.AccordiSuScaleMnu; }},
        {"SoloUnaOttava", [](auto& s) { return &s.scale.SoloUnaOttava; }},
        {"DallaTonica", [](auto& s) { return &s.scale.DallaTonica; }},
        {"NumNotePerCordaMnu", [](auto& s) { return &s.scale.NumNotePerCordaMnu; }},
        {"InTutteLeTonalit\xE0", [](auto& s) { return &s.scale.InTutteLeTonalita; }},
        {"pallini", [](auto& s) { return &s.search.pallini; }},
        {"ExerciseStep", [](auto& s) { return &s.exercise.ExerciseStep; }},
        {"ExerciseGroup", [](auto& s) { return &s.exercise.ExerciseGroup; }},
    };
    // The table spells the accent as the single byte E0, so the name typed without it is mapped
    // onto that entry before the search.
    if (name == "InTutteLeTonalita")
        name = "InTutteLeTonalit\xE0";
    for (const auto& [known, target] : table) {
        if (known == name)
            return target(settings);
    }
    return std::nullopt;
}

}  // namespace velmo
