// The search options that the commands running the chord search share:
// --options-dialog and --set NAME=VALUE.
#pragma once

#include <string>
#include <vector>

#include "finder/search_settings.h"

namespace velmo::cli {

struct SearchOptions {
    bool optionsDialog = false;            // start from the chord-options dialog's proposal
    std::vector<std::string> assignments;  // NAME=VALUE, applied in order
};

// Takes the options out of args.
SearchOptions TakeSearchOptions(std::vector<std::string>& args);

// The settings a search runs with: the finder's at load, or the dialog's
// proposal for the formula, then the assignments. A bad assignment is a
// UsageError.
SearchSettings SearchSettingsFor(const SearchOptions& options, const std::string& formula,
                                 int lastString);

}  // namespace velmo::cli
