/*
 * Builds tablature by value: WithColumn copies what it is given and appends one chord's column to
 * the string lines and the name line, and NamedTablatureText joins them into text.
 */
#include "finder/connection/named_tablature.h"

#include <cmath>

#include "base/text.h"

namespace velmo {

namespace {

std::string TabCell(int value) {
    if (value >= 100)
        return "--";
    return (value < 10 ? "-" : "") + std::to_string(value);
}

}  // namespace

NamedTablature WithColumn(const NamedTablature& tablature, std::string_view name,
                          const std::vector<int>& frets) {
    NamedTablature next = tablature;
    next.strings.resize(frets.size());
    std::string trimmed = TrimRight(Mid(name, 1, 15));
    // Half the length, halves to the even neighbour (the default rounding).
    std::size_t h = std::size_t(std::lrint(double(trimmed.size()) / 2));
    std::string dashes(h, '-');
    for (std::size_t s = 0; s < frets.size(); ++s)
        next.strings[s] += dashes + TabCell(frets[s]) + dashes;
    // A 5-character name gives h = 2 and a width of 2 + 2 + 2 = 6, the same as each string's new
    // piece, so later names stay above nothing but their own columns' width.
    next.names += PadRight(trimmed, 2 * h + 2);
    return next;
}

std::string NamedTablatureText(const NamedTablature& tablature) {
    std::string text;
    for (const std::string& line : tablature.strings)
        text += line + kLineEnd;
    return text + tablature.names + kLineEnd;
}

}  // namespace velmo
