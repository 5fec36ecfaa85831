// The progression dialog: a scale in a key (its pitch classes for the
// progression search), the notes allowed outside it, the string filter, the
// melody, the chords and the melody mapping; and the value of a catalogue
// chord, to help write the chords. A window binds its controls to the fields.
#pragma once

#include "base/number_range.h"

#include <string>
#include <string_view>
#include <vector>

#include "base/settings_file.h"
#include "core/intervals.h"

namespace velmo {

// The scale entry the dialog selects at load (the 25th).
inline constexpr int kProgressionFormScale = 24;

struct ProgressionScale {
    std::vector<int> ProgressionScaleNotes;  // element 0 the key
    int ProgressionScaleMask = 0;            // bit p for every pitch class p of the notes
    std::string noteNames;                   // the notes' names, blank between them
};

// The scale of `formula` (a scale entry's formula) on `key`: the first
// character is not used, the scale starts on the key; a blank ends it.
ProgressionScale SetProgressionScale(std::string_view formula, int key);

// The chord value: the decimal IntervalMask of the formula of a chord entry.
std::string ShowChordValue(std::string_view chordEntry);

struct ProgressionForm {
    std::vector<std::string> scaleEntries;  // scale entries
    std::vector<std::string> tonalities;    // the twelve tonality names
    std::vector<std::string> mappings;      // the melody mappings
    std::vector<std::string> chordEntries;  // chord entries
    int scaleIndex = -1, keyIndex = -1, mappingIndex = -1, chordIndex = -1;
    std::string scaleNoteNames;                   // the chosen scale's notes
    std::string melodyLine;                       // of the highest voice
    std::string chords;                           // of the progression
    std::string stringFilter = "11111111111111";  // one digit per string
    std::string outsideNotes;                     // notes that may lie outside the scale
    std::string chordValue;                       // value of the chord entry
    std::string chordEntryText;                   // the chord entry, typed or picked
    ProgressionScale scale;                       // ProgressionScaleNotes and ProgressionScaleMask
    bool cancelled = false;
};

// The dialog's load: the scales and chords of the settings file as it is on
// disk, the chord value of the first chord, the tonality names, the mappings,
// then key 0 and the 25th scale (the last one when there are fewer).
ProgressionForm LoadProgressionForm(SettingsFile& settings,
                                    const std::vector<std::string>& tonalities);

// Picking a scale or a key sets the scale once both are chosen.
void SelectProgressionScale(ProgressionForm& form, int index);
void SelectProgressionKey(ProgressionForm& form, int index);
// Picking a chord entry or typing its text shows its value.
void SelectProgressionChord(ProgressionForm& form, int index);
void SetProgressionChordText(ProgressionForm& form, const std::string& text);

// What the finder writes into the dialog before showing it: the remembered
// mapping and the first lastString + 1 characters of its string filter.
void PrepareProgressionForm(ProgressionForm& form, int mapping, const std::string& stringFilter,
                            int lastString);

// What the fields look like, shown beside them.
inline constexpr const char* kChordsExample = "es. C(145),A(137)";
inline constexpr const char* kMelodyExample = "es. E2,E2,F2,F2";

// Ok with a field missing or out of range, in the dialog's order from the
// top: the field and what is wrong with it (the notes outside the scale are
// 0..12, the string filter one digit per string, the chords and the melody
// are needed). No field when all is good.
FormRefusal<ProgressionForm> RefuseProgressionForm(const ProgressionForm& form, int lastString);

}  // namespace velmo
