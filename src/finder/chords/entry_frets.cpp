/*
 * Reads the bracketed fret list out of an entry's text, whatever stands around the brackets, and
 * gives nothing as soon as one item is unreadable.
 */
#include "finder/chords/entry_frets.h"

#include "finder/chords/fingering.h"

namespace velmo {

std::optional<std::vector<int>> EntryFretItems(std::string_view entry) {
    std::size_t open = entry.find('[');
    std::size_t close = entry.find(']', open);
    if (open == std::string_view::npos || close == std::string_view::npos)
        return std::nullopt;
    std::string_view list = entry.substr(open + 1, close - open - 1);
    std::vector<int> items;
    while (!list.empty()) {
        std::size_t blank = list.find(' ');
        // A blank at the front means an empty item, so leading and doubled blanks are skipped, not
        // refused.
        if (blank != 0) {
            std::optional<int> fret = FretItem(list.substr(0, blank), kMutedItem);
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
