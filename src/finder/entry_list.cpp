#include "finder/entry_list.h"

#include <algorithm>

#include "core/text.h"

namespace velmo {

bool HoldsEntryStartingWith(const EntryList& list, std::string_view text) {
    return std::any_of(list.begin(), list.end(), [&](const std::string& entry) {
        return entry.size() >= text.size() &&
               EqualsIgnoreCase(std::string_view(entry).substr(0, text.size()), text);
    });
}

}  // namespace velmo
