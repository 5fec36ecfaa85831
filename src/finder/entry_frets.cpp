/*
 * Reads the fret list between the square brackets of an entry into integers. The text is cut at
 * blanks and each piece goes through the item parser; a single bad piece rejects the whole entry,
 * so a caller gets a complete list or nothing.
 */
#include "finder/entry_frets.h"

namespace velmo {

namespace {

std::optional<int> FretItem(std::string_view item) {
    if (item == "X" || item == "x")
        return kMutedItem;
    // Two digits at most keep a fret within 0 to 99.
    if (item.empty() || item.size() > 2)
        return std::nullopt;
    int fret = 0;
    for (char c : item) {
        if (c < '0' || c > '9')
            return std::nullopt;
        fret = fret * 10 + (c - '0');
    }
    return fret;
}

}  // namespace

std::optional<std::vector<int>> EntryFretItems(std::string_view entry) {
    std::size_t open = entry.find('[');
    std::size_t close = entry.find(']', open);
    if (open == std::string_view::npos || close == std::string_view::npos)
        return std::nullopt;
    std::string_view list = entry.substr(open + 1, close - open - 1);
    std::vector<int> items;
    while (!list.empty()) {
        std::size_t blank = list.find(' ');
        // A blank at the front means a leading or doubled blank, which is dropped without making
        // an item.
        if (blank != 0) {
            std::optional<int> fret = FretItem(list.substr(0, blank));
            if (!fret)
                return std::nullopt;
            items.push_back(*fret);
        }
        list.remove_prefix(blank == std::string_view::npos ? list.size() : blank + 1);
    }
    if (items.empty())
        return std::nullopt;
    return items;
}

}  // namespace velmo
