/*
 * Packs a name and a formula into one fixed-width string, takes them apart again, and fills and
 * edits lists of such strings. LoadCatalogue runs the given reader once per section, so a caller
 * can swap in another way of reading. The three edits work on the selected index and return false,
 * with the list untouched, when it is out of range.
 */
#include "core/catalogue.h"

#include "base/text.h"

namespace velmo {

std::string CatalogueEntry(std::string_view name, std::string_view formula) {
    return PadRight(name, kEntryNameWidth) + std::string(formula);
}

std::string EntryName(std::string_view entry) {
    return Mid(entry, 1, kEntryNameWidth);
}

std::string EntryFormula(std::string_view entry) {
    return Mid(entry, kEntryNameWidth + 1);
}

std::vector<std::string> ReadCatalogueSection(SettingsFile& settings, std::string_view section) {
    std::vector<std::string> entries;
    // Keys must run without a gap: with 0, 1 and 3 present, the entry under 3 is not reached. A
    // value of blanks alone also ends the list.
    for (int key = 0;; ++key) {
        std::string entry = TrimRight(settings.read(section, std::to_string(key)));
        if (entry.empty())
            return entries;
        entries.push_back(std::move(entry));
    }
}

Catalogue LoadCatalogue(SettingsFile& settings, CatalogueSectionReader read) {
    Catalogue catalogue;
    catalogue.chords = read(settings, kChordsSection);
    catalogue.scales = read(settings, kScalesSection);
    catalogue.tunings = read(settings, kTuningsSection);
    return catalogue;
}

bool AddEntry(CatalogueList& list, std::string_view name, std::string_view formula) {
    if (!list.hasSelection() || name.empty() || formula.empty())
        return false;
    list.entries.insert(list.entries.begin() + list.selected, CatalogueEntry(name, formula));
    ++list.selected;
    return true;
}

bool ModifyEntry(CatalogueList& list, std::string_view name, std::string_view formula) {
    if (!list.hasSelection())
        return false;
    // Unlike AddEntry, this accepts an empty name or formula.
    list.entries[list.selected] = CatalogueEntry(name, PadRight(formula, kEntryNameWidth));
    return true;
}

bool RemoveEntry(CatalogueList& list) {
    if (!list.hasSelection())
        return false;
    list.entries.erase(list.entries.begin() + list.selected);
    // The old index would now denote the following entry, or lie past the end.
    list.selected = -1;
    return true;
}

}  // namespace velmo
