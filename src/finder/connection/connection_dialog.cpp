/*
 * Carries the connection settings into an editable form and back, then starts the run they call
 * for. The form holds the distance as text, which is turned into a number and bounded when the
 * dialog closes; a cancelled form leaves the settings as they were. ConnectAfterDialog reads the
 * settings and not the form, so CloseConnectionDialog has to come first.
 */
#include "finder/connection/connection_dialog.h"

#include "base/text.h"
#include "finder/chords/search_settings.h"

namespace velmo {

ConnectionForm OpenConnectionDialog(const ConnectionSettings& settings) {
    // The values follow the member order of ConnectionForm, with cancelled between the distance
    // and allKeys. Swapped bools would still compile, so a change there must be matched here.
    return {settings.TuttiSelezionati,
            settings.AccordoColl,
            settings.TabAccordoColl,
            std::to_string(settings.MaxVoiceMove),
            false,
            settings.InTutteLeTonalita};
}

void PressCancel(ConnectionForm& dialog) {
    dialog.cancelled = true;
}

std::vector<FormNumber<ConnectionForm>> ConnectionNumbers() {
    // Every string moving across the whole neck stays below this.
    return {{&ConnectionForm::maxVoiceMove, {"Distanza max tra note", 0, 400}}};
}

bool CloseConnectionDialog(const ConnectionForm& dialog, ConnectionSettings& settings) {
    if (dialog.cancelled)
        return false;
    settings.TuttiSelezionati = dialog.allSelected;
    settings.AccordoColl = dialog.showChord;
    settings.TabAccordoColl = dialog.showTablature;
    settings.InTutteLeTonalita = dialog.allKeys;
    settings.MaxVoiceMove =
        int(BoundedValue(ConnectionNumbers(), &ConnectionForm::maxVoiceMove, dialog.maxVoiceMove,
                         SettingValue(dialog.maxVoiceMove)));
    return true;
}

bool ConnectAfterDialog(ChordConnection& connection, const ConnectionSettings& settings,
                        std::string_view clipboard, std::string_view clicked,
                        const std::vector<std::string>& selected, const std::string& caption,
                        std::string_view formula, int key) {
    // Only this branch can return false; ConnectChords gives no result, even when it had nothing
    // to do.
    if (settings.TuttiSelezionati)
        return connection.ConnectStoredChords(clipboard, clicked, selected, key);
    connection.ConnectChords(clicked, selected, caption, formula, key);
    return true;
}

InputPrompt MaxVoiceMovePrompt(const ConnectionSettings& settings) {
    return {"Distanza Massima tra le note", "", std::to_string(settings.MaxVoiceMove)};
}

void ApplyMaxVoiceMoveAnswer(ConnectionSettings& settings,
                             const std::optional<std::string>& answer) {
    if (answer)
        settings.MaxVoiceMove = SettingValue(*answer);
}

}  // namespace velmo
