/*
 * Ties setting names to member pointers of SearchSettings, so that text can select a field. The
 * pointers are bound to no object: a caller applies the one it finds to its own settings. Lookup
 * is a linear scan of one shared table.
 */
#include "finder/chords/search_setting_names.h"

namespace velmo {

const std::vector<NamedSetting>& NamedSearchSettings() {
    using S = SearchSettings;
    // Built on the first call and constant afterwards, so pointers to its rows stay valid until
    // the program ends. A new field of SearchSettings can be found by name only once it has a row
    // here.
    static const std::vector<NamedSetting> table{
        {"NotesPerString", &S::NotesPerString},
        {"FretSpan", &S::FretSpan},
        {"ExtraSpan", &S::ExtraSpan},
        {"MaxFingers", &S::MaxFingers},
        {"MinPressedStrings", &S::MinPressedStrings},
        {"MaxPressedStrings", &S::MaxPressedStrings},
        {"MinConsecutiveStrings", &S::MinConsecutiveStrings},
        {"MinVoicingTones", &S::MinVoicingTones},
        {"MaxVoicingTones", &S::MaxVoicingTones},
        {"StringFilter", &S::StringFilter},
        {"VoicingMask", &S::VoicingMask},
        {"Basso", &S::Basso},
        {"DifficoltaMassima", &S::DifficoltaMassima},
        {"estratti", &S::estratti},
        {"Spezzati", &S::Spezzati},
        {"PlettrabiliFunky", &S::PlettrabiliFunky},
        {"Apert", &S::Apert},
        {"Rivolti", &S::Rivolti},
        {"Pizzicati", &S::Pizzicati},
        {"DropDue", &S::DropDue},
        {"MascheraAttiva", &S::MascheraAttiva},
        {"ToniPerVoicing", &S::ToniPerVoicing},
        {"EscludiAutomaticamenteLaV", &S::EscludiAutomaticamenteLaV},
        {"InTutteLeTonalit\xE0", &S::InTutteLeTonalita},
        {"PulisciListaAccordi", &S::PulisciListaAccordi},
        {"ImportaAccordi", &S::ImportaAccordi},
        {"LIL", &S::LIL},
        {"ControllaDita", &S::ControllaDita},
        {"FiltraCorde", &S::FiltraCorde},
        {"NumMinCorde", &S::NumMinCorde},
        {"NumMaxCordeDaPremere", &S::NumMaxCordeDaPremere},
        {"NumMacCorPremCons", &S::NumMacCorPremCons},
        {"PosizioniDellaMano", &S::PosizioniDellaMano},
        {"OrdinePerGiocabilita", &S::OrdinePerGiocabilita},
        {"pallini", &S::pallini},
        {"DisegnaDiteggiatura", &S::DisegnaDiteggiatura},
    };
    return table;
}

const NamedSetting* FindSearchSetting(std::string_view name) {
    // The table holds the accented letter as the single byte E0, so the plain spelling is mapped
    // to it before the scan.
    if (name == "InTutteLeTonalita")
        name = "InTutteLeTonalit\xE0";
    // Iterates by reference, because the address returned must be that of the table's row and not
    // of a copy. The comparison is case-sensitive: "Pallini" finds nothing.
    for (const NamedSetting& setting : NamedSearchSettings()) {
        if (setting.name == name)
            return &setting;
    }
    return nullptr;
}

}  // namespace velmo
