#include "cli/search_options.h"

#include <variant>

#include "base/text.h"
#include "cli/command_table.h"
#include "cli/setting_assignment.h"
#include "core/instrument.h"
#include "finder/chord_options.h"
#include "finder/search_setting_names.h"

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
    };
    for (const auto& [setting, range] : ranges) {
        if (name == setting)
            return range;
    }
    return {0, 99};
}

// "NAME=VALUE": a number for a setting, 1 or 0 for a check mark.
void ApplySetting(SearchSettings& settings, const std::string& argument) {
    Assignment assignment = SplitAssignment(argument);
    const NamedSetting* found = FindSearchSetting(assignment.name);
    if (found == nullptr) {
        throw UsageError("no search setting or check mark named " +
                         Quoted(Latin1ToUtf8(assignment.name)));
    }
    Range range = RangeOf(assignment.name);
    std::visit(
        [&](auto member) { AssignValue(settings.*member, assignment, range.min, range.max); },
        found->member);
}

}  // namespace

SearchOptions TakeSearchOptions(std::vector<std::string>& args) {
    SearchOptions options;
    options.optionsDialog = TakeFlag(args, "--options-dialog");
    for (std::string assignment; TakeOption(args, "--set", assignment);)
        options.assignments.push_back(assignment);
    return options;
}

SearchSettings SearchSettingsFor(const SearchOptions& options, const std::string& formula,
                                 int lastString) {
    SearchSettings settings;
    if (options.optionsDialog)
        settings = OptionsDialogProposal(settings, formula, lastString);
    for (const std::string& assignment : options.assignments)
        ApplySetting(settings, assignment);
    return settings;
}

}  // namespace velmo::cli
