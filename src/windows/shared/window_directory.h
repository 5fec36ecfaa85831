// How the windows reach each other. A window never includes another window's
// header and never touches another window's controls: it asks the directory
// for that window's small interface below and calls one of its named methods.
// The application implements the directory; it loads each window on first use.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/chord_resolution.h"
#include "core/harmony_dialogs.h"
#include "finder/chords/chord_options.h"
#include "finder/connection/connection_dialog.h"
#include "finder/connection/progression_dialog.h"
#include "finder/connection/smoothest_path.h"
#include "finder/pages/diagram_page.h"
#include "finder/pages/graphics_options.h"
#include "finder/scales/scale_options.h"
#include "finder/songs/song_options.h"
#include "platform/prompts.h"

class QAbstractButton;
class QMenu;
class QWidget;

namespace velmo {

// The windows; each is named after what it shows, and keeps its form name
// (the section of its texts in the settings file) as its kFormName.
class FrameWindow;
class Splash;
class MainWindow;
class FretboardTextWindow;
class ChordFinderWindow;
class ChordOptionsDialog;
class ScaleOptionsDialog;
class TuningsDialog;
class HarmonizationDialog;
class SubscaleDialog;
class ChordResolutionDialog;
class SoundSettingsWindow;
class MidiImportDialog;
class FileDialog;
class SongOptionsDialog;
class ChordFromFretsWindow;
class ChordFromStaffWindow;
class SongSheetWindow;
class MainToolbar;
class FinderToolbar;
class DiagramWindow;
class GraphicsOptionsDialog;
class ConnectionDialog;
class ProgressionDialog;

// What the other windows ask of the frame.
class FrameLink {
public:
    virtual ~FrameLink() = default;
    // Fills a "Finestre" menu with the open windows; choosing one activates it.
    virtual void fillWindowList(QMenu* menu) = 0;
    // Shows a window of the frame at its normal size, in front and wholly
    // inside the frame's area.
    virtual void bringToFront(QWidget* window) = 0;
    // Closes the frame (and so the program) once the current event is over.
    virtual void closeSoon() = 0;
    // The frame's Stop button, shown while a sound plays (beside the menus).
    virtual QAbstractButton* stopButton() = 0;
};

// What the other windows ask of the main window.
class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;
    // The key selected in the tonality list, and selecting one (as a search
    // over every key does while it runs).
    virtual int selectedKey() const = 0;
    virtual void selectKey(int key) = 0;
    // The current object's formula as its box shows it.
    virtual std::string objectFormula() const = 0;
    // Shows note names as the current object's composition.
    virtual void showComposition(const std::string& notes) = 0;
    // While a search runs, "Analizza" cannot hand over another object.
    virtual void showSearchBusy(bool busy) = 0;
    // The MIDI play commands need a MIDI device.
    virtual void enableMidiCommands(bool enabled) = 0;
    // The sound switch as the settings window shows it.
    virtual void showSoundActive(bool on) = 0;
    // Runs a command through the command channel, as the toolbar asks for one.
    virtual void sendCommand(int code) = 0;
    // The chord of the staff window: its formula and its titles on every
    // root, the root selected in the tonality list while they are written.
    virtual void showStaffChord(int root, const std::string& formula,
                                const std::string& titles) = 0;
};

// What the diagram window draws: the entries of the finder's current list,
// with the finder's drawing settings and TuttoSchermo.
struct DiagramSource {
    std::vector<std::string> entries;
    DiagramSettings settings;
    bool fullScreen = true;
};

// What the other windows ask of the chord-position finder.
class FinderLink {
public:
    virtual ~FinderLink() = default;
    // The main window's command boxac: the object to search, shown and focused.
    virtual void receiveObject(const std::string& title, const std::string& formula) = 0;
    // Shows the window at its normal size.
    virtual void restore() = 0;
    // Restores the window, makes it the active one and gives it the focus.
    virtual void activate() = 0;
    virtual void minimise() = 0;
    // A search is running.
    virtual bool searching() const = 0;
    // Runs a command through the command channel, as the toolbar asks for one.
    virtual void sendCommand(int code) = 0;
    // The positions the diagram window draws.
    virtual DiagramSource diagramSource() const = 0;
    // The search settings of its menus and the smoothest path's.
    virtual SearchSettings searchSettings() const = 0;
    virtual PathSettings pathSettings() const = 0;
    // Loads a song file (as OpenMus does with the file chosen).
    virtual void openSongFile(const std::string& path) = 0;
};

// What the other windows ask of a tool window they open.
class ToolWindowLink {
public:
    virtual ~ToolWindowLink() = default;
    // Shows the window at its normal size, in front and active.
    virtual void showInFront() = 0;
};

// The song sheet window: a ChordPro song with the voicings chosen for it.
class SongSheetLink {
public:
    virtual ~SongSheetLink() = default;
    // Reads the song (a message says what is wrong with it) and shows it in front.
    virtual void openSong(const std::string& path) = 0;
};

// The windows that have a floating toolbar.
enum class ToolbarOf { MainWindow, Finder };

// What a window asks of its floating toolbar.
class ToolbarLink {
public:
    virtual ~ToolbarLink() = default;
    virtual void showToolbar() = 0;
    virtual void hideToolbar() = 0;
};

// What the other windows ask of the tablature window.
class TablatureLink {
public:
    virtual ~TablatureLink() = default;
    // Shows `text` (lines ending CR LF) under `title`, the window in front.
    virtual void showText(const std::string& title, const std::string& text) = 0;
};

// What the other windows ask of the sound-settings window.
class SoundSettingsLink {
public:
    virtual ~SoundSettingsLink() = default;
    // The sound switch as the main window's menu item shows it.
    virtual void showSoundActive(bool on) = 0;
};

// What the finder asks of the song options dialog while it is shown.
class SongOptionsLink {
public:
    virtual ~SongOptionsLink() = default;
    // A song was loaded: its note list and the new number of notes examined.
    virtual void showSong(const std::vector<std::string>& noteList, int notesExamined) = 0;
};

// A modal dialog's fields as the user left them, and whether it was cancelled.
template <class Fields>
struct DialogOutcome {
    Fields fields;
    bool cancelled = false;
};

// The resolution dialog's four choices: the scale and its key, the chord and its root.
struct ResolutionChoice {
    std::string scale;
    int key = 0;
    std::string chord;
    int root = 0;
};

class WindowDirectory {
public:
    virtual ~WindowDirectory() = default;

    // The windows that are loaded now; null until they are.
    virtual FrameLink* frame() = 0;
    virtual MainWindowLink* mainWindow() = 0;
    virtual FinderLink* finder() = 0;
    virtual SoundSettingsLink* soundSettings() = 0;
    // The song options dialog while it is shown; null otherwise.
    virtual SongOptionsLink* songOptions() = 0;

    // Loading is always explicit: each loads its window on first use (the
    // window then stays until the main window closes) and returns it.
    virtual FinderLink& loadFinder() = 0;
    virtual TablatureLink& loadTablature() = 0;
    virtual SoundSettingsLink& loadSoundSettings() = 0;
    virtual ToolWindowLink& loadFretboardChord() = 0;
    virtual ToolWindowLink& loadStaffChord() = 0;
    virtual SongSheetLink& loadSongSheet() = 0;
    // A window's floating toolbar, loaded on first use; null when the
    // settings file does not say "Yes" to toolbars. The getter never loads.
    virtual ToolbarLink* loadToolbar(ToolbarOf owner) = 0;
    virtual ToolbarLink* toolbar(ToolbarOf owner) = 0;
    // A toolbar goes with the window it serves.
    virtual void unloadToolbar(ToolbarOf owner) = 0;
    // A file the user names (on the command line, from the recent files):
    // a MIDI file opens in the import window, a song file in the finder.
    virtual void openFile(const std::string& path) = 0;
    // The MIDI and song files opened last, newest first (the File menus'
    // recent files), and a song file just read, which comes first in them.
    virtual std::vector<std::string> recentFiles() = 0;
    virtual void noteSongFileOpened(const std::string& path) = 0;

    // The modal dialogs: each is loaded, filled, shown modally and unloaded
    // for one use. The result holds the fields as the user left them (with
    // the run button pressed, where the dialog has several).
    virtual HarmonizationForm runHarmonizationDialog(const HarmonizationForm& fields) = 0;
    virtual SubscaleForm runSubscaleDialog(const SubscaleForm& fields) = 0;
    virtual DialogOutcome<ChordOptionsForm> runChordOptionsDialog(const ChordOptionsForm& form,
                                                                  const std::string& formula,
                                                                  int lastString) = 0;
    virtual DialogOutcome<ScaleOptionsForm> runScaleOptionsDialog(const ScaleOptionsForm& form) = 0;
    // The tunings window, on the shared tunings list and instrument, which it
    // changes as the user works in it.
    virtual void runTuningsDialog() = 0;
    // The resolution dialog on the lists, opening on the key, scale and chord
    // given; nothing when it was cancelled.
    virtual std::optional<ResolutionChoice> runResolutionDialog(const ResolutionLists& lists,
                                                                int tonic, int scale,
                                                                int chord) = 0;
    // The chord-connection dialog on the finder's fields.
    virtual ConnectionForm runConnectionDialog(const ConnectionForm& fields) = 0;
    // The progression dialog, loaded on first use and then only hidden, so
    // that its fields keep their values; the finder hands over the mapping it
    // remembers and its string filter (its first lastString + 1 characters).
    virtual ProgressionForm runProgressionDialog(int mapping, const std::string& stringFilter,
                                                 int lastString) = 0;
    // The song options dialog on the form, with the current song's note list.
    // While it is shown its buttons send their commands to the finder.
    virtual SongOptionsForm runSongOptionsDialog(const SongOptionsForm& form,
                                                 const std::vector<std::string>& noteList) = 0;
    // The import window; true when a track was imported into the shared
    // state's ImportedSong.
    virtual bool runImportMidi() = 0;
    // The file dialog on the request: the chosen file's path, or the empty text.
    virtual std::string chooseFile(const FileRequest& request) = 0;
    // The graphics options dialog.
    virtual DialogOutcome<GraphicsOptionsForm> runGraphicsOptionsDialog(
        const GraphicsOptionsForm& form) = 0;
    // The diagram window, shown modally over the finder's positions.
    virtual void runDiagramWindow() = 0;

    // The main window's unload: every other window goes.
    virtual void unloadSecondaryWindows() = 0;
    // The frame's closing: the splash once more.
    virtual void showClosingSplash() = 0;
};

}  // namespace velmo
