/*
 * Copies the harmonization and subscale settings into editable text forms and back. An Open call
 * fills a form, the Press calls change it, and the matching Close call stores the fields unless
 * the form was cancelled. The code returned for a harmonization then becomes caption writes in
 * CommandChannelWrites.
 */
#include "core/harmony_dialogs.h"

namespace velmo {

HarmonizationForm OpenHarmonizationDialog(const HarmonySettings& settings) {
    return {std::to_string(settings.harmonyNotesPerChord), std::to_string(settings.harmonyStep),
            settings.harmonyMask};
}

void PressRun(HarmonizationForm& dialog, HarmonizationRun run) {
    dialog.code = std::to_string(int(run));
}

void PressCancel(HarmonizationForm& dialog) {
    dialog.cancelled = true;
}

// Cancelling wins over a run button pressed earlier. With neither pressed, the fields are still
// stored and the untouched caption reads as 0, no command.
int CloseHarmonizationDialog(const HarmonizationForm& dialog, HarmonySettings& settings) {
    if (dialog.cancelled)
        return 0;
    settings.harmonyNotesPerChord = TypedNumber(dialog.notesPerChord);
    settings.harmonyStep = TypedNumber(dialog.step);
    settings.harmonyMask = dialog.mask;
    return TypedNumber(dialog.code);
}

std::vector<std::string> CommandChannelWrites(int code) {
    if (code == 0)
        return {};
    return {"0", std::to_string(code)};
}

SubscaleForm OpenSubscaleDialog(const HarmonySettings& settings) {
    return {std::to_string(settings.subscaleNoteCount + 1),
            std::to_string(settings.subscaleMinStep + 1), std::to_string(settings.subscaleMaxStep)};
}

void PressCancel(SubscaleForm& dialog) {
    dialog.cancelled = true;
}

bool CloseSubscaleDialog(const SubscaleForm& dialog, HarmonySettings& settings) {
    if (dialog.cancelled)
        return false;
    // Undoes the + 1 of OpenSubscaleDialog: a stored count of 4 is shown as 5 and comes back as 4.
    settings.subscaleNoteCount = TypedNumber(dialog.noteCount) - 1;
    settings.subscaleMinStep = TypedNumber(dialog.minStep) - 1;
    settings.subscaleMaxStep = TypedNumber(dialog.maxStep);
    return true;
}

}  // namespace velmo
