// The finder's two result lists (List1, the temporary archive, and List2, the
// archive) hold entries as the list boxes show them.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

using PositionList = std::vector<std::string>;

// The list box's own prefix search: whether an entry begins with `text`,
// letter case ignored. Both lists use it to keep an entry from being added twice.
bool HoldsEntryStartingWith(const PositionList& list, std::string_view text);

// The same prefix search over a list that only grows, in logarithmic time:
// the chord search lists thousands of entries and tests each one found.
class EntryPrefixIndex {
public:
    void rebuild(const PositionList& list);
    void add(std::string_view entry);
    bool holdsEntryStartingWith(std::string_view text) const;

private:
    std::set<std::string> lowered_;
};

}  // namespace velmo
