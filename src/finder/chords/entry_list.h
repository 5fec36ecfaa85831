// The finder's two result lists (the temporary archive and the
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

// The same prefix search over a list that mostly grows, in logarithmic time:
// the chord search lists thousands of entries and tests each one found. The
// index follows the list as entries are added through it; a list that was
// emptied, shortened or added to elsewhere is indexed anew when followed.
class EntryPrefixIndex {
public:
    // Brings the index up to `list`, indexing only the entries added since.
    void follow(const PositionList& list);
    // Forgets every entry: the next follow indexes the whole list.
    void reset();
    // Appends `entry` to `list` unless an entry of the list begins with it.
    // With `remember` false the entry is not indexed (nor when the list is
    // next followed): a search that never finds one entry twice leaves out
    // what it added itself, so that only the entries listed before it are kept twice.
    bool addUnlessListed(PositionList& list, std::string entry, bool remember = true);

private:
    bool follows(const PositionList& list) const;

    std::set<std::string> lowered_;
    std::size_t followed_ = 0;  // the entries of the list indexed, from its start
    std::string last_;          // the last of them
    bool stale_ = false;        // the list changed elsewhere since it was followed
};

}  // namespace velmo
