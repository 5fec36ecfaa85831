// The search options that the commands running the chord search share:
// --options-dialog, --preset NAME, --order playability|search and
// --set NAME=VALUE.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "finder/chords/search_settings.h"

namespace velmo::cli {

// A value of a command's own that --set may name besides the search settings.
struct CommandSetting {
    std::string_view name;
    std::variant<int*, bool*> value;
};

// Taken from the command line only; nothing here is read from or written
// to the settings file.
struct SearchOptions {
    bool optionsDialog = false;            // --options-dialog: the dialog's proposal, asked for
    bool finderDefaults = false;           // --finder-defaults: the finder's settings at load
    std::string preset;                    // a preset's name, applied next; empty for none
    std::string order;                     // "playability" or "search"; empty keeps the settings'
    std::vector<std::string> assignments;  // NAME=VALUE, applied in order
};

// Takes the options out of args; an unknown preset or order is a UsageError.
SearchOptions TakeSearchOptions(std::vector<std::string>& args);

// "NAME=VALUE": a number for a setting, 1 or 0 for a check mark; a UsageError
// for a name that is neither a search setting nor one of `own`.
void ApplySetting(SearchSettings& settings, const std::string& assignment,
                  const std::vector<CommandSetting>& own = {});

// The settings a search runs with: the chord-options dialog's proposal for
// the formula, as the window's first search has them, unless the finder's
// settings at load (--finder-defaults) or a preset are asked for; then the
// assignments. A bad assignment is a UsageError.
SearchSettings SearchSettingsFor(const SearchOptions& options, std::string_view formula,
                                 int lastString, const std::vector<CommandSetting>& own = {});

}  // namespace velmo::cli
