// The search of a stored chord list (menu ImportaAccordi): the clipboard holds
// result entries (root cell, name in 15 characters, formula from character
// 18); the chord search runs for each of them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "finder/chords/chord_search.h"

namespace velmo {

struct StoredChord {
    int key;  // pitch class of the root cell, or -1 when it is none (the key stays)
    std::string name;
    std::string formula;
};

// The chords of a clipboard list: every line not starting with "_", its lines
// ended by CR LF, LF or CR. A text of fewer than 10 characters holds none.
std::vector<StoredChord> StoredChordList(std::string_view clipboard);

// Searches every chord of the clipboard list into emptied entries, keeping
// PulisciListaAccordi off meanwhile; a stop ends the list. `settings` is the
// object the search reads. The window then selects firstKey again.
void SearchStoredChords(ChordSearch& search, SearchSettings& settings, std::string_view clipboard,
                        int firstKey);

// What follows the options dialog closed with OK: the entries are emptied when
// PulisciListaAccordi is on, then the stored chord list on the clipboard is
// searched when ImportaAccordi is on, else the chord in the finder.
void SearchAfterOptionsDialog(ChordSearch& search, SearchSettings& settings,
                              const std::string& caption, std::string_view formula, int key,
                              std::string_view clipboard);

// The current local date and time, as the logs print it.
std::string DateTimeText();

}  // namespace velmo
