// The chord connection: for a chord position of the finder's list, every
// position of the target chord reached by moving each voice a few semitones.
// The voices move by an odometer that keeps them strictly ascending; each set
// of target pitches is laid on the strings in every way, and the chord search
// judges each layout (EvaluatePosition in mode 1). Accepted targets are written
// with their voice movement and a two-column tablature beside the source.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/run_control.h"
#include "core/instrument.h"
#include "finder/chords/chord_search.h"
#include "finder/chords/search_settings.h"

namespace velmo {

// The connection's settings and check marks, with the finder's values at
// load; none is stored in the settings file.
struct ConnectionSettings {
    int MaxVoiceMove = 6;           // a voice moves from this far down to one less up
    bool AccordoColl = true;        // write the target entry and its movement
    bool TabAccordoColl = true;     // write the source/target tablature
    bool TuttiSelezionati = false;  // connect to every chord of a clipboard list
    // Connect in all twelve keys: the connection's own mark, apart from the
    // chord search's, shown in its dialog.
    bool InTutteLeTonalita = false;
};

// A source position as its list entry gives it.
struct SourcePosition {
    std::vector<int> SourceFrets;    // per string, index 0 the highest; kMutedItem muted
    std::vector<int> SourcePitches;  // the absolute pitches that sound, ascending
};

// The entry's fret list (finder/entry_frets.h), item k on string (items - 1 - k),
// strings beyond the items muted. Nothing when the entry holds no such list for
// this instrument.
std::optional<SourcePosition> ReadSourcePosition(std::string_view entry,
                                                 const Instrument& instrument);

// Whether the entry last clicked holds a position after its name:
// without one a connection does nothing.
bool EntryClicked(std::string_view clickedEntry);

// What the window tells when the clipboard holds no chord list.
inline constexpr const char* kNoChordList = "Gli appunti non contengono un elenco di accordi.";

// Whether some line of a clipboard text is a chord of a chord list: a root
// cell, the name, and from character 18 a formula of digits.
bool HoldsChordList(std::string_view clipboard);

// A cell of the connection tablature: "--" and a fret 0..9, "-" and 10..99,
// "--X" for a muted string.
std::string ConnectionCell(int value);

// What a window shows while a connection runs; every call is optional.
class ConnectionEvents {
public:
    virtual ~ConnectionEvents() = default;
    // The main window's tonality list selects `key`.
    virtual void tonalitySelected(int /*key*/) {}
    // The finder shows this target chord (its caption and its formula).
    virtual void chordShown(const std::string& /*caption*/, const std::string& /*formula*/) {}
    // The source entry being connected, shown as the entry last clicked.
    virtual void entryShown(const std::string& /*entry*/) {}
    // The connection text received `text` at its end, or was emptied.
    virtual void textAppended(const std::string& /*text*/) {}
    virtual void textEmptied() {}
};

struct ConnectionOutputs {
    std::string& connectionText;  // CR LF line ends
    LogSink& tablatureLog;        // guitar.tab
    ConnectionEvents* events = nullptr;
};

class ChordConnection {
public:
    ChordConnection(const Instrument& instrument, const SearchSettings& search,
                    const ConnectionSettings& settings, ConnectionOutputs outputs, RunControl& run);

    // CollegaAccordi: connects every selected entry of the current list (in
    // list order) to the chord `formula` titled `caption`, from the tonality
    // `key` (in all twelve keys with InTutteLeTonalita). `clicked` is the entry
    // last clicked: when it holds no fret list nothing happens.
    void ConnectChords(std::string_view clicked, const std::vector<std::string>& selected,
                       const std::string& caption, std::string_view formula, int key);

    // TuttiSelezionati: ConnectChords to every chord of the clipboard's chord
    // list, keeping the connection text between them; the tonality `key` is selected again at
    // the end. A text of fewer than 10 characters connects nothing; false when
    // a longer text holds no chord list (nothing is connected: the window says so).
    bool ConnectStoredChords(std::string_view clipboard, std::string_view clicked,
                             const std::vector<std::string>& selected, int key);

    // The Stop button: the enumeration, the key loop and the entry loop end.
    void StopSearch() { StopRequested = true; }
    bool stopRequested() const;

    // Set while a clipboard list is connected: ConnectChords then keeps the connection text.
    bool StoredListRun = false;

private:
    void connectEntry(const std::string& entry, const std::string& caption,
                      std::string_view formula, int key);
    void connectInKey(const SourcePosition& source, const std::string& entry,
                      const std::string& caption, std::string_view formula, int key);
    void PlaceVoicing();
    void judgeLayout(const std::vector<int>& strings);
    void writeConnection(const RecordedPosition& target);
    void appendText(const std::string& text);
    void emptyText();
    bool pollStop();

    const Instrument& instrument_;
    const SearchSettings& searchSettings_;
    const ConnectionSettings& settings_;
    ConnectionOutputs out_;
    RunControl& run_;
    ChordSearch* search_ = nullptr;  // the judging of the run in progress
    bool StopRequested = false;

    // The state of one source in one key.
    const SourcePosition* source_ = nullptr;
    std::vector<int> TargetPitches;
    int VoiceMovement = 0;
    std::string ConnectionText;
    int sincePoll_ = 0;
};

}  // namespace velmo
