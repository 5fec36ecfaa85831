// The application: it owns the platform services, the shared state and the
// windows, creates each window on first use and runs start-up and shutdown.
#pragma once

#include <QPointer>
#include <memory>
#include <vector>

#include "core/clock.h"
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

class Workbench {
public:
    // `services` outlive the workbench; tests pass scripted prompts and a fake clock.
    explicit Workbench(PlatformServices services);
    ~Workbench();

    PlatformServices& services() { return services_; }
    SharedState& state() { return state_; }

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
    QPointer<MDIForm1> frame_;
    QPointer<Form1> mainWindow_;
    QPointer<Form2> tablature_;
    QPointer<Armonizz> harmonizationDialog_;
    QPointer<Sottoscale> subscaleDialog_;
    QPointer<Form7> resolutionDialog_;
    QPointer<OptionsC> chordOptionsDialog_;
    QPointer<Form3> finder_;
    std::vector<QString> rebuiltSections_;
};

}  // namespace velmo
