/*
 * Overwrites a fixed group of search settings when the preset name matches exactly; fields not
 * assigned here, such as StringFilter, keep the caller's values.
 */
#include "finder/chords/search_presets.h"

namespace velmo {

void ApplyGuitaristPreset(SearchSettings& settings) {
    settings.NotesPerString = 1;
    settings.PosizioniDellaMano = true;
    settings.OrdinePerGiocabilita = true;
    settings.Rivolti = true;
    settings.Basso = -1;
    // FretSpan is one less than the frets covered, so 3 allows four.
    settings.FretSpan = 3;
    settings.NumMinCorde = true;
    settings.MinPressedStrings = 3;
    settings.NumMaxCordeDaPremere = false;
    settings.NumMacCorPremCons = false;
    settings.Spezzati = true;
    settings.PlettrabiliFunky = false;
    settings.Pizzicati = false;
    settings.DropDue = false;
    settings.FiltraCorde = false;
    settings.ControllaDita = true;
    settings.MaxFingers = 4;
    // Read from a fresh SearchSettings, so the preset follows the default if that changes.
    settings.DifficoltaMassima = SearchSettings{}.DifficoltaMassima;
}

bool ApplySearchPreset(std::string_view name, SearchSettings& settings) {
    if (name != kGuitaristPreset)
        return false;
    ApplyGuitaristPreset(settings);
    return true;
}

std::string SearchPresetNames() {
    return std::string(kGuitaristPreset);
}

}  // namespace velmo
