/*
 * Edits a list of chord entries together with its selection flags and focus, and exchanges entries
 * with the chord catalogue and the clipboard. Commands change the list through the EntryList
 * methods, which keep flags and focus in line with the entries.
 */
#include "core/harmonic_list.h"

#include <algorithm>

#include "base/text.h"
#include "core/notes.h"

namespace velmo {

void EntryList::append(std::string entry) {
    insert(entries.size(), std::move(entry));
}

void EntryList::insert(std::size_t index, std::string entry) {
    // Callers can fill `entries` directly, so the flags are brought to the same length first;
    // otherwise the insertion point could lie past their end.
    selected.resize(entries.size());
    entries.insert(entries.begin() + index, std::move(entry));
    selected.insert(selected.begin() + index, false);
    // An entry put at or before the focus pushes it down; the index follows so that the same entry
    // keeps the focus.
    if (listIndex >= int(index))
        ++listIndex;
}

void EntryList::remove(std::size_t index) {
    selected.resize(entries.size());
    entries.erase(entries.begin() + index);
    selected.erase(selected.begin() + index);
    if (listIndex == int(index)) {
        listIndex = -1;
    } else if (listIndex > int(index)) {
        --listIndex;
    }
}

void EntryList::clear() {
    entries.clear();
    selected.clear();
    listIndex = -1;
}

bool EntryList::isSelected(std::size_t index) const {
    return index < selected.size() && selected[index];
}

void ClearList(EntryList& list) {
    list.clear();
}

void RemoveSelected(EntryList& list) {
    int k = list.listIndex;
    if (k < 0 || k >= int(list.entries.size()))
        return;
    list.remove(k);
    int count = int(list.entries.size());
    // `count` is the size after the removal. With 4 entries left, k = 1 stays 1, while k = 3
    // becomes 2. Removing the first of two entries gives -1, no focus.
    list.listIndex = (k < count - 1 && count > 0) ? k : k - 1;
    if (list.listIndex >= 0) {
        std::fill(list.selected.begin(), list.selected.end(), false);
        list.selected[list.listIndex] = true;
    }
}

void DeleteSelectedEntries(EntryList& list) {
    for (std::size_t i = 0; i < list.entries.size();) {
        if (list.isSelected(i)) {
            // The next entry slides into index i, so i must not advance here.
            list.remove(i);
        } else {
            ++i;
        }
    }
}

void RemoveDuplicates(EntryList& list) {
    for (std::size_t i = 1; i < list.entries.size();) {
        auto same = [&](const std::string& earlier) {
            return EqualsIgnoreCase(earlier, list.entries[i]);
        };
        // Only entries above i are compared, so the first of several equal entries is the one that
        // stays.
        if (std::any_of(list.entries.begin(), list.entries.begin() + i, same)) {
            list.remove(i);
        } else {
            ++i;
        }
    }
}

void SortList(EntryList& list) {
    std::vector<std::string> entries = std::move(list.entries);
    std::sort(entries.begin(), entries.end());
    // Flags and focus belong to the old positions, so sorting drops them.
    list.clear();
    for (std::string& entry : entries)
        list.append(std::move(entry));
}

void RegisterInChords(const EntryList& list, CatalogueList& chords) {
    if (!chords.hasSelection())
        chords.selected = int(chords.entries.size()) - 1;
    // The test runs against the growing catalogue, so a name that occurs twice in the list is
    // added once.
    for (const std::string& entry : list.entries) {
        std::string name = Mid(entry, 3, 15);
        bool known =
            std::any_of(chords.entries.begin(), chords.entries.end(),
                        [&](const std::string& chord) { return EntryName(chord) == name; });
        if (known)
            continue;
        // Before the last entry; into an empty catalogue as its first entry.
        int at = chords.entries.empty() ? 0 : int(chords.entries.size()) - 1;
        chords.entries.insert(chords.entries.begin() + at, Mid(entry, 3, 35));
        // Keeps the same chord selected: with 5 entries and the last selected, the new one goes in
        // at 4 and the selection moves to 5.
        if (chords.selected >= at)
            ++chords.selected;
    }
}

void TakeFromCatalogue(EntryList& list, const CatalogueList& shown, int tonic) {
    if (shown.hasSelection())
        list.append(NoteName(tonic) + shown.entries[shown.selected]);
}

std::optional<std::string> CopyToClipboard(const EntryList& list) {
    if (list.entries.empty())
        return std::nullopt;
    std::string text;
    // The last entry gets a line end too; PasteFromClipboard needs it to accept a long last line.
    for (const std::string& entry : list.entries)
        text += entry + kLineEnd;
    return text;
}

std::string PasteFromClipboard(EntryList& list, std::string_view text) {
    if (text.size() < 10)
        return {};
    list.clear();
    // A rest of 5 characters or fewer is dropped unread. Blank lines before that become empty
    // entries.
    while (text.size() > 5) {
        std::size_t end = text.find_first_of("\r\n");
        if (end == std::string_view::npos)
            return "Non ho trovato dati coerenti!";
        list.append(std::string(text.substr(0, end)));
        bool crLf = text.compare(end, 2, "\r\n") == 0;
        text.remove_prefix(end + (crLf ? 2 : 1));
    }
    return {};
}

}  // namespace velmo
