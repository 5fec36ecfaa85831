#include "finder/chords/capo.h"

#include <charconv>

#include "base/text.h"
#include "core/notes.h"
#include "finder/chords/chord_picture.h"
#include "finder/chords/fingering.h"

namespace velmo {

namespace {

constexpr std::string_view kCapoWord = ", capo ";

}  // namespace

Instrument NeckAboveCapo(const Instrument& instrument, int capoFret) {
    Instrument neck = instrument;
    for (int s = 0; s <= instrument.lastString; ++s) {
        int pitch = instrument.openPitch(s) + capoFret;
        neck.openStringPitch[std::size_t(s)] = pitch % 12;
        neck.openStringOctave[std::size_t(s)] = pitch / 12;
    }
    return neck;
}

int ShapeKey(int key, int capoFret) {
    return ((key - capoFret) % 12 + 12) % 12;
}

std::string CapoEntryNote(int key, int capoFret) {
    return std::string(kCapoNoteMark) + TrimRight(NoteName(ShapeKey(key, capoFret))) +
           std::string(kCapoWord) + std::to_string(capoFret);
}

std::string NameWithCapoShape(const std::string& name, int key, int capoFret) {
    return capoFret > 0 && key >= 0 ? name + " -" + CapoEntryNote(key, capoFret) : name;
}

void MarkCapoEntries(PositionList& list, std::size_t first, int capoFret) {
    if (capoFret == 0)
        return;
    for (std::size_t i = first; i < list.size(); ++i) {
        std::string& entry = list[i];
        std::string rootText;
        int key = EntryRoot(entry.substr(0, 15), rootText);
        if (key >= 0 && EntryCapoFret(entry) == 0)
            entry += CapoEntryNote(key, capoFret);
    }
}

int EntryCapoFret(std::string_view entry) {
    std::size_t close = entry.find(']');
    if (close == std::string_view::npos)
        return 0;
    std::size_t at = entry.find(kCapoWord, close);
    if (at == std::string_view::npos)
        return 0;
    std::string_view digits = entry.substr(at + kCapoWord.size());
    int fret = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), fret);
    bool whole = error == std::errc{} && end == digits.data() + digits.size();
    return whole && fret > 0 && fret <= kMaxCapoFret ? fret : 0;
}

int ReadCapoSetting(SettingsFile& settings) {
    return int(NumericValue(Trim(settings.read("Settings", "Capo"))));
}

void WriteCapoSetting(SettingsFile& settings, int capoFret) {
    if (ReadCapoSetting(settings) != capoFret)
        settings.write("Settings", "Capo", std::to_string(capoFret));
}

}  // namespace velmo
