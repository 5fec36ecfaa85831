#include "cli/setting_assignment.h"

#include "base/text.h"
#include "cli/command_table.h"
#include "finder/search_setting_names.h"

namespace velmo::cli {

namespace {

void Assign(bool& mark, const std::string& name, const std::string& value) {
    if (value != "0" && value != "1")
        throw UsageError("check mark " + Latin1ToUtf8(name) + " takes 1 or 0");
    mark = value == "1";
}

void Assign(int& number, const std::string& name, const std::string& value) {
    number = int(ParseNumber(value, Latin1ToUtf8(name)));
}

void Assign(std::string& text, const std::string&, const std::string& value) {
    text = value;
}

}  // namespace

void ApplySetting(SearchSettings& settings, const std::string& assignment,
                  const std::vector<CommandSetting>& own) {
    std::string text = Utf8ToLatin1(assignment);
    std::size_t equals = text.find('=');
    if (equals == std::string::npos)
        throw UsageError("--set needs NAME=VALUE: '" + assignment + "'");
    std::string name = text.substr(0, equals);
    std::string value = text.substr(equals + 1);
    for (const CommandSetting& setting : own) {
        if (setting.name == name) {
            std::visit([&](auto* target) { Assign(*target, name, value); }, setting.value);
            return;
        }
    }
    const NamedSetting* found = FindSearchSetting(name);
    if (found == nullptr) {
        throw UsageError("no search setting or check mark named '" + Latin1ToUtf8(name) + "'");
    }
    std::visit([&](auto member) { Assign(settings.*member, name, value); }, found->member);
}

std::vector<std::string> TakeAssignments(std::vector<std::string>& args) {
    std::vector<std::string> assignments;
    for (std::string assignment; TakeOption(args, "--set", assignment);)
        assignments.push_back(assignment);
    return assignments;
}

}  // namespace velmo::cli
