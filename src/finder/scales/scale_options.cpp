/*
 * Carries the scale options between the settings and the dialog's form, and starts the search that
 * follows. OpenScaleOptions fills the form, a preset may overwrite part of it, RefuseScaleOptions
 * looks for an entry to reject, and CloseScaleOptions writes the form back. Both settings objects
 * belong to the caller.
 */
#include "finder/scales/scale_options.h"

#include "base/text.h"
#include "finder/chords/stored_chords.h"

namespace velmo {

ScaleOptionsForm OpenScaleOptions(const SearchSettings& search, const ScaleSettings& scale,
                                  int lastString) {
    ScaleOptionsForm form;
    form.searchMarks = search;
    form.scaleMarks = scale;
    form.notesPerStringText = std::to_string(scale.ScaleNotesPerString);
    form.scaleFretsText = std::to_string(scale.ScaleFrets);
    form.startFretText = std::to_string(scale.StartFret);
    form.lastStartFretText = std::to_string(scale.LastStartFret);
    form.backShiftText = std::to_string(scale.BackShift);
    std::size_t strings = std::size_t(lastString + 1);
    form.stringFilterText = Mid(search.StringFilter, 1, strings);
    form.stringNoteCountsText = Mid(scale.StringNoteCounts, 1, strings);
    return form;
}

// Altre leaves the notes per string as typed and clears notat; Pentatoniche sets 2 notes and any
// other preset 3, with notat on. The remaining values are the same for every preset.
void ApplyScaleOptionsPreset(ScaleOptionsForm& form, ScaleOptionsPreset preset) {
    if (preset != ScaleOptionsPreset::Altre)
        form.notesPerStringText = preset == ScaleOptionsPreset::Pentatoniche ? "2" : "3";
    form.scaleFretsText = "5";
    form.backShiftText = "0";
    form.scaleMarks.notat = preset != ScaleOptionsPreset::Altre;
    form.scaleMarks.tuttatast = true;
    form.scaleMarks.TutteLeNote = true;
}

std::vector<FormNumber<ScaleOptionsForm>> ScaleOptionsNumbers() {
    using F = ScaleOptionsForm;
    return {
        {&F::notesPerStringText, {"NumNote", 1, 9}, &F::notesPerStringEnabled},
        {&F::scaleFretsText, {"NumTasti", 1, 12}},
        {&F::startFretText, {"TastoInizio", 0, 24}},
        {&F::lastStartFretText, {"TastoMax", 0, 24}},
        {&F::backShiftText, {"Indietro", -12, 12}},
    };
}

// Reports one refusal at a time, the string filter first and the number fields last. The counts
// per string are checked only while the single notes-per-string field is disabled.
FormRefusal<ScaleOptionsForm> RefuseScaleOptions(const ScaleOptionsForm& form, int lastString) {
    int strings = lastString + 1;
    StringDigits filter{"FiltraCorde"};
    if (!filter.admits(form.stringFilterText, strings))
        return {&ScaleOptionsForm::stringFilterText, filter.refusal(strings)};
    StringDigits counts{"NotePerCorda", 9};
    if (!form.notesPerStringEnabled() && !counts.admits(form.stringNoteCountsText, strings))
        return {&ScaleOptionsForm::stringNoteCountsText, counts.refusal(strings)};
    return RefuseNumbers(form, ScaleOptionsNumbers());
}

void CloseScaleOptions(const ScaleOptionsForm& form, SearchSettings& search, ScaleSettings& scale) {
    SearchSettings updatedSearch = search;
    updatedSearch.ImportaAccordi = form.searchMarks.ImportaAccordi;
    updatedSearch.PulisciListaAccordi = form.searchMarks.PulisciListaAccordi;
    // Padding fills the strings beyond the typed ones with 1, so "101011" is stored as
    // "10101111111111". The note counts below are padded with 0 in the same way.
    updatedSearch.StringFilter = Mid(form.stringFilterText + "1111111111111", 1, 14);

    // Starts from the form's marks, so the numbers and the string counts still have to be set one
    // by one. The old `scale` stays untouched until the end because it supplies the current value
    // for each number field.
    ScaleSettings updated = form.scaleMarks;
    auto numbers = ScaleOptionsNumbers();
    auto value = [&](std::string ScaleOptionsForm::*field, int current) {
        int typed = TypedSettingValue(form.*field, current);
        return int(BoundedValue(numbers, field, std::to_string(typed), typed));
    };
    updated.ScaleNotesPerString =
        value(&ScaleOptionsForm::notesPerStringText, scale.ScaleNotesPerString);
    updated.ScaleFrets = value(&ScaleOptionsForm::scaleFretsText, scale.ScaleFrets);
    updated.StartFret = value(&ScaleOptionsForm::startFretText, scale.StartFret);
    updated.LastStartFret = value(&ScaleOptionsForm::lastStartFretText, scale.LastStartFret);
    updated.BackShift = value(&ScaleOptionsForm::backShiftText, scale.BackShift);
    updated.StringNoteCounts = Mid(form.stringNoteCountsText + "0000000000000", 1, 14);
    search = updatedSearch;
    scale = updated;
}

void SearchAfterScaleOptions(ChordSearch& search, SearchSettings& settings,
                             const ScaleSettings& scale, const std::string& caption,
                             std::string_view formula, int key, std::string_view clipboard) {
    // This has to come before the search starts, because the notes per string decide whether chord
    // positions (1) or scale positions are looked for. When stored chords are imported, the
    // clipboard and key are used and the caption and formula are not.
    settings.NotesPerString = scale.ScaleNotesPerString;
    if (settings.ImportaAccordi) {
        SearchStoredChords(search, settings, clipboard, key);
    } else {
        search.StartSearch(caption, formula, key);
    }
}

}  // namespace velmo
