/*
 * Keeps the state of the progression form: fills it, follows its selections and checks its fields.
 * Selecting a scale or key stores the index and rebuilds the scale once both point at an entry;
 * selecting a chord goes through its text, which also sets the chord value. RefuseProgressionForm
 * reports the first field that fails, in a fixed order.
 */
#include "finder/connection/progression_dialog.h"

#include <algorithm>

#include "base/text.h"
#include "core/catalogue.h"
#include "core/catalogue_names.h"
#include "core/notes.h"

namespace velmo {

ProgressionScale SetProgressionScale(std::string_view formula, int key) {
    ProgressionScale scale;
    key = PitchClass(key);
    scale.ProgressionScaleNotes.push_back(key);
    scale.ProgressionScaleMask = 1 << key;
    scale.noteNames = NoteName(key);
    // Each digit is a step from the note before it; the first character is not read, as the key
    // already stands for it. Key 0 with "0221" gives notes 0, 2, 4, 5 and mask 1 + 4 + 16 + 32 =
    // 53. A blank ends the formula.
    for (std::size_t i = 1; i < formula.size() && formula[i] != ' '; ++i) {
        int note = PitchClass(scale.ProgressionScaleNotes.back() + DigitValue(formula[i]));
        scale.ProgressionScaleNotes.push_back(note);
        scale.ProgressionScaleMask |= 1 << note;
        scale.noteNames += " " + NoteName(note);
    }
    return scale;
}

std::string ShowChordValue(std::string_view chordEntry) {
    return std::to_string(MaskFromIntervals(TrimRight(Mid(chordEntry, 16))));
}

namespace {

// An index out of range gives a static empty string, so callers can hold the reference and test it
// with empty().
const std::string& Item(const std::vector<std::string>& items, int index) {
    static const std::string none;
    return index >= 0 && index < int(items.size()) ? items[index] : none;
}

void UpdateScale(ProgressionForm& form) {
    const std::string& scale = Item(form.scaleEntries, form.scaleIndex);
    // Without both a scale and a tonality the previous scale stays in place.
    if (scale.empty() || Item(form.tonalities, form.keyIndex).empty())
        return;
    // The list index itself serves as the key, so the tonalities must stand in pitch-class order.
    form.scale = SetProgressionScale(Mid(scale, 16), form.keyIndex);
    form.scaleNoteNames = form.scale.noteNames;
}

}  // namespace

void SelectProgressionScale(ProgressionForm& form, int index) {
    form.scaleIndex = index;
    UpdateScale(form);
}

void SelectProgressionKey(ProgressionForm& form, int index) {
    form.keyIndex = index;
    UpdateScale(form);
}

void SelectProgressionChord(ProgressionForm& form, int index) {
    form.chordIndex = index;
    SetProgressionChordText(form, Item(form.chordEntries, index));
}

void SetProgressionChordText(ProgressionForm& form, const std::string& text) {
    form.chordEntryText = text;
    form.chordValue = ShowChordValue(text);
}

ProgressionForm LoadProgressionForm(SettingsFile& settings,
                                    const std::vector<std::string>& tonalities) {
    ProgressionForm form;
    form.scaleEntries = ShownCatalogueSection(settings, kScalesSection);
    form.chordEntries = ShownCatalogueSection(settings, kChordsSection);
    if (!form.chordEntries.empty())
        SelectProgressionChord(form, 0);
    // The tonalities must be in the form before a key or scale is selected, or UpdateScale returns
    // without building the scale.
    form.tonalities = tonalities;
    form.mappings = {"High", "Low", "Any"};
    SelectProgressionKey(form, 0);
    // A short catalogue falls back to its last scale: with 3 entries the index is at most 2.
    if (!form.scaleEntries.empty())
        SelectProgressionScale(form,
                               std::min(kProgressionFormScale, int(form.scaleEntries.size()) - 1));
    return form;
}

void PrepareProgressionForm(ProgressionForm& form, int mapping, const std::string& stringFilter,
                            int lastString) {
    form.cancelled = false;
    form.mappingIndex = mapping;
    // Keeps one character per string: a lastString of 5 keeps the first 6.
    form.stringFilter = Mid(stringFilter, 1, std::size_t(lastString + 1));
}

FormRefusal<ProgressionForm> RefuseProgressionForm(const ProgressionForm& form, int lastString) {
    using F = ProgressionForm;
    // An empty count means none outside the scale.
    NumberRange outside{"NoteFuoriScala", 0, 12};
    if (!Trim(form.outsideNotes).empty() && !outside.admits(form.outsideNotes))
        return {&F::outsideNotes, outside.refusal()};
    StringDigits filter{"MascheraCorde"};
    if (!filter.admits(form.stringFilter, lastString + 1))
        return {&F::stringFilter, filter.refusal(lastString + 1)};
    if (Trim(form.chords).empty())
        return {&F::chords,
                std::string("Mancano gli accordi della progressione (") + kChordsExample + ")."};
    if (Trim(form.melodyLine).empty())
        return {&F::melodyLine, std::string("Manca la linea melodica della voce pi\xF9 acuta (") +
                                    kMelodyExample + ")."};
    return {};
}

}  // namespace velmo
