/*
 * Turns the search options of a command line into the SearchSettings a chord search starts from.
 * TakeSearchOptions lifts the options out of the arguments and checks preset and order at once,
 * but stores the --set texts unexamined. SearchSettingsFor then builds the settings in layers
 * (proposal, preset, order, assignments), so a later layer overrides an earlier one. ApplySetting
 * writes one assignment, bounded by RangeOf when its target is a number.
 */
#include "cli/search_options.h"

#include "base/text.h"
#include "cli/command_table.h"
#include "cli/setting_assignment.h"
#include "core/instrument.h"
#include "finder/chords/capo.h"
#include "finder/chords/chord_options.h"
#include "finder/chords/playability.h"
#include "finder/chords/search_presets.h"
#include "finder/chords/search_setting_names.h"

namespace velmo::cli {
namespace {

struct Range {
    long min, max;
};

// The values a numeric setting takes here. A span of an octave at most keeps a
// search in all twelve keys within seconds; counts of strings and of tones
// cannot pass the instrument's strings and the twelve pitch classes.
Range RangeOf(const std::string& name) {
    static const std::pair<const char*, Range> ranges[] = {
        {"FretSpan", {-1, 11}},
        {"ExtraSpan", {0, 12}},
        {"NotesPerString", {1, kMaxStrings}},
        {"MaxFingers", {0, kMaxStrings}},
        {"MinPressedStrings", {0, kMaxStrings}},
        {"MaxPressedStrings", {0, kMaxStrings}},
        {"MinConsecutiveStrings", {0, kMaxStrings}},
        {"MinVoicingTones", {0, 12}},
        {"MaxVoicingTones", {0, 12}},
        {"VoicingMask", {0, 4095}},
        // A voice moves an octave at most either way: the connection's
        // enumeration grows with the power of the voices.
        {"MaxVoiceMove", {0, 12}},
        {"AllowedOutOfScale", {0, kMaxStrings}},
        {"MelodyMapping", {0, 2}},
        {"FattoreSpostamentoMano", {0, 99}},
        {"Capo", {0, kMaxCapoFret}},
        {"FattoreGiocabilita", {0, 99}},
        {"Basso", {-1, 11}},
        {"DifficoltaMassima", {0, kUnplayable}},
    };
    for (const auto& [setting, range] : ranges) {
        if (name == setting)
            return range;
    }
    // Also the answer for a name the table does not list, be it a check mark, a text or an unknown
    // setting; AssignValue uses the range for int targets only.
    return {0, 99};
}

}  // namespace

void ApplySetting(SearchSettings& settings, const std::string& argument,
                  const std::vector<CommandSetting>& own) {
    Assignment assignment = SplitAssignment(argument);
    Range range = RangeOf(assignment.name);
    auto assign = [&](auto& target) { AssignValue(target, assignment, range.min, range.max); };
    // A command's own names come first, so one of them hides a search setting of the same name.
    // The value goes through the pointer into the command's variable, and stays there if a later
    // assignment throws.
    for (const CommandSetting& setting : own) {
        if (setting.name == assignment.name) {
            std::visit([&](auto* target) { assign(*target); }, setting.value);
            return;
        }
    }
    const NamedSetting* found = FindSearchSetting(assignment.name);
    if (found == nullptr) {
        throw UsageError("no search setting or check mark named " +
                         Quoted(Latin1ToUtf8(assignment.name)));
    }
    std::visit([&](auto member) { assign(settings.*member); }, found->member);
}

SearchOptions TakeSearchOptions(std::vector<std::string>& args) {
    SearchOptions options;
    options.optionsDialog = TakeFlag(args, "--options-dialog");
    options.finderDefaults = TakeFlag(args, "--finder-defaults");
    if (options.optionsDialog && options.finderDefaults)
        throw UsageError("--options-dialog and --finder-defaults exclude each other");
    if (TakeOption(args, "--preset", options.preset)) {
        // A trial on throwaway settings, so that an unknown name is refused here;
        // SearchSettingsFor applies the preset without looking at the result.
        SearchSettings unused;
        if (!ApplySearchPreset(options.preset, unused)) {
            throw UsageError("no preset named " + Quoted(options.preset) + " (" +
                             SearchPresetNames() + ")");
        }
    }
    if (TakeOption(args, "--order", options.order) && options.order != "playability" &&
        options.order != "search") {
        throw UsageError("no order named " + Quoted(options.order) + " (playability, search)");
    }
    for (std::string assignment; TakeOption(args, "--set", assignment);)
        options.assignments.push_back(assignment);
    return options;
}

SearchSettings SearchSettingsFor(const SearchOptions& options, std::string_view formula,
                                 int lastString, const std::vector<CommandSetting>& own) {
    SearchSettings settings;
    // With none of these options the proposal is made. --preset alone starts from
    // default-constructed settings instead, while --options-dialog with --preset lays the preset
    // over the proposal.
    bool proposal = options.optionsDialog || (!options.finderDefaults && options.preset.empty());
    if (proposal)
        settings = OptionsDialogProposal(settings, formula, lastString);
    if (!options.preset.empty())
        ApplySearchPreset(options.preset, settings);
    if (!options.order.empty())
        settings.OrdinePerGiocabilita = options.order == "playability";
    // A repeated name ends with its last value: FretSpan=3 followed by FretSpan=5 gives 5.
    for (const std::string& assignment : options.assignments)
        ApplySetting(settings, assignment, own);
    return settings;
}

}  // namespace velmo::cli
