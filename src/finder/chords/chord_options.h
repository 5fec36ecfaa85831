// The chord-options dialog: one page holding every chord-search setting. The
// dialog's window binds its controls to a ChordOptionsForm; these functions are
// its behaviour: filling it from the settings, the fields that depend on
// others, the tone-box rule, the Default button and the copy back.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/number_range.h"
#include "finder/chords/search_settings.h"

namespace velmo {

struct ChordOptionsForm {
    // The check boxes Check1..Check20 show the check marks of `marks`, one to
    // one (Check1 InTutteLeTonalita ... Check20 ToniPerVoicing); its numbers
    // are not shown: the text fields below carry them.
    SearchSettings marks;
    // The tone boxes Check13(0..11), one per semitone above the root.
    std::array<bool, 12> toneBoxes{};
    std::string stringFilterText;    // "MascheraCorde"
    std::string fretCountText;       // Text2, "NumTasti": FretSpan + 1
    std::string extraSpanText;       // Text4, beside Check3
    std::string minPressedText;      // Text5, beside Check9
    std::string maxPressedText;      // Text6, beside Check10
    std::string minConsecutiveText;  // Text7, beside Check11
    std::string minVoicingText;      // Text3, "NumeroMinimoNoteNelVoicing"
    std::string maxVoicingText;      // Text8, "NumeroMassimoNoteNelVoicing"

    // Dependent controls: each text field beside a check box is enabled with it,
    // and the tone boxes are shown while either voicing check box is on.
    bool extraSpanEnabled() const { return marks.estratti; }
    bool minPressedEnabled() const { return marks.NumMinCorde; }
    bool maxPressedEnabled() const { return marks.NumMaxCordeDaPremere; }
    bool minConsecutiveEnabled() const { return marks.NumMacCorPremCons; }
    bool toneBoxesVisible() const { return marks.ToniPerVoicing || marks.MascheraAttiva; }
};

// The number fields of the dialog and their ranges on an instrument of
// lastString + 1 strings.
std::vector<FormNumber<ChordOptionsForm>> ChordOptionsNumbers(int lastString);

// The first field in use the dialog cannot take (the string filter
// included), with the message that refuses it.
FormRefusal<ChordOptionsForm> RefuseChordOptions(const ChordOptionsForm& form, int lastString);

// Fills a fresh dialog from the settings for the finder's formula text on an
// instrument of lastString + 1 strings. The tone boxes get the formula's pitch
// classes, and the tone-box rule runs as they change.
ChordOptionsForm OpenChordOptions(const SearchSettings& settings, std::string_view formula,
                                  int lastString);

// A tone box changed state: the minimum voicing field follows the boxes that
// are on (with ToniPerVoicing off, never below the formula's length capped at 4).
void SetToneBox(ChordOptionsForm& form, int semitone, bool on, std::string_view formula);

// The "NumTasti" field changed: the extraction field becomes twice its value.
void SetFretCountText(ChordOptionsForm& form, const std::string& text);

// The Default button.
void ApplyChordOptionsDefault(ChordOptionsForm& form, int lastString);

// Copies the dialog back into the settings, after OK and after Cancel alike;
// every number is brought into its range first.
void CloseChordOptions(const ChordOptionsForm& form, SearchSettings& settings, int lastString);

// What the options dialog confirmed unchanged with OK sets for this formula.
SearchSettings OptionsDialogProposal(const SearchSettings& settings, std::string_view formula,
                                     int lastString);

}  // namespace velmo
