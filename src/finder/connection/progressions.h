// Chord-melody progressions: for a melody of one note per chord, every
// sequence of positions from the finder's current list whose chord fits each
// step, whose top (or bottom, or any) voice plays the melody note, which stays
// within a scale and within four frets of the step before. Every complete
// sequence is written as a tablature block under the positions' names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/run_control.h"
#include "core/instrument.h"
#include "finder/chords/entry_list.h"
#include "finder/chords/search_settings.h"
#include "finder/connection/named_tablature.h"
#include "finder/connection/progression_dialog.h"

namespace velmo {

// The finder's progression settings, with their values at window load;
// neither is stored in the settings file.
struct ProgressionSettings {
    int AllowedOutOfScale = 0;  // sounding notes that may lie outside the scale
    int MelodyMapping = 0;      // 0 High (the top voice), 1 Low (the bass), else Any
};

inline constexpr const char* kNoteError = "Errore nelle note";

// A root written in a progression or an entry: a note cell ("C#"), or a letter
// followed by anything but "#" ("A", "Am"); -1 when it names none.
int ProgressionRoot(std::string_view text);

// A melody item: a number of any sign is a step from the previous note, any
// other item a note name followed by its octave digit (E2 is 28, the open top
// string). Nothing when the note name is not found.
std::optional<int> MelodyNote(std::string_view item, int previousNote);

// A chord item: "root(mask)" with a decimal IntervalMask, any root when the
// root is blank or not found; an item without "(" names only a root.
struct ProgressionChord {
    int root = -1;  // -1: any root
    IntervalMask mask = 0;
};
ProgressionChord ParseProgressionChord(std::string_view item);

// What the search shows as it goes; every call is optional.
class ProgressionEvents {
public:
    virtual ~ProgressionEvents() = default;
    // The progression text received `text` at its end, or now holds `text` only.
    virtual void textAppended(const std::string& /*text*/) {}
    virtual void textReplaced(const std::string& /*text*/) {}
    // The count of complete progressions found so far.
    virtual void countShown(int /*count*/) {}
    // A message box.
    virtual void message(const std::string& /*text*/) {}
};

struct ProgressionOutputs {
    std::string& progressionText;
    ProgressionEvents* events = nullptr;
};

class ProgressionSearch {
public:
    ProgressionSearch(const Instrument& instrument, const PositionList& currentList,
                      ProgressionOutputs outputs, RunControl& run);

    // Before the dialog: the progression text, the tablature and the count emptied.
    void beginProgressions();
    // After the dialog's OK: the string filter and the allowed notes (and,
    // when melody and chords are both given, the mapping) taken from the
    // dialog, then every progression searched. False when the melody or the
    // chords are empty: nothing is searched and no file is written.
    bool BuildProgressions(const ProgressionForm& form, SearchSettings& search,
                           ProgressionSettings& settings);

    // TabProgr.txt as the run wrote it, CR LF line ends.
    const std::string& fileText() const { return file_; }
    int progressionCount() const { return ProgressionCount; }
    void StopSearch() { StopRequested = true; }

private:
    // A position of the current list as the steps read it.
    struct Position {
        std::string entry;
        bool readable = false;
        int root = -1;
        std::vector<int> frets;         // per string, index 0 the highest; 100 and more muted
        std::vector<int> pitches;       // the sounding strings' pitches, bass first
        std::optional<double> average;  // of the frets above 0
        int outOfScale = 0;
        bool filtered = false;  // a string sounds that the string filter mutes
    };
    void ProgressionStep(std::string_view melody, std::string_view chords, int previousNote,
                         double previousAverage, const NamedTablature& tablature);
    bool fits(const Position& position, const ProgressionChord& chord, int note) const;
    void complete(const NamedTablature& tablature);
    void appendText(const std::string& text);
    void replaceText(const std::string& text);

    const Instrument& instrument_;
    const PositionList& list_;
    ProgressionOutputs out_;
    RunControl& run_;
    std::vector<Position> positions_;
    std::string melodyText_;
    int scaleMask_ = 0;
    int allowedOutOfScale_ = 0;
    int mapping_ = 0;
    bool noteErrorShown_ = false;
    bool StopRequested = false;
    int ProgressionCount = 0;
    std::string ProgressionText;
    std::string file_;
};

}  // namespace velmo
