// The application: it owns the platform services, the shared state, the
// program's MIDI output and speaker voice and the windows; it is the window
// directory, loading each window on first use, and runs start-up and shutdown.
#pragma once

#include <QPointer>
#include <memory>
#include <vector>

#include "base/clock.h"
#include "midi/midi_output.h"
#include "midi/speaker_voice.h"
#include "platform/dialog_prompts.h"
#include "platform/services.h"
#include "windows/shared/window_context.h"

class QMdiSubWindow;
class QTimer;

namespace velmo {

// Where the program's sound goes: the MIDI devices and the speaker voice's
// output. The program passes the machine's sound; tests a recording.
struct SoundDevices {
    MidiBackend& midi;
    SpeakerSink& speaker;
};

class Workbench : public WindowDirectory {
public:
    // `services` and `sound` outlive the workbench; tests pass scripted
    // prompts, a manual clock and a recording of the sound.
    Workbench(PlatformServices services, SoundDevices sound);
    ~Workbench() override;

    PlatformServices& services() { return services_; }
    SharedState& state() { return state_; }
    MidiOutput& midiOutput() { return midiOutput_; }
    SpeakerVoice& speakerVoice() { return speakerVoice_; }
    // The program's prompts choose files with the program's file dialog.
    void attachPrompts(DialogPrompts& prompts);

    // Start-up: the splash at once, the frame sized to the screen and centred,
    // the main window; the splash goes after its pause, on a timer.
    void start();

    // The windows themselves, for the program and its tests.
    FrameWindow* frameWindow() const;
    MainWindow* mainWindowWidget() const;
    FretboardTextWindow* fretboardTextWindow() const;
    ChordFinderWindow* chordFinderWindow() const;
    SoundSettingsWindow* soundSettingsWindow() const;
    ChordFromFretsWindow* chordFromFretsWindow() const;
    ChordFromStaffWindow* chordFromStaffWindow() const;
    SongSheetWindow* songSheetWindow() const;
    MainToolbar* mainToolbar() const;
    FinderToolbar* finderToolbar() const;
    Splash* splash() const;
    // The import window, loaded on first use; its buttons hide it.
    MidiImportDialog& loadMidiImportDialog();
    // A file named on the command line or by the desktop: a MIDI file opens
    // in the import window (and its track becomes the song), a song file in
    // the finder's song commands; anything else is told.
    void openFile(const std::string& path) override;
    std::vector<std::string> recentFiles() override;
    void noteSongFileOpened(const std::string& path) override;

    // The window directory.
    FrameLink* frame() override;
    MainWindowLink* mainWindow() override;
    FinderLink* finder() override;
    SoundSettingsLink* soundSettings() override;
    SongOptionsLink* songOptions() override;
    FinderLink& loadFinder() override;
    TablatureLink& loadTablature() override;
    SoundSettingsLink& loadSoundSettings() override;
    ToolWindowLink& loadFretboardChord() override;
    ToolWindowLink& loadStaffChord() override;
    SongSheetLink& loadSongSheet() override;
    ToolbarLink* loadToolbar(ToolbarOf owner) override;
    ToolbarLink* toolbar(ToolbarOf owner) override;
    void unloadToolbar(ToolbarOf owner) override;
    HarmonizationForm runHarmonizationDialog(const HarmonizationForm& fields) override;
    SubscaleForm runSubscaleDialog(const SubscaleForm& fields) override;
    DialogOutcome<ChordOptionsForm> runChordOptionsDialog(const ChordOptionsForm& form,
                                                          const std::string& formula,
                                                          int lastString) override;
    DialogOutcome<ScaleOptionsForm> runScaleOptionsDialog(const ScaleOptionsForm& form) override;
    void runTuningsDialog() override;
    std::optional<ResolutionChoice> runResolutionDialog(const ResolutionLists& lists, int tonic,
                                                        int scale, int chord) override;
    ConnectionForm runConnectionDialog(const ConnectionForm& fields) override;
    ProgressionForm runProgressionDialog(int mapping, const std::string& stringFilter,
                                         int lastString) override;
    SongOptionsForm runSongOptionsDialog(const SongOptionsForm& form,
                                         const std::vector<std::string>& noteList) override;
    bool runImportMidi() override;
    std::string chooseFile(const FileRequest& request) override;
    DialogOutcome<GraphicsOptionsForm> runGraphicsOptionsDialog(
        const GraphicsOptionsForm& form) override;
    void runDiagramWindow() override;
    void unloadSecondaryWindows() override;
    void showClosingSplash() override;

    // The windows whose translation section no longer matched their controls
    // when they loaded (the delivered settings file must keep this empty).
    const std::vector<QString>& rebuiltSections() const { return rebuiltSections_; }

private:
    WindowContext context();
    void noteLoad(const QString& section, bool rebuilt);
    void sizeFrameToScreen();
    // A child window of the frame where the user left it at the last run.
    void placeWhereLeft(QMdiSubWindow* child);
    void endSplash();
    // Loads a modal dialog over the frame for one use; `extra` follows the
    // services, state and frame its constructor takes.
    template <class Dialog, class... Extra>
    std::unique_ptr<Dialog> loadDialog(Extra&... extra);

    PlatformServices services_;
    SharedState state_;
    MidiOutput midiOutput_;
    SpeakerVoice speakerVoice_;
    QPointer<Splash> splash_;
    QPointer<FrameWindow> frame_;
    std::string pendingMidiFile_;  // the import window opens on it once
    QPointer<MainWindow> mainWindow_;
    QPointer<FretboardTextWindow> tablature_;
    QPointer<ChordFinderWindow> finder_;
    QPointer<SoundSettingsWindow> soundSettings_;
    QPointer<MidiImportDialog> midiImportDialog_;
    QPointer<SongOptionsDialog> songOptions_;  // while it is shown
    QPointer<ChordFromFretsWindow> fretboardChord_;
    QPointer<ChordFromStaffWindow> staffChord_;
    QPointer<SongSheetWindow> songSheet_;
    QPointer<MainToolbar> mainToolbar_;
    QPointer<FinderToolbar> finderToolbar_;
    QPointer<ProgressionDialog> progressions_;
    std::vector<QString> rebuiltSections_;
    // Lives as long as the workbench, for the timers it leaves on the clock.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velmo
