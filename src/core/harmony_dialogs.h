// What the harmonization dialog and the subscale dialog do with their fields:
// filled from the settings, edited by the user, read back unless cancelled.
// The dialogs check nothing; the values are read by their numeric value.
#pragma once

#include <string>
#include <vector>

#include "core/harmony_settings.h"

namespace velmo {

// The command a run button of the harmonization dialog asks the main window
// for, as the code of its command channel.
enum class HarmonizationRun {
    AllChords = 10,  // C-Armonizza: every proper chord on each degree
    ByDegrees = 11,  // G-Armonizza
    ByMask = 12,     // M-Armonizza
};

struct HarmonizationForm {
    std::string notesPerChord;    // the notes of each chord
    std::string step;             // Text2, as stored (2 = thirds)
    std::string mask;             // Text3
    std::string code = "Label4";  // Label4: the design caption, numeric value 0
    bool cancelled = false;       // the shared cancel flag, cleared when shown
};

HarmonizationForm OpenHarmonizationDialog(const HarmonySettings& settings);
void PressRun(HarmonizationForm& dialog, HarmonizationRun run);
void PressCancel(HarmonizationForm& dialog);

// After the dialog closed: unless it was cancelled, the settings take its
// fields, and the result is the command code to run (0 for none).
int CloseHarmonizationDialog(const HarmonizationForm& dialog, HarmonySettings& settings);

// The captions written into the main window's command channel to run `code`:
// "0" first, so that the same code asked twice still changes the caption.
std::vector<std::string> CommandChannelWrites(int code);

struct SubscaleForm {
    std::string noteCount;  // notes in the subscale, root included
    std::string minStep;    // Text2: the stored value + 1
    std::string maxStep;    // Text3: as stored
    bool cancelled = false;
};

SubscaleForm OpenSubscaleDialog(const HarmonySettings& settings);
void PressCancel(SubscaleForm& dialog);

// Unless cancelled, the settings take the fields; false when cancelled.
bool CloseSubscaleDialog(const SubscaleForm& dialog, HarmonySettings& settings);

}  // namespace velmo
