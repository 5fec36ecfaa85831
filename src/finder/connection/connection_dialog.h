// The chord-connection dialog and menu items: the dialog's fields filled from
// the finder's check marks and distance, copied back after OK, and what then
// runs; the menu item that asks for the distance.
#pragma once

#include <vector>

#include "base/number_range.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/input_prompt.h"
#include "finder/connection/chord_connection.h"

namespace velmo {

struct ConnectionForm {
    bool allSelected = false;   // "Tutti i selezionati": TuttiSelezionati
    bool showChord = true;      // "Accordo": AccordoColl
    bool showTablature = true;  // "Intavolatura": TabAccordoColl
    std::string maxVoiceMove;   // "Distanza max tra note": MaxVoiceMove
    bool cancelled = false;
    bool allKeys = false;  // "InTutteLeTonalità": InTutteLeTonalita
};

ConnectionForm OpenConnectionDialog(const ConnectionSettings& settings);
void PressCancel(ConnectionForm& dialog);

// The largest total move of the voices the dialog takes.
std::vector<FormNumber<ConnectionForm>> ConnectionNumbers();

// After the dialog closed: unless it was cancelled the settings take its
// fields (the distance by its numeric value, brought into its range); false
// when cancelled.
bool CloseConnectionDialog(const ConnectionForm& dialog, ConnectionSettings& settings);

// What runs after the dialog's OK: the clipboard's chord list when
// TuttiSelezionati is checked, else the chord in the finder. False when the
// clipboard was to be read and holds no chord list.
bool ConnectAfterDialog(ChordConnection& connection, const ConnectionSettings& settings,
                        std::string_view clipboard, std::string_view clicked,
                        const std::vector<std::string>& selected, const std::string& caption,
                        std::string_view formula, int key);

// The menu item DistanzaMaxNote, whose caption shows the value after a TAB:
// the question it asks.
InputPrompt MaxVoiceMovePrompt(const ConnectionSettings& settings);
// No answer (Cancel) keeps the value; an answer is stored by its numeric value.
void ApplyMaxVoiceMoveAnswer(ConnectionSettings& settings,
                             const std::optional<std::string>& answer);

}  // namespace velmo
