// The scale position search's settings and the check marks of the finder's
// menu "Scale", with the values the finder window sets when it loads. The
// notes per string, the string filter and the marks shared with the chord
// search (PulisciListaAccordi, ImportaAccordi, pallini) stay in
// SearchSettings; the scale search repeats in every key by its own mark.
#pragma once

#include <string>
#include <string_view>

#include "finder/chords/search_settings.h"

namespace velmo {

// No field is stored in the settings file: each starts at its value here
// whenever the finder loads.
struct ScaleSettings {
    int ScaleNotesPerString = 3;  // the options dialog's notes per string
    int ScaleFrets = 5;           // frets examined per string (offsets 0 .. ScaleFrets - 1)
    int StartFret = 8;            // first fret of the window on the lowest string
    int LastStartFret = 11;       // with tuttatast: every start fret 0 .. LastStartFret
    int BackShift = 0;            // frets the window moves back for each string above the lowest
    // Character s: the notes taken on string s while NumNotePerCordaMnu is on.
    std::string StringNoteCounts = "333333333333333";

    // Check marks.
    bool InTutteLeTonalita = false;   // repeat the scale search in all twelve keys
    bool tuttatast = false;           // search from every start fret
    bool notat = false;               // a string goes on past the window until it has its notes
    bool TutteLeNote = true;          // the scale tones must follow each other in order
    bool ripet = false;               // repeated and lower notes allowed
    bool AccordiSuScaleMnu = false;   // mark the frets of the chord entry last drawn
    bool SoloUnaOttava = false;       // stop after one octave
    bool DallaTonica = false;         // skip notes until the tonic is met
    bool NumNotePerCordaMnu = false;  // notes per string from StringNoteCounts

    // The notes to take on string s.
    int notesOnString(int s, int notesPerString) const;
};

// The value of a setting typed as text: its numeric value when the text
// starts with a number (after blanks and a sign), else the current value, so
// that an empty answer, Cancel or a word never turns a setting into 0.
int TypedSettingValue(std::string_view text, int current);

// The presets of the menu "Scale".
enum class ScalePreset {
    ValoriDefaulScale,       // "Scale3NotePerCorda"
    DefaultPerPentatoniche,  // "Pentatoniche"
    ScaleVarie,              // "ScaleVarie"
};

void ApplyScalePreset(ScalePreset preset, SearchSettings& search, ScaleSettings& scale);

}  // namespace velmo
