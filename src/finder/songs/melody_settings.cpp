/*
 * Reads and writes the melody settings through one table that pairs each setting's name with a
 * pointer to its member and its allowed range. Typed text goes through RealValue to
 * StoreMelodyNumber, which checks the range and converts to the member's type; MelodyValueText
 * goes the other way. The menu items reach the same table by name through kItems, so their
 * questions obey the same ranges as callers that look a setting up by name.
 */
#include "finder/songs/melody_settings.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"

namespace velmo {

namespace {

struct ItemInfo {
    MelodyItem item;
    std::string_view setting;
    const char* prompt;
};

// Each item needs a row here, and each name a row in NamedMelodySettings, because both lookups are
// dereferenced without a test for a miss. The order of the rows is free.
constexpr ItemInfo kItems[] = {
    {MelodyItem::DifficoltaMassimaMus, "MaxDifficulty", "Difficolt\xE0 massima"},
    {MelodyItem::FattoreDifficoltaSpostamentiOriz, "HorizontalFactor",
     "Fattore di difficolt\xE0 sugli spostamenti orizzontali"},
    {MelodyItem::FattoreDifficoltaSpostamentiVert, "VerticalFactor",
     "Fattore di difficolt\xE0 sugli spostamenti verticali"},
    {MelodyItem::FattDiffVertUnaCorda, "OneStringFactor",
     "Fattore di difficolt\xE0 sugli spostamenti verticali"},
    {MelodyItem::PosizioneCapotastoMus, "CapoFret", "Posizione del capotasto"},
    {MelodyItem::TastiPerPosizioneMus, "PositionFrets", "Numero tasti per posizione"},
    {MelodyItem::TastiPerAccordo, "GroupFretSpan", "Numero tasti per accordo"},
    {MelodyItem::TrasposizioneMus, "MelodyTransposition", "Traspongo di quanti semitoni"},
    {MelodyItem::NumNotaInizioMus, "FirstNote", "Numero della nota iniziale"},
    {MelodyItem::NumeroNoteEsaminateMus, "NotesExamined", "Numero note esaminate dal file .Mus"},
};

const ItemInfo& InfoOf(MelodyItem item) {
    return *std::find_if(std::begin(kItems), std::end(kItems),
                         [item](const ItemInfo& info) { return info.item == item; });
}

int WholeValue(double value) {
    if (std::isnan(value))
        return 0;
    // Drops the fraction towards zero, so -2.7 gives -2. The clamp comes before the cast because
    // converting a double beyond the int range is undefined.
    return int(std::clamp(std::trunc(value), double(INT_MIN), double(INT_MAX)));
}

}  // namespace

const std::vector<NamedMelodySetting>& NamedMelodySettings() {
    using S = MelodySettings;
    // Built once, at the first call, and kept, so the pointers FindMelodySetting returns stay
    // valid.
    static const std::vector<NamedMelodySetting> table{
        {"MaxDifficulty", &S::MaxDifficulty, 0, 100},
        {"HorizontalFactor", &S::HorizontalFactor, 0, 100},
        {"VerticalFactor", &S::VerticalFactor, 0, 100},
        {"OneStringFactor", &S::OneStringFactor, 0, 100},
        {"CapoFret", &S::CapoFret, 0, 22},
        {"PositionFrets", &S::PositionFrets, 1, 12},
        {"GroupFretSpan", &S::GroupFretSpan, 0, 12},
        {"MelodyTransposition", &S::MelodyTransposition, -48, 48},
        {"FirstNote", &S::FirstNote, 0, 100000},
        {"NotesExamined", &S::NotesExamined, 0, 100000},
        {"GroupSize", &S::GroupSize, 1, 16},
        {"Aperte", &S::Aperte},
        {"ComeArpeggio", &S::ComeArpeggio},
        {"ComeTapping", &S::ComeTapping},
        {"SalvaSuFileMus", &S::SalvaSuFileMus},
    };
    return table;
}

const NamedMelodySetting* FindMelodySetting(std::string_view name) {
    for (const NamedMelodySetting& setting : NamedMelodySettings()) {
        if (setting.name == name)
            return &setting;
    }
    return nullptr;
}

bool StoreMelodyNumber(MelodySettings& settings, const NamedMelodySetting& setting, double value) {
    // The bounds are inclusive and meet the value before its fraction is dropped: for
    // PositionFrets (1 to 12), 12 is stored but 12.5 is refused, not cut to 12.
    if (value < setting.minimum || value > setting.maximum)
        return false;
    std::visit(
        [&](auto member) {
            using Value = std::remove_cvref_t<decltype(settings.*member)>;
            if constexpr (std::is_same_v<Value, bool>) {
                settings.*member = value != 0;
            } else if constexpr (std::is_same_v<Value, int>) {
                settings.*member = WholeValue(value);
            } else {
                settings.*member = value;
            }
        },
        setting.member);
    return true;
}

bool StoreMelodyValue(MelodySettings& settings, const NamedMelodySetting& setting,
                      std::string_view text) {
    return StoreMelodyNumber(settings, setting, RealValue(text));
}

std::string MelodyValueText(const MelodySettings& settings, const NamedMelodySetting& setting) {
    return std::visit(
        [&](auto member) {
            using Value = std::remove_cvref_t<decltype(settings.*member)>;
            if constexpr (std::is_same_v<Value, double>) {
                return DecimalText(settings.*member);
            } else {
                // A check mark becomes 1 or 0, which StoreMelodyNumber turns back into the same
                // state.
                return std::to_string(int(settings.*member));
            }
        },
        setting.member);
}

InputPrompt MelodyItemPrompt(const MelodySettings& settings, MelodyItem item) {
    const ItemInfo& info = InfoOf(item);
    return {info.prompt, "", MelodyValueText(settings, *FindMelodySetting(info.setting))};
}

void ApplyMelodyAnswer(MelodySettings& settings, MelodyItem item,
                       const std::optional<std::string>& answer) {
    // The result is not passed on, so a refused answer just leaves the old value: 0 for
    // PositionFrets, whose minimum is 1, changes nothing.
    if (answer)
        StoreMelodyValue(settings, *FindMelodySetting(InfoOf(item).setting), *answer);
}

}  // namespace velmo
