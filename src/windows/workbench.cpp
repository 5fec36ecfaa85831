/*
 * Builds the program's windows, runs the start-up sequence and takes the secondary windows down
 * again. Windows are held in QPointers, which turn null when a window is deleted anywhere, so the
 * loading accessors simply test for null and build the window afresh. start() has to come first,
 * since it creates the frame that the other windows are added to or parented on. Modal runs
 * exchange their input and result through the shared state, and every load reports to noteLoad().
 */
#include "windows/workbench.h"

#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>

#include "platform/qt_text.h"
#include "platform/twips.h"
#include "windows/acco.h"
#include "windows/armonizz.h"
#include "windows/chiarra2.h"
#include "windows/chitarra.h"
#include "windows/filedial.h"
#include "windows/importmi.h"
#include "windows/mdiform1.h"
#include "windows/optionsc.h"
#include "windows/select.h"
#include "windows/sottosca.h"
#include "windows/soundset.h"
#include "windows/startup.h"

namespace velmo {

namespace {
constexpr std::int64_t kStartSplashMs = 2000;
constexpr std::int64_t kClosingSplashMs = 1200;
constexpr int kFrameExtraWidthTwips = 120;
// Room under the main window for the row of minimised windows.
constexpr int kMinimisedRowHeight = 40;
}  // namespace

Workbench::Workbench(PlatformServices services, SoundDevices sound)
    : services_(services), midiOutput_(sound.midi), speakerVoice_(services.clock, sound.speaker) {}

// The main window goes first, while the frame it was added to still exists. A window already
// destroyed leaves a null QPointer, and deleting null does nothing.
Workbench::~Workbench() {
    delete mainWindow_.data();
    delete frame_.data();
}

MDIForm1* Workbench::frame() const {
    return frame_;
}

Form1* Workbench::mainWindow() const {
    return mainWindow_;
}

void Workbench::pauseWithSplash(std::int64_t ms) {
    StartUp splash;
    splash.show();
    splash.raise();
    services_.clock.waitMs(ms);
}

// The problem handler is installed before any window loads. The splash is a local, so it stays up
// during loading and the final wait and disappears on return.
void Workbench::start() {
    // Problems of the settings file (unreadable, read-only) are told once each.
    services_.settings.reportProblemsTo([this](const std::string& problem) {
        services_.prompts.message(problem, MessageButtons::Ok, MessageIcon::Warning);
    });
    StartUp splash;
    splash.show();
    splash.raise();
    frame_ = new MDIForm1(*this);
    noteLoad(frame_->objectName(), frame_->applyLanguage());
    mainWindow_ = new Form1(*this);
    QMdiSubWindow* child = frame_->addChild(mainWindow_);
    noteLoad(mainWindow_->objectName(), mainWindow_->load());
    // Order matters: the child takes its size after load(), and the frame's size is then derived
    // from the child's. 120 twips are a twelfth of an inch, or 8 pixels at 96 dpi.
    child->adjustSize();
    frame_->resize(child->width() + TwipsToPixels(kFrameExtraWidthTwips),
                   child->height() + frame_->menuBar()->sizeHint().height() + kMinimisedRowHeight);
    // Without a screen the frame is left unplaced. Otherwise it is centred in the area free of
    // taskbars: 800 pixels wide in an area of 1920 starting at 0, it goes to x = 560.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        frame_->move(area.x() + (area.width() - frame_->width()) / 2,
                     area.y() + (area.height() - frame_->height()) / 2);
    }
    frame_->show();
    child->move(0, 0);
    mainWindow_->show();
    frame_->mdiArea()->setActiveSubWindow(child);
    services_.clock.waitMs(kStartSplashMs);
}

void Workbench::showClosingSplash() {
    pauseWithSplash(kClosingSplashMs);
}

Form2* Workbench::tablature() {
    if (!tablature_) {
        tablature_ = new Form2(services_);
        frame_->addChild(tablature_);
        noteLoad(tablature_->objectName(), tablature_->load());
    }
    return tablature_;
}

// Takes the QPointer by reference so that the new dialog is remembered in the caller's member.
// While the dialog lives, the same one is returned, neither reloaded nor centred again; once a
// caller deletes it, the next call builds a new one.
template <class Dialog>
Dialog* Workbench::loadDialog(QPointer<Dialog>& dialog) {
    if (!dialog) {
        dialog = new Dialog(services_, state_, frame_);
        noteLoad(dialog->objectName(), dialog->load());
        CentreOver(dialog, frame_);
    }
    return dialog;
}

Armonizz* Workbench::harmonizationDialog() {
    return loadDialog(harmonizationDialog_);
}

Sottoscale* Workbench::subscaleDialog() {
    return loadDialog(subscaleDialog_);
}

Form7* Workbench::resolutionDialog() {
    return loadDialog(resolutionDialog_);
}

OptionsC* Workbench::chordOptionsDialog() {
    return loadDialog(chordOptionsDialog_);
}

Form3* Workbench::finder() {
    if (!finder_) {
        finder_ = new Form3(*this);
        frame_->addChild(finder_);
        noteLoad(finder_->objectName(), finder_->load());
    }
    return finder_;
}

// Never loads, so it is null before the first finder() call and again after the finder was
// deleted.
Form3* Workbench::loadedFinder() const {
    return finder_;
}

SoundSettingsWindow* Workbench::soundSettings() {
    if (!soundSettings_) {
        // Read before the new child is added, because adding and minimising it can move the
        // activation. If no window was active, nothing is restored.
        QMdiSubWindow* active = frame_->mdiArea()->activeSubWindow();
        soundSettings_ = new SoundSettingsWindow(*this);
        QMdiSubWindow* child = frame_->addChild(soundSettings_);
        // Closed by the user, it is unloaded and loads afresh at the next use.
        child->setAttribute(Qt::WA_DeleteOnClose);
        noteLoad(soundSettings_->objectName(), soundSettings_->load());
        child->showMinimized();
        // Loading it takes the activation from no window.
        if (active)
            frame_->mdiArea()->setActiveSubWindow(active);
    }
    return soundSettings_;
}

ImportMidi* Workbench::importMidi() {
    return loadDialog(importMidi_);
}

// The cancel flag is shared with chooseFile(), so it is cleared just before the run; a value left
// from an earlier dialog would otherwise be taken for this one's. The dialog is not deleted here
// and is reused next time.
bool Workbench::runImportMidi() {
    ImportMidi* dialog = importMidi();
    state_.dialogCancelled = false;
    services_.modal.run(*dialog);
    return !state_.dialogCancelled;
}

std::string Workbench::chooseFile(const FileRequest& request) {
    // The request is placed in the shared variables before the dialog is constructed and loaded.
    // An empty folder means the program's own folder.
    FileDialogVariables& variables = state_.fileDialog;
    variables.startFolder =
        request.folder.empty() ? services_.programFolder.string() : request.folder;
    variables.pattern = request.pattern;
    variables.mode = request.mode;
    auto* dialog = new FileDialog(services_, state_, frame_);
    noteLoad(dialog->objectName(), dialog->load());
    if (!request.title.empty())
        dialog->setWindowTitle(ToQt(request.title));
    dialog->proposeName(request.fileName);
    state_.dialogCancelled = false;
    services_.modal.run(*dialog);
    delete dialog;
    // The answer is read from the shared variables, not from the dialog, so it is still available
    // after the delete.
    return ChosenPath(variables);
}

// The chooser captures this workbench, so the prompts must not use it after the workbench is gone.
// frame_ is null until start() has created it.
void Workbench::attachPrompts(DialogPrompts& prompts) {
    prompts.setParent(frame_);
    prompts.setFileChooser([this](const FileRequest& request) { return chooseFile(request); });
}

void Workbench::unloadSecondaryWindows() {
    if (finder_)
        finder_->unload();
    for (QWidget* window : std::initializer_list<QWidget*>{tablature_, soundSettings_, finder_}) {
        if (!window)
            continue;
        // The surrounding MDI child is fetched first, as the window cannot be asked once deleted.
        // Deleting the window detaches it from that child, so the second delete does not destroy
        // it twice.
        QWidget* child = window->parentWidget();
        delete window;
        delete child;
    }
    for (QWidget* dialog :
         std::initializer_list<QWidget*>{harmonizationDialog_, subscaleDialog_, resolutionDialog_,
                                         importMidi_, chordOptionsDialog_}) {
        // These dialogs have no MDI child around them, and those not loaded are null, which delete
        // accepts.
        delete dialog;
    }
}

// Called once per load, so a dialog that is deleted and loaded again can add its section more than
// once.
void Workbench::noteLoad(const QString& section, bool rebuilt) {
    if (rebuilt)
        rebuiltSections_.push_back(section);
}

}  // namespace velmo
