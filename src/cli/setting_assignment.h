// The --set NAME=VALUE arguments of the search commands: a number for a
// setting, 1 or 0 for a check mark, a text for a string setting.
#pragma once

#include <string>
#include <type_traits>

#include "base/text.h"
#include "cli/command_table.h"

namespace velmo::cli {

struct Assignment {
    std::string name;  // Latin-1
    std::string value;
};

inline Assignment SplitAssignment(const std::string& argument) {
    if (argument.size() > kMaxArgumentLength)
        throw UsageError("--set is longer than " + std::to_string(kMaxArgumentLength) + " bytes");
    std::string text = Utf8ToLatin1(argument);
    std::size_t equals = text.find('=');
    if (equals == std::string::npos)
        throw UsageError("--set needs NAME=VALUE: " + Quoted(argument));
    return {text.substr(0, equals), text.substr(equals + 1)};
}

// A number must lie within [min, max].
template <class Value>
void AssignValue(Value& target, const Assignment& assignment, long min, long max) {
    const std::string& value = assignment.value;
    if constexpr (std::is_same_v<Value, bool>) {
        if (value != "0" && value != "1") {
            throw UsageError("check mark " + Latin1ToUtf8(assignment.name) + " takes 1 or 0");
        }
        target = value == "1";
    } else if constexpr (std::is_same_v<Value, int>) {
        target = int(ParseNumber(value, Latin1ToUtf8(assignment.name), min, max));
    } else {
        target = value;
    }
}

}  // namespace velmo::cli
