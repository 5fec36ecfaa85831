// The finder's two result lists (List1, the temporary archive, and List2, the
// archive) hold entries as the list boxes show them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmo {

using EntryList = std::vector<std::string>;

// The list box's own prefix search: whether an entry begins with `text`,
// letter case ignored. Both lists use it to keep an entry from being added twice.
bool HoldsEntryStartingWith(const EntryList& list, std::string_view text);

}  // namespace velmo
