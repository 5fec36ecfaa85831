// The scale-options dialog (command CalcolaScale): every scale-search setting
// on one page. The dialog's window binds its controls to a ScaleOptionsForm;
// these functions are its behaviour: filling it from the settings, the field
// that depends on a check box, the three presets, the copy back and the
// search that follows OK.
#pragma once

#include <vector>

#include "base/number_range.h"

#include <string>
#include <string_view>

#include "finder/chords/chord_search.h"
#include "finder/scales/scale_settings.h"

namespace velmo {

struct ScaleOptionsForm {
    // The check boxes show these marks: Check2 ImportaAccordi and Check7
    // PulisciListaAccordi of `searchMarks`; Check1 InTutteLeTonalita, Check3
    // tuttatast, Check4 notat, Check5 ripet, Check6 AccordiSuScaleMnu, Check8
    // TutteLeNote, Check9 NumNotePerCordaMnu, Check10 DallaTonica and Check11
    // SoloUnaOttava of `scaleMarks`. Their numbers are not shown: the texts carry them.
    SearchSettings searchMarks;
    ScaleSettings scaleMarks;
    std::string notesPerStringText;    // "NumNote": ScaleNotesPerString
    std::string scaleFretsText;        // Text2, "NumTasti"
    std::string startFretText;         // Text3, "TastoInizio"
    std::string lastStartFretText;     // Text4, "TastoMax"
    std::string backShiftText;         // Text5, "Indietro"
    std::string stringFilterText;      // Text6, "FiltraCorde"
    std::string stringNoteCountsText;  // Text7, beside Check9 "NotePerCorda"

    // The notes per string box is disabled while Check9 takes the notes per string from Text7.
    bool notesPerStringEnabled() const { return !scaleMarks.NumNotePerCordaMnu; }
};

// Fills a fresh dialog from the settings for an instrument of lastString + 1 strings.
ScaleOptionsForm OpenScaleOptions(const SearchSettings& search, const ScaleSettings& scale,
                                  int lastString);

// The buttons "Pentatoniche" (Command1), "3NotePerCorda" (Command2) and
// "Altre" (Command3): they fill fields only.
enum class ScaleOptionsPreset { Pentatoniche, TreNotePerCorda, Altre };
void ApplyScaleOptionsPreset(ScaleOptionsForm& form, ScaleOptionsPreset preset);

// The number fields of the dialog and their ranges.
std::vector<FormNumber<ScaleOptionsForm>> ScaleOptionsNumbers();
// The first field in use the dialog cannot take on an instrument of
// lastString + 1 strings (the string filter and the notes per string included).
FormRefusal<ScaleOptionsForm> RefuseScaleOptions(const ScaleOptionsForm& form, int lastString);

// Copies the dialog back into the settings, after OK and after Cancel alike.
// A number field whose text is not a number keeps the setting's value; a
// number outside its range is brought into it.
void CloseScaleOptions(const ScaleOptionsForm& form, SearchSettings& search, ScaleSettings& scale);

// What follows the dialog closed with OK: the dialog's notes per string
// become NotesPerString (so Start searches scales), then the stored list on
// the clipboard is searched when ImportaAccordi is on, else the finder's scale.
void SearchAfterScaleOptions(ChordSearch& search, SearchSettings& settings,
                             const ScaleSettings& scale, const std::string& caption,
                             std::string_view formula, int key, std::string_view clipboard);

}  // namespace velmo
