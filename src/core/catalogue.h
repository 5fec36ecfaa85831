// The catalogue of scales, chords and tunings: read from the settings file at
// start, edited in memory by the catalogue lists, never written back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/settings_file.h"

namespace velmo {

inline constexpr const char* kChordsSection = "Chords";
inline constexpr const char* kScalesSection = "Scales";
inline constexpr const char* kTuningsSection = "Tunings";

// A scale or chord entry holds the name in its first 15 characters, padded
// with blanks, and the formula (an IntervalString) from character 16 on.
inline constexpr std::size_t kEntryNameWidth = 15;

std::string CatalogueEntry(std::string_view name, std::string_view formula);
std::string EntryName(std::string_view entry);     // characters 1..15
std::string EntryFormula(std::string_view entry);  // characters 16 on

struct Catalogue {
    std::vector<std::string> chords;
    std::vector<std::string> scales;
    std::vector<std::string> tunings;  // tuning entries: name, TAB, tuning text
};

// The entries under the keys "0", "1", ... of a section, up to the first key
// that is missing or empty.
std::vector<std::string> ReadCatalogueSection(SettingsFile& settings, std::string_view section);
// The three sections, each read by `read`.
using CatalogueSectionReader = std::vector<std::string> (*)(SettingsFile&, std::string_view);
Catalogue LoadCatalogue(SettingsFile& settings, CatalogueSectionReader read = ReadCatalogueSection);

// A catalogue list as a window shows it: its entries and the selected index
// (-1 when nothing is selected).
struct CatalogueList {
    std::vector<std::string> entries;
    int selected = -1;

    bool hasSelection() const { return selected >= 0 && selected < int(entries.size()); }
};

// Each returns whether the list changed. AddEntry and ModifyEntry need a
// selected entry; AddEntry also a name and a formula.
// Inserts name and formula (as typed) at the selected index; the selection
// stays on the entry that was selected, which moves down by one.
bool AddEntry(CatalogueList& list, std::string_view name, std::string_view formula);
// Replaces the selected entry; its formula part is padded or cut to 15 characters.
bool ModifyEntry(CatalogueList& list, std::string_view name, std::string_view formula);
// Removes the selected entry; nothing is selected afterwards.
bool RemoveEntry(CatalogueList& list);

}  // namespace velmo
