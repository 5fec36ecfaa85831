// The --set NAME=VALUE options of the finder's commands: a search setting or
// check mark, or one of the command's own values.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "finder/search_settings.h"

namespace velmo::cli {

// A value of the command's own that --set may name besides the search settings.
struct CommandSetting {
    std::string_view name;
    std::variant<int*, bool*> value;
};

// "NAME=VALUE": a number for a setting, 1 or 0 for a check mark; a UsageError
// for a name that is neither a search setting nor one of `own`.
void ApplySetting(SearchSettings& settings, const std::string& assignment,
                  const std::vector<CommandSetting>& own = {});

// Takes every "--set NAME=VALUE" out of args, in order.
std::vector<std::string> TakeAssignments(std::vector<std::string>& args);

}  // namespace velmo::cli
