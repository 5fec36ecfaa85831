/*
 * Keeps entries from being listed twice, comparing by prefix without letter case. The index holds
 * lower-cased copies in a sorted set and remembers how far into the list it has read; following
 * resumes there, or starts over when that mark no longer fits.
 */
#include "finder/chords/entry_list.h"

#include <algorithm>

#include "base/text.h"

namespace velmo {

bool HoldsEntryStartingWith(const PositionList& list, std::string_view text) {
    return std::any_of(list.begin(), list.end(), [&](const std::string& entry) {
        return entry.size() >= text.size() &&
               EqualsIgnoreCase(std::string_view(entry).substr(0, text.size()), text);
    });
}

bool EntryPrefixIndex::follows(const PositionList& list) const {
    return !stale_ && list.size() >= followed_ && (followed_ == 0 || list[followed_ - 1] == last_);
}

void EntryPrefixIndex::follow(const PositionList& list) {
    if (!follows(list))
        reset();
    for (std::size_t i = followed_; i < list.size(); ++i)
        lowered_.insert(ToLowerAscii(list[i]));
    followed_ = list.size();
    if (!list.empty())
        last_ = list.back();
}

void EntryPrefixIndex::reset() {
    lowered_.clear();
    followed_ = 0;
    stale_ = false;
}

bool EntryPrefixIndex::addUnlessListed(PositionList& list, std::string entry, bool remember) {
    if (!lowered_.empty() || remember) {
        std::string lowered = ToLowerAscii(entry);
        // Strings beginning with the new entry sort directly from its own place on, so this one
        // neighbour decides: "c [3" is refused when "c [3 2]" is held.
        auto at = lowered_.lower_bound(lowered);
        if (at != lowered_.end() && at->compare(0, lowered.size(), lowered) == 0)
            return false;
        if (remember)
            lowered_.insert(at, std::move(lowered));
    }
    // An entry changed in place meanwhile is seen when the list is next followed.
    bool followed = !stale_ && list.size() == followed_;
    list.push_back(std::move(entry));
    if (followed) {
        // The mark moves past an entry that was not remembered too, so a later follow does not
        // index it.
        followed_ = list.size();
        last_ = list.back();
    } else {
        stale_ = true;
    }
    return true;
}

}  // namespace velmo
