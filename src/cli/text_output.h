// Prints a system text of CR LF lines (a text box's contents) line by line.
#pragma once

#include <ostream>
#include <string>

#include "base/text.h"
#include "cli/command_table.h"

namespace velmo::cli {

inline void PrintText(std::ostream& out, const std::string& text) {
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(kLineEnd, start)) != std::string::npos;
         start = end + 2) {
        PrintLine(out, text.substr(start, end - start));
    }
    if (start < text.size())
        PrintLine(out, text.substr(start));
}

}  // namespace velmo::cli
