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
#include "windows/window_context.h"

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
    // prompts, a fake clock and a recording of the sound.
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
    MDIForm1* mdiForm1() const;
    Form1* form1() const;
    Form2* form2() const;
    Form3* form3() const;
    SoundSettingsWindow* soundSettingsWindow() const;
    Form5* form5() const;
    Form6* form6() const;
    GuitToolbar* guitToolbar() const;
    AccoToolbar* accoToolbar() const;
    StartUp* splash() const;
    // The import window, loaded on first use; its buttons hide it.
    ImportMidi& loadImportMidi();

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
    ToolbarLink* loadToolbar(ToolbarOf owner) override;
    ToolbarLink* toolbar(ToolbarOf owner) override;
    void unloadToolbar(ToolbarOf owner) override;
    HarmonizationDialog runHarmonizationDialog(const HarmonizationDialog& fields) override;
    SubscaleDialog runSubscaleDialog(const SubscaleDialog& fields) override;
    DialogOutcome<ChordOptionsForm> runChordOptionsDialog(const ChordOptionsForm& form,
                                                          const std::string& formula,
                                                          int lastString) override;
    DialogOutcome<ScaleOptionsForm> runScaleOptionsDialog(const ScaleOptionsForm& form) override;
    void runTuningsDialog() override;
    std::optional<ResolutionChoice> runResolutionDialog(const ResolutionLists& lists, int tonic,
                                                        int scale, int chord) override;
    ConnectionDialog runConnectionDialog(const ConnectionDialog& fields) override;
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
    void endSplash();
    // Loads a modal dialog over the frame for one use; `extra` follows the
    // services, state and frame its constructor takes.
    template <class Dialog, class... Extra>
    std::unique_ptr<Dialog> loadDialog(Extra&... extra);

    PlatformServices services_;
    SharedState state_;
    MidiOutput midiOutput_;
    SpeakerVoice speakerVoice_;
    QPointer<StartUp> splash_;
    QPointer<MDIForm1> frame_;
    QPointer<Form1> mainWindow_;
    QPointer<Form2> tablature_;
    QPointer<Form3> finder_;
    QPointer<SoundSettingsWindow> soundSettings_;
    QPointer<ImportMidi> importMidi_;
    QPointer<OptionsMus> songOptions_;  // while it is shown
    QPointer<Form5> fretboardChord_;
    QPointer<Form6> staffChord_;
    QPointer<GuitToolbar> guitToolbar_;
    QPointer<AccoToolbar> accoToolbar_;
    QPointer<ProgressioniForm> progressions_;
    std::vector<QString> rebuiltSections_;
};

}  // namespace velmo
