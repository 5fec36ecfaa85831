// An input box as the engines ask for one: its question, title and the
// answer it starts with.
#pragma once

#include <string>

namespace velmo {

struct InputPrompt {
    std::string prompt;
    std::string title;
    std::string defaultAnswer;
    bool operator==(const InputPrompt&) const = default;
};

}  // namespace velmo
