/*
 * Swaps the stored names of catalogue entries for those of the active language while leaving
 * formulas and tuning texts as they are. ShownCatalogueSection has the signature of a section
 * reader, so LoadCatalogue can run it in place of the plain one. Names are looked up with the
 * stored name as the key, and without an active language or a translation the stored name stays.
 */
#include "core/catalogue_names.h"

#include <algorithm>

#include "base/text.h"
#include "base/translation.h"
#include "core/mode_name.h"
#include "core/tuning.h"

namespace velmo {

namespace {

std::string TuningName(std::string_view entry) {
    // Without a TAB, find gives npos and the minimum turns that into the entry's length, so the
    // whole entry is the name.
    return std::string(entry.substr(0, std::min(entry.find(kTab), entry.size())));
}

std::string WithShownName(std::string_view catalogueSection, const std::string& entry,
                          const std::string& shown) {
    if (catalogueSection == kTuningsSection)
        return TuningEntry(shown, TuningTextOfEntry(entry));
    // A translation longer than the name field is cut, so that the formula still begins at
    // character 16.
    return CatalogueEntry(Mid(shown, 1, kEntryNameWidth), EntryFormula(entry));
}

}  // namespace

std::string ShownNamesSection(std::string_view catalogueSection, std::string_view language) {
    return std::string(catalogueSection) + "." + std::string(language);
}

std::vector<std::string> ShownCatalogueSection(SettingsFile& settings,
                                               std::string_view catalogueSection) {
    std::vector<std::string> entries = ReadCatalogueSection(settings, catalogueSection);
    std::string language = ActiveLanguageName(settings);
    if (language.empty())
        return entries;
    std::string names = ShownNamesSection(catalogueSection, language);
    for (std::string& entry : entries) {
        // The key is the bare name: the blanks that fill the name field must go before the lookup.
        std::string stored =
            catalogueSection == kTuningsSection ? TuningName(entry) : TrimRight(EntryName(entry));
        std::string shown = stored.empty() ? std::string() : settings.read(names, stored);
        if (!shown.empty())
            entry = WithShownName(catalogueSection, entry, shown);
    }
    return entries;
}

Catalogue LoadShownCatalogue(SettingsFile& settings) {
    return LoadCatalogue(settings, ShownCatalogueSection);
}

// Finds the reference mode that begins the name and replaces just that part: "Ionico 4# " with
// Ionico=Ionian becomes "Ionian 4# ".
std::string ShownModeName(SettingsFile& settings, const std::string& modeName) {
    std::string_view reference;
    for (const ReferenceMode& mode : kReferenceModes) {
        // The rest is cut out before the prefix is tested, so the position is capped: substr
        // throws when it starts past the end of a shorter name.
        std::string_view rest =
            std::string_view(modeName).substr(std::min(mode.name.size(), modeName.size()));
        bool named = modeName.starts_with(mode.name) && (rest.empty() || rest.front() == ' ');
        // Where one reference name begins another, the longer match wins whatever the order of the
        // table.
        if (named && mode.name.size() > reference.size())
            reference = mode.name;
    }
    std::string language = ActiveLanguageName(settings);
    if (reference.empty() || language.empty())
        return modeName;
    std::string shown =
        settings.read(ShownNamesSection(kScalesSection, language), std::string(reference));
    return shown.empty() ? modeName : shown + modeName.substr(reference.size());
}

// Takes two passes, as the column width depends on the longest name: if that has 8 characters, the
// tuning texts start at column 11. An entry without a TAB gives its padded name alone.
std::vector<std::string> TuningColumns(const std::vector<std::string>& entries) {
    std::size_t widest = 0;
    for (const std::string& entry : entries)
        widest = std::max(widest, TuningName(entry).size());
    std::vector<std::string> lines;
    lines.reserve(entries.size());
    for (const std::string& entry : entries) {
        bool hasText = entry.find(kTab) != std::string::npos;
        lines.push_back(PadRight(TuningName(entry), widest + 2) +
                        (hasText ? TuningTextOfEntry(entry) : std::string()));
    }
    return lines;
}

}  // namespace velmo
