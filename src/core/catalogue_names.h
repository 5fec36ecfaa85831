// The catalogue as the interface shows it. The settings file keeps every
// entry under its stored (Italian) name; a section per catalogue and language
// gives the name shown in that language for a stored name, e.g.
// [Scales.English] Ionico=Ionian. A name the section lacks is shown as stored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue.h"

namespace velmo {

// The section of a catalogue's names in a language: "Scales.English".
std::string ShownNamesSection(std::string_view catalogueSection, std::string_view language);

// The entries of a catalogue section with the names of the active language
// (a tuning entry keeps its tuning text, a scale or chord entry its formula
// and its 15-character name field).
std::vector<std::string> ShownCatalogueSection(SettingsFile& settings,
                                               std::string_view catalogueSection);
Catalogue LoadShownCatalogue(SettingsFile& settings);

// A mode's name as ModeName gives it (a reference mode's stored name, then
// the degrees that differ, "Ionico 4# ") with the reference mode's name in the
// active language, as the scales list shows it ("Ionian 4# ").
std::string ShownModeName(SettingsFile& settings, const std::string& modeName);

// Tuning entries in two columns for a fixed-width list: each name padded to
// the longest one, two blanks, then its tuning text.
std::vector<std::string> TuningColumns(const std::vector<std::string>& entries);

}  // namespace velmo
