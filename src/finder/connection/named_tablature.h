// Tablature written chord by chord under the chords' names: one line per
// string, string 0 first, and a name line below. Each chord adds a column as
// wide as its name needs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmo {

struct NamedTablature {
    std::vector<std::string> strings;  // one line per string, string 0 first
    std::string names;
};

// The column of one position: `name` (an entry's first 15 characters) without
// trailing blanks, h = half its length rounded to even; each string gets h "-",
// its cell ("--" muted, the two digits of a fret from 10, "-" and the digit
// below), h "-"; the name line gets the name padded or cut to 2h + 2.
// `frets` holds one value per string, index 0 the highest, 100 and more muted.
NamedTablature WithColumn(const NamedTablature& tablature, std::string_view name,
                          const std::vector<int>& frets);

// Every string line and then the name line, each followed by CR LF.
std::string NamedTablatureText(const NamedTablature& tablature);

}  // namespace velmo
