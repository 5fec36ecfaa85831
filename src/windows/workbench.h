// The application: it owns the platform services, the shared state and the
// windows, creates each window on first use and runs start-up and shutdown.
#pragma once

#include <QPointer>
#include <memory>
#include <vector>

#include "base/clock.h"
#include "midi/midi_output.h"
#include "midi/speaker_voice.h"
#include "platform/dialog_prompts.h"
#include "platform/services.h"
#include "windows/shared_state.h"

namespace velmo {

class MDIForm1;
class Form1;
class StartUp;
class Form2;
class Armonizz;
class Sottoscale;
class Form7;
class Form3;
class OptionsC;
class SoundSettingsWindow;
class ImportMidi;

// Where the program's sound goes: the MIDI devices and the speaker voice's
// output. The program passes the machine's sound; tests a recording.
struct SoundDevices {
    MidiBackend& midi;
    SpeakerSink& speaker;
};

class Workbench {
public:
    // `services` and `sound` outlive the workbench; tests pass scripted
    // prompts, a fake clock and a recording of the sound.
    Workbench(PlatformServices services, SoundDevices sound);
    ~Workbench();

    PlatformServices& services() { return services_; }
    SharedState& state() { return state_; }
    // The one MIDI output of the program and the speaker voice.
    MidiOutput& midiOutput() { return midiOutput_; }
    SpeakerVoice& speakerVoice() { return speakerVoice_; }
    // The program's prompts choose files with the system's file dialog.
    void attachPrompts(DialogPrompts& prompts);

    // Start-up: splash, frame centred on the screen, main window, pause, splash away.
    void start();
    // The frame's closing: the splash once more.
    void showClosingSplash();

    MDIForm1* frame() const;
    Form1* mainWindow() const;
    // The tablature window, loaded on first use and kept until the main window closes.
    Form2* tablature();
    // The modal dialogs, loaded and centred over the frame on first use; their
    // callers unload them (delete) after each use.
    Armonizz* harmonizationDialog();
    Sottoscale* subscaleDialog();
    Form7* resolutionDialog();
    OptionsC* chordOptionsDialog();
    // The chord-position finder, loaded on first use and kept until the main
    // window closes; loadedFinder() is null until then.
    Form3* finder();
    Form3* loadedFinder() const;
    // The sound-settings window, loaded minimised on first use and again
    // after the user closed it.
    SoundSettingsWindow* soundSettings();
    // The import window, loaded on first use; its buttons hide it.
    ImportMidi* importMidi();
    // Shows the import window modally; true when a track was imported into
    // state().midiImport.importedSong.
    bool runImportMidi();
    // Runs the file dialog (loaded for this use only) on the request: the
    // chosen file's path, or the empty text when none was chosen.
    std::string chooseFile(const FileRequest& request);

    // Unloads every secondary window (the main window's unload does this).
    void unloadSecondaryWindows();

    // The windows whose translation section no longer matched their controls
    // when they loaded (the delivered settings file must keep this empty).
    const std::vector<QString>& rebuiltSections() const { return rebuiltSections_; }

private:
    void pauseWithSplash(std::int64_t ms);
    void noteLoad(const QString& section, bool rebuilt);
    template <class Dialog>
    Dialog* loadDialog(QPointer<Dialog>& dialog);

    PlatformServices services_;
    SharedState state_;
    MidiOutput midiOutput_;
    SpeakerVoice speakerVoice_;
    QPointer<MDIForm1> frame_;
    QPointer<Form1> mainWindow_;
    QPointer<Form2> tablature_;
    QPointer<Armonizz> harmonizationDialog_;
    QPointer<Sottoscale> subscaleDialog_;
    QPointer<Form7> resolutionDialog_;
    QPointer<OptionsC> chordOptionsDialog_;
    QPointer<Form3> finder_;
    QPointer<SoundSettingsWindow> soundSettings_;
    QPointer<ImportMidi> importMidi_;
    std::vector<QString> rebuiltSections_;
};

}  // namespace velmo
