// The harmonic list: the results list kept by the user as a list of chords,
// and the commands of its pop-up menu.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue.h"

namespace velmo {

// A list box's items with their multiple selection and its focus index.
struct EntryList {
    std::vector<std::string> entries;
    std::vector<bool> selected;  // one flag per entry
    int listIndex = -1;          // the focus entry, -1 for none

    void append(std::string entry);
    void insert(std::size_t index, std::string entry);
    void remove(std::size_t index);
    void clear();
    bool isSelected(std::size_t index) const;
};

void ClearList(EntryList& list);

// Removes the focus entry; the focus moves to the entry before it, or stays
// on its index when that is not the new last entry.
void RemoveSelected(EntryList& list);

// Removes every selected entry (the Delete key).
void DeleteSelectedEntries(EntryList& list);

// Removes every entry whose whole text equals, ignoring letter case, the text
// of an entry above it. An entry that merely begins with another's text stays.
void RemoveDuplicates(EntryList& list);

// Sorts the entries by their text, from the smallest up.
void SortList(EntryList& list);

// Adds to the chord catalogue, just before its last entry, the name and
// formula of every entry whose name the catalogue does not hold yet. Without
// a selected chord the last one becomes selected first.
void RegisterInChords(const EntryList& list, CatalogueList& chords);

// Appends the selected entry of the catalogue list shown, on the tonic.
void TakeFromCatalogue(EntryList& list, const CatalogueList& shown, int tonic);

// The clipboard text of the list: every entry with CR LF; none for an empty list.
std::optional<std::string> CopyToClipboard(const EntryList& list);

// Replaces the list by the lines of clipboard text (CR LF, CR or LF ends).
// Text shorter than 10 characters is ignored. A last line longer than 5
// characters without a line end gives the returned message, after the lines
// before it were added; otherwise the result is empty.
std::string PasteFromClipboard(EntryList& list, std::string_view text);

}  // namespace velmo
