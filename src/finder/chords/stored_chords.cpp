/*
 * Splits a clipboard text into chords and runs the given search once for each, gathering all
 * results in one list. Settings and flags changed for the run are put back after the loop, and the
 * logs are stamped before and after it.
 */
#include "finder/chords/stored_chords.h"

#include <ctime>

#include "base/text.h"
#include "core/notes.h"

namespace velmo {

std::vector<StoredChord> StoredChordList(std::string_view clipboard) {
    std::vector<StoredChord> chords;
    if (clipboard.size() < 10)
        return chords;
    // A remainder of five characters or fewer is ignored, even if it holds a line.
    while (clipboard.size() > 5) {
        // Lists copied from other programs end their lines with LF or CR alone.
        std::size_t end = clipboard.find_first_of("\r\n");
        std::string_view line = clipboard.substr(0, end);
        // CR LF is skipped as one line end, a lone CR or LF as one character.
        std::size_t next = end == std::string_view::npos          ? clipboard.size()
                           : clipboard.substr(end, 2) == kLineEnd ? end + 2
                                                                  : end + 1;
        clipboard.remove_prefix(next);
        if (line.empty() || line[0] == '_')
            continue;
        // Fixed columns: root in characters 1 to 2, name in 3 to 17, formula in 18 to 32.
        chords.push_back({PitchFromNoteName(Mid(line, 1, 2)), TrimRight(Mid(line, 3, 15)),
                          TrimRight(Mid(line, 18, 15))});
    }
    return chords;
}

std::string DateTimeText() {
    std::time_t now = std::time(nullptr);
    char text[32];
    std::strftime(text, sizeof text, "%d/%m/%Y %H:%M:%S", std::localtime(&now));
    return text;
}

namespace {

// Prints the date and time to both logs.
void StampLogs(ChordSearch& search) {
    std::string stamp = DateTimeText();
    search.outputs().analysisLog.writeLine(stamp);
    search.outputs().tablatureLog.writeLine(stamp);
}

}  // namespace

void SearchStoredChords(ChordSearch& search, SearchSettings& settings, std::string_view clipboard,
                        int firstKey) {
    StampLogs(search);
    search.StoredListRun = true;
    search.outputs().entries.clear();
    bool clearBefore = settings.PulisciListaAccordi;
    // Left on, this setting would have each chord's search empty the results of the chords before
    // it.
    settings.PulisciListaAccordi = false;
    int key = firstKey;
    for (const StoredChord& chord : StoredChordList(clipboard)) {
        // A chord without a root takes the key of the one before: roots 0, -1, 5 are searched in
        // keys 0, 0, 5.
        if (chord.key >= 0)
            key = chord.key;
        std::string caption = TrimRight(NoteName(key)) + " " + chord.name;
        if (search.outputs().events) {
            search.outputs().events->storedChordStarted(chord.formula, caption);
        }
        search.StartSearch(caption, chord.formula, key);
        // Leaves the loop rather than the function, so the setting, the closing stamp and
        // StoredListRun are still seen to.
        if (search.stopRequested())
            break;
    }
    settings.PulisciListaAccordi = clearBefore;
    StampLogs(search);
    search.StoredListRun = false;
}

void SearchAfterOptionsDialog(ChordSearch& search, SearchSettings& settings,
                              const std::string& caption, std::string_view formula, int key,
                              std::string_view clipboard) {
    if (settings.PulisciListaAccordi)
        search.outputs().entries.clear();
    if (settings.ImportaAccordi) {
        SearchStoredChords(search, settings, clipboard, key);
    } else {
        search.StartSearch(caption, formula, key);
    }
}

}  // namespace velmo
