// The messages an operation has for the user, each text once and in the
// order they arose, so that a damaged file brings up each message one time.
#pragma once

#include <string>
#include <vector>

namespace velmo {

inline constexpr const char* kMessageCannotRead = "Impossibile leggere il file!";

struct MessageList {
    std::vector<std::string> texts;

    void add(const std::string& text);
    bool empty() const { return texts.empty(); }
};

}  // namespace velmo
