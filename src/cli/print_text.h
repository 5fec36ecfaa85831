// Printing a system text of CR LF lines to the terminal.
#pragma once

#include <iosfwd>
#include <string>

namespace velmo::cli {

// Each CR LF line of a Latin-1 text as a UTF-8 line; a last line without its
// line end is printed too.
void PrintText(std::ostream& out, const std::string& text);

}  // namespace velmo::cli
