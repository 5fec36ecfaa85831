/*
 * Tests whether a stored entry begins with a given text, ignoring case, either by scanning the
 * list or through a sorted set of lowered copies. The set answers only for what rebuild and add
 * have put in it, so it must be fed alongside its list.
 */
#include "finder/entry_list.h"

#include <algorithm>

#include "base/text.h"

namespace velmo {

bool HoldsEntryStartingWith(const PositionList& list, std::string_view text) {
    return std::any_of(list.begin(), list.end(), [&](const std::string& entry) {
        return entry.size() >= text.size() &&
               EqualsIgnoreCase(std::string_view(entry).substr(0, text.size()), text);
    });
}

void EntryPrefixIndex::rebuild(const PositionList& list) {
    lowered_.clear();
    for (const std::string& entry : list)
        add(entry);
}

void EntryPrefixIndex::add(std::string_view entry) {
    lowered_.insert(ToLowerAscii(entry));
}

bool EntryPrefixIndex::holdsEntryStartingWith(std::string_view text) const {
    std::string lowered = ToLowerAscii(text);
    // Strings that begin with the text sort at or directly after it, so the first one found
    // settles the answer.
    auto at = lowered_.lower_bound(lowered);
    return at != lowered_.end() && at->compare(0, lowered.size(), lowered) == 0;
}

}  // namespace velmo
