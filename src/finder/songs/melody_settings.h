// The settings of the melody-to-tablature tool, with the values the finder
// window sets when it loads, their names in the code (for the command-line
// tool and the options dialog) and the menu items that ask for them.
#pragma once

#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/input_prompt.h"

namespace velmo {

// Only the block at the end is stored in the settings file; the other
// fields start at these values whenever the finder loads.
struct MelodySettings {
    double MaxDifficulty = 0.4;  // a complete way is written when its average is at most this
    // The three factors are reals like MaxDifficulty: 0.5 halves a cost.
    double HorizontalFactor = 1;  // cost per fret of a hand shift
    double VerticalFactor = 1;    // cost per string of a move past the adjacent string
    double OneStringFactor = 0;   // cost of a move to the adjacent string
    int PositionFrets = 5;        // frets the hand covers without shifting
    int GroupFretSpan = 4;        // widest fret distance inside notes that sound together
    int MelodyTransposition = 0;
    int FirstNote = 0;       // index of the first note examined
    int NotesExamined = 16;  // every load of a song sets it to the song's note count
    int GroupSize = 3;       // notes per group in arpeggio and tapping mode

    // Check marks.
    bool Aperte = false;         // open strings neither widen a group nor move the hand down
    bool ComeArpeggio = false;   // arpeggio mode
    bool ComeTapping = false;    // tapping mode; ignored in arpeggio mode
    bool SalvaSuFileMus = true;  // also write the results to PosMus.txt

    // Stored key of section [Settings], under the key Capo (capo.h): the
    // finder reads it when it loads and writes it when a question or the
    // song options dialog changes it.
    int CapoFret = 0;  // nothing below a movable capo can be played
};

using MelodyMember =
    std::variant<double MelodySettings::*, int MelodySettings::*, bool MelodySettings::*>;

struct NamedMelodySetting {
    std::string_view name;
    MelodyMember member;
    int minimum = INT_MIN;  // smaller values are refused
    int maximum = INT_MAX;  // and larger ones
};

const std::vector<NamedMelodySetting>& NamedMelodySettings();
const NamedMelodySetting* FindMelodySetting(std::string_view name);

// Stores a value (a check mark is on for any value but 0; whole settings
// drop the fraction). A value outside the setting's range is refused: false,
// the setting kept.
bool StoreMelodyNumber(MelodySettings& settings, const NamedMelodySetting& setting, double value);
// The same with the numeric value of a typed text.
bool StoreMelodyValue(MelodySettings& settings, const NamedMelodySetting& setting,
                      std::string_view text);

// A value as the prompts and the dialog show it (decimal, no leading blank).
std::string MelodyValueText(const MelodySettings& settings, const NamedMelodySetting& setting);

// The finder's menu items that ask for a mapping setting.
enum class MelodyItem {
    DifficoltaMassimaMus,
    FattoreDifficoltaSpostamentiOriz,
    FattoreDifficoltaSpostamentiVert,
    FattDiffVertUnaCorda,
    PosizioneCapotastoMus,
    TastiPerPosizioneMus,
    TastiPerAccordo,
    TrasposizioneMus,
    NumNotaInizioMus,
    NumeroNoteEsaminateMus,
};

// The question the item asks: its prompt, an empty title, the current value.
InputPrompt MelodyItemPrompt(const MelodySettings& settings, MelodyItem item);

// Stores the answer to the item's question. Cancel keeps the value; an
// empty answer stores 0 where 0 is allowed.
void ApplyMelodyAnswer(MelodySettings& settings, MelodyItem item,
                       const std::optional<std::string>& answer);

}  // namespace velmo
