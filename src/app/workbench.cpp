/*
 * Builds the program's windows on demand and lets them reach one another through a shared context
 * that names this object as their directory. A load method tests its QPointer, and when that is
 * null it creates the window, puts it into the frame, loads it, notes whether its section was
 * rebuilt and gives it a default place that a remembered one may replace. The dialog runners fill
 * a form, block in the modal runner and read the form back. Windows and dialogs share state_,
 * whose dialogCancelled flag is set anew before a showing. start() has to come first, because the
 * load methods use frame_ unchecked.
 */
#include "app/workbench.h"

#include <algorithm>
#include <cctype>

#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>

#include "base/recent_files.h"
#include "platform/qt_text.h"
#include "platform/twips.h"
#include "platform/user_folders.h"
#include "windows/dialogs/chord_resolution_dialog.h"
#include "windows/dialogs/file_dialog.h"
#include "windows/dialogs/harmonization_dialog.h"
#include "windows/dialogs/subscale_dialog.h"
#include "windows/dialogs/tunings_dialog.h"
#include "windows/finder/chord_finder_window.h"
#include "windows/finder/chord_options_dialog.h"
#include "windows/finder/connection_dialog.h"
#include "windows/finder/progression_dialog.h"
#include "windows/finder/scale_options_dialog.h"
#include "windows/finder/song_sheet_window.h"
#include "windows/main/chord_from_frets_window.h"
#include "windows/main/chord_from_staff_window.h"
#include "windows/main/frame_window.h"
#include "windows/main/fretboard_text_window.h"
#include "windows/main/main_window.h"
#include "windows/main/splash.h"
#include "windows/pages/diagram_window.h"
#include "windows/pages/graphics_options_dialog.h"
#include "windows/songs/midi_import_dialog.h"
#include "windows/songs/song_options_dialog.h"
#include "windows/sound/sound_settings_window.h"
#include "windows/toolbars/finder_toolbar.h"
#include "windows/toolbars/main_toolbar.h"

namespace velmo {

namespace {

// The finder's command MidiMus: the import window, then its song.
constexpr int kMidiMusCode = 9;
// Counted by a timer while the program already runs, whereas the closing pause below blocks its
// caller.
constexpr std::int64_t kStartSplashMs = 1500;
constexpr std::int64_t kClosingSplashMs = 1200;
// Room under the windows for the row of minimised windows.
constexpr int kMinimisedRowHeight = 40;
// What the window manager's frame and title bar take around the frame, roughly.
constexpr int kDecorationAllowance = 48;

// The files the program opens by name: MIDI files and song files.
enum class NamedFile { Midi, Song, Other };

// Judges by the last extension alone, in any letter case, and never opens the file: "Song.MID" is
// Midi, while "song.mid.txt" and a name without an extension are Other.
NamedFile KindOfFile(const std::string& path) {
    std::string ending = std::filesystem::path(path).extension().string();
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for a non-ASCII byte.
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (ending == ".mid" || ending == ".midi")
        return NamedFile::Midi;
    return ending == ".mus" ? NamedFile::Song : NamedFile::Other;
}

}  // namespace

// Creates no window: frame_ and mainWindow_ stay null until start().
Workbench::Workbench(PlatformServices services, SoundDevices sound)
    : services_(services), midiOutput_(sound.midi), speakerVoice_(services.clock, sound.speaker) {}

// A window that is already gone reads as null through its QPointer, so deleting it again does
// nothing. The main window goes before the frame that holds it, and both go while state_ and the
// sound members still exist, since members are destroyed after this body. alive_ is released then
// too, which disarms a splash timer still waiting on the clock.
Workbench::~Workbench() {
    delete mainWindow_.data();
    delete frame_.data();
    delete splash_.data();
}

WindowContext Workbench::context() {
    return {services_, state_, midiOutput_, speakerVoice_, *this};
}

// Runs once, before any load method. The order matters: the frame must exist to take the main
// window, and the main window must be loaded and sized before the frame can be sized around it.
void Workbench::start() {
    // Problems of the settings file (unreadable, read-only) are told once each.
    services_.settings.reportProblemsTo([this](const std::string& problem) {
        services_.prompts.message(problem, MessageButtons::Ok, MessageIcon::Warning);
    });
    splash_ = new Splash;
    splash_->show();
    splash_->raise();
    // The event loop does not run while the windows below are built, so the splash is painted at
    // once and pending events are pumped; otherwise it could stay blank until loading ends.
    splash_->repaint();
    services_.clock.pumpEvents();
    frame_ = new FrameWindow(context());
    noteLoad(frame_->objectName(), frame_->applyLanguage());
    mainWindow_ = new MainWindow(context());
    QMdiSubWindow* child = frame_->addChild(mainWindow_);
    noteLoad(mainWindow_->objectName(), mainWindow_->load());
    // sizeFrameToScreen() reads this subwindow's size, so it must be settled first.
    child->adjustSize();
    sizeFrameToScreen();
    frame_->showWhereLeft();
    // The default corner comes first; placeWhereLeft() replaces it only when the frame remembers a
    // place.
    child->move(0, 0);
    placeWhereLeft(child);
    mainWindow_->show();
    frame_->mdiArea()->setActiveSubWindow(child);
    // The splash stays in front of the frame until its pause is over.
    splash_->raise();
    // The clock may outlive the workbench (a test starts another on the same
    // clock): the timer of a workbench that is gone does nothing.
    std::weak_ptr<bool> alive = alive_;
    services_.clock.callAfter(kStartSplashMs, [this, alive] {
        if (alive.lock())
            endSplash();
    });
}

// Deleting the splash clears splash_, so splash() returns null from here on. The frame may have
// been destroyed before the timer fires, hence the check.
void Workbench::endSplash() {
    delete splash_.data();
    if (frame_)
        frame_->activateWindow();
}

// Room for the main window and the finder side by side at their design sizes
// where the screen allows it; never more than the screen's free area.
void Workbench::sizeFrameToScreen() {
    // The parent is the MDI subwindow, so this size includes its title bar and borders, unlike
    // mainWindow_->size().
    QSize main = mainWindow_->parentWidget()->size();
    // The finder is not loaded yet, so its outer width is worked out from its design width plus
    // the borders measured on the main window. With a main window 600 wide inside and 612 outside,
    // a design width of 500 gives 512.
    int finderWidth =
        ChordFinderWindow::designSize().width() + (main.width() - mainWindow_->width());
    int menuHeight = frame_->menuBar()->sizeHint().height();
    QSize wanted(main.width() + finderWidth, main.height() + menuHeight + kMinimisedRowHeight);
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen there is nothing to centre on, so the frame gets its wanted size and no
    // position.
    if (!screen) {
        frame_->resize(wanted);
        return;
    }
    QRect area = screen->availableGeometry();
    // boundedTo() takes the smaller value of each dimension separately. A wanted size of 1124 x
    // 464 on a free area of 1024 x 768 becomes 976 x 464: the width is cut to 1024 - 48, the
    // height stays.
    QSize fits = wanted.boundedTo(area.size() - QSize(kDecorationAllowance, kDecorationAllowance));
    frame_->resize(fits);
    // The area's own origin is added because a desktop panel can shift it from 0, 0. In the
    // example above the frame lands 24 right of and 152 below that origin.
    frame_->move(area.x() + (area.width() - fits.width()) / 2,
                 area.y() + (area.height() - fits.height()) / 2);
}

// The place is looked up by the inner widget but applied to the subwindow around it. Without a
// remembered place nothing moves, so callers set their default position before calling this.
void Workbench::placeWhereLeft(QMdiSubWindow* child) {
    if (std::optional<QRect> place = frame_->placeLeft(child->widget()))
        child->setGeometry(*place);
}

// Uses a splash of its own, not splash_, and returns only after the pause; events can run
// meanwhile, and the splash goes when the function returns.
void Workbench::showClosingSplash() {
    Splash splash;
    splash.show();
    splash.raise();
    splash.repaint();
    services_.clock.waitMs(kClosingSplashMs);
}

// This accessor and those after it, down to songOptions(), load nothing: they return null before
// the window is loaded and again once it is destroyed, so callers check the result.
FrameWindow* Workbench::frameWindow() const {
    return frame_;
}

MainWindow* Workbench::mainWindowWidget() const {
    return mainWindow_;
}

FretboardTextWindow* Workbench::fretboardTextWindow() const {
    return tablature_;
}

ChordFinderWindow* Workbench::chordFinderWindow() const {
    return finder_;
}

SoundSettingsWindow* Workbench::soundSettingsWindow() const {
    return soundSettings_;
}

ChordFromFretsWindow* Workbench::chordFromFretsWindow() const {
    return fretboardChord_;
}

ChordFromStaffWindow* Workbench::chordFromStaffWindow() const {
    return staffChord_;
}

SongSheetWindow* Workbench::songSheetWindow() const {
    return songSheet_;
}

MainToolbar* Workbench::mainToolbar() const {
    return mainToolbar_;
}

FinderToolbar* Workbench::finderToolbar() const {
    return finderToolbar_;
}

Splash* Workbench::splash() const {
    return splash_;
}

FrameLink* Workbench::frame() {
    return frame_;
}

MainWindowLink* Workbench::mainWindow() {
    return mainWindow_;
}

FinderLink* Workbench::finder() {
    return finder_;
}

SoundSettingsLink* Workbench::soundSettings() {
    return soundSettings_;
}

// Null except while runSongOptionsDialog() has its dialog on the screen.
SongOptionsLink* Workbench::songOptions() {
    return songOptions_;
}

// The reference is good until the window is destroyed; the next call then builds a new one, as in
// the other load methods.
TablatureLink& Workbench::loadTablature() {
    if (!tablature_) {
        tablature_ = new FretboardTextWindow(context());
        QMdiSubWindow* child = frame_->addChild(tablature_);
        noteLoad(tablature_->objectName(), tablature_->load());
        placeWhereLeft(child);
    }
    return *tablature_;
}

FinderLink& Workbench::loadFinder() {
    if (!finder_) {
        finder_ = new ChordFinderWindow(context());
        QMdiSubWindow* child = frame_->addChild(finder_);
        noteLoad(finder_->objectName(), finder_->load());
        // Beside the main window when the frame has the room for both.
        QWidget* main = mainWindow_->parentWidget();
        // QRect::right() is the last column inside the rectangle, hence the + 1 below: a main
        // window at 0 and 612 wide ends at 611, and the finder starts at 612. Without the room, no
        // position is set here.
        if (main->geometry().right() + child->width() <= frame_->mdiArea()->viewport()->width())
            finder_->placeBeside(QPoint(main->geometry().right() + 1, 0));
        // Where the user left it, it stays.
        if (std::optional<QRect> place = frame_->placeLeft(finder_)) {
            // The remembered position goes through the finder's own placeBeside() and only the
            // size is set on the subwindow, so placeWhereLeft() is not used here.
            finder_->placeBeside(place->topLeft());
            child->resize(place->size());
        }
    }
    return *finder_;
}

SoundSettingsLink& Workbench::loadSoundSettings() {
    if (!soundSettings_) {
        // Read before the new subwindow is added, since adding and showing it can change which one
        // is active. It is null when no window was active, and then nothing is restored.
        QMdiSubWindow* active = frame_->mdiArea()->activeSubWindow();
        soundSettings_ = new SoundSettingsWindow(context());
        QMdiSubWindow* child = frame_->addChild(soundSettings_);
        // Closed by the user, it is unloaded and loads afresh at the next use.
        child->setAttribute(Qt::WA_DeleteOnClose);
        noteLoad(soundSettings_->objectName(), soundSettings_->load());
        placeWhereLeft(child);
        // Minimised after it is placed, so that the geometry belongs to the normal state it is
        // restored to.
        child->showMinimized();
        // Loading it takes the activation from no window.
        if (active)
            frame_->mdiArea()->setActiveSubWindow(active);
    }
    return *soundSettings_;
}

// Centred horizontally over the frame's area.
ToolWindowLink& Workbench::loadFretboardChord() {
    if (!fretboardChord_) {
        fretboardChord_ = new ChordFromFretsWindow(context());
        QMdiSubWindow* child = frame_->addChild(fretboardChord_);
        noteLoad(fretboardChord_->objectName(), fretboardChord_->load());
        child->adjustSize();
        // Needs the width that adjustSize() has just settled. A child 400 wide in a viewport of
        // 1000 goes to 300; one of 1200 would go to -100, and max() keeps its left edge at 0.
        child->move(std::max(0, (frame_->mdiArea()->viewport()->width() - child->width()) / 2), 0);
        placeWhereLeft(child);
    }
    return *fretboardChord_;
}

SongSheetLink& Workbench::loadSongSheet() {
    if (!songSheet_) {
        songSheet_ = new SongSheetWindow(context());
        // At the frame's top left, where the whole window has room.
        QMdiSubWindow* child = frame_->addChild(songSheet_);
        child->move(0, 0);
        noteLoad(songSheet_->objectName(), songSheet_->load());
        placeWhereLeft(child);
    }
    return *songSheet_;
}

// Over the finder's top left part, where the finder is loaded.
ToolWindowLink& Workbench::loadStaffChord() {
    if (!staffChord_) {
        staffChord_ = new ChordFromStaffWindow(context());
        QMdiSubWindow* child = frame_->addChild(staffChord_);
        noteLoad(staffChord_->objectName(), staffChord_->load());
        child->adjustSize();
        // Without a finder, the window gets no default position here.
        if (finder_ && finder_->parentWidget()) {
            QPoint finder = finder_->parentWidget()->pos();
            // Both subwindows live in the same MDI area, so the finder's position can be used
            // directly. At 15 twips to the pixel, the offset is 16 pixels right and 99 down.
            child->move(finder + QPoint(TwipsToPixels(240), TwipsToPixels(1485)));
        }
        placeWhereLeft(child);
    }
    return *staffChord_;
}

// Returns null when toolbars are switched off, even if one is still loaded, and also when the
// owner window is not loaded. toolbar() does not look at the setting.
ToolbarLink* Workbench::loadToolbar(ToolbarOf owner) {
    if (!state_.Toolbar)
        return nullptr;
    if (owner == ToolbarOf::MainWindow && !mainToolbar_ && mainWindow_) {
        // The callback reads mainWindow_ when a command is sent, not when the toolbar is built, so
        // the main window must still be loaded then. The finder's toolbar works the same way.
        mainToolbar_ = new MainToolbar(context(), mainWindow_,
                                       [this](int code) { mainWindow_->sendCommand(code); });
        noteLoad(mainToolbar_->objectName(), mainToolbar_->load());
    }
    if (owner == ToolbarOf::Finder && !finderToolbar_ && finder_) {
        finderToolbar_ =
            new FinderToolbar(context(), finder_, [this](int code) { finder_->sendCommand(code); });
        noteLoad(finderToolbar_->objectName(), finderToolbar_->load());
    }
    return toolbar(owner);
}

ToolbarLink* Workbench::toolbar(ToolbarOf owner) {
    if (owner == ToolbarOf::MainWindow)
        return mainToolbar_.data();
    return finderToolbar_.data();
}

// The QPointer becomes null with the deletion, so the next loadToolbar() builds a new toolbar;
// with none loaded, this does nothing.
void Workbench::unloadToolbar(ToolbarOf owner) {
    if (owner == ToolbarOf::MainWindow)
        delete mainToolbar_.data();
    else
        delete finderToolbar_.data();
}

// The caller owns the dialog and must read its results before the pointer leaves scope. `extra`
// binds by reference, so midiOutput_ reaches the constructor as the shared object, not a copy.
template <class Dialog, class... Extra>
std::unique_ptr<Dialog> Workbench::loadDialog(Extra&... extra) {
    auto dialog = std::make_unique<Dialog>(services_, state_, frame_, extra...);
    noteLoad(dialog->objectName(), dialog->load());
    CentreOver(dialog.get(), frame_);
    // The flag is shared by the dialogs, so a cancel left over from an earlier one must not count
    // for this one.
    state_.dialogCancelled = false;
    return dialog;
}

// Returns the fields as they stand when the dialog closes, with no mark in the result of how it
// was closed. The subscale and connection runners do the same.
HarmonizationForm Workbench::runHarmonizationDialog(const HarmonizationForm& fields) {
    auto dialog = loadDialog<HarmonizationDialog>();
    dialog->fill(fields);
    services_.modal.run(*dialog);
    return dialog->fields();
}

SubscaleForm Workbench::runSubscaleDialog(const SubscaleForm& fields) {
    auto dialog = loadDialog<SubscaleDialog>();
    dialog->fill(fields);
    services_.modal.run(*dialog);
    return dialog->fields();
}

DialogOutcome<ChordOptionsForm> Workbench::runChordOptionsDialog(const ChordOptionsForm& form,
                                                                 const std::string& formula,
                                                                 int lastString) {
    auto dialog = loadDialog<ChordOptionsDialog>();
    dialog->fill(form, formula, lastString);
    services_.modal.run(*dialog);
    // The form is handed back even after a cancel, so the caller must look at the second value
    // before using it.
    return {dialog->form(), dialog->cancelled()};
}

DialogOutcome<ScaleOptionsForm> Workbench::runScaleOptionsDialog(const ScaleOptionsForm& form) {
    auto dialog = loadDialog<ScaleOptionsDialog>();
    dialog->fill(form);
    services_.modal.run(*dialog);
    return {dialog->form(), dialog->cancelled()};
}

void Workbench::runTuningsDialog() {
    auto dialog = loadDialog<TuningsDialog>(midiOutput_);
    services_.modal.run(*dialog);
}

std::optional<ResolutionChoice> Workbench::runResolutionDialog(const ResolutionLists& lists,
                                                               int tonic, int scale, int chord) {
    auto dialog = loadDialog<ChordResolutionDialog>();
    dialog->fill(lists, tonic, scale, chord);
    services_.modal.run(*dialog);
    // A cancel gives no choice at all, so the caller cannot take a stale one for an answer.
    if (dialog->cancelled())
        return std::nullopt;
    return dialog->choice();
}

ConnectionForm Workbench::runConnectionDialog(const ConnectionForm& fields) {
    auto dialog = loadDialog<ConnectionDialog>();
    dialog->fill(fields);
    services_.modal.run(*dialog);
    return dialog->fields();
}

ProgressionForm Workbench::runProgressionDialog(int mapping, const std::string& stringFilter,
                                                int lastString) {
    // Kept between runs, unlike the dialogs from loadDialog(), so it is loaded and centred once,
    // while the flag and the arguments are set again at every run.
    if (!progressions_) {
        progressions_ = new ProgressionDialog(services_, state_, frame_);
        noteLoad(progressions_->objectName(), progressions_->load());
        CentreOver(progressions_, frame_);
    }
    state_.dialogCancelled = false;
    progressions_->prepare(mapping, stringFilter, lastString);
    services_.modal.run(*progressions_);
    return progressions_->form();
}

SongOptionsForm Workbench::runSongOptionsDialog(const SongOptionsForm& form,
                                                const std::vector<std::string>& noteList) {
    SongOptionsDialog dialog(context(), frame_);
    noteLoad(dialog.objectName(), dialog.load());
    CentreOver(&dialog, frame_);
    dialog.fill(form, noteList);
    // Cancelled unless MusToTab (or the best way's button) closes it.
    state_.dialogCancelled = true;
    // Published only for the showing, so that other windows can reach the dialog through
    // songOptions() while the modal runner lets events run. It is withdrawn before the local
    // dialog is destroyed.
    songOptions_ = &dialog;
    services_.modal.run(dialog);
    songOptions_ = nullptr;
    return dialog.form();
}

// The same dialog serves later imports until unloadSecondaryWindows() deletes it.
MidiImportDialog& Workbench::loadMidiImportDialog() {
    if (!midiImportDialog_) {
        midiImportDialog_ = new MidiImportDialog(services_, state_, frame_);
        noteLoad(midiImportDialog_->objectName(), midiImportDialog_->load());
        CentreOver(midiImportDialog_, frame_);
    }
    return *midiImportDialog_;
}

// The kind is settled before the finder is loaded, so a file of another kind brings up a message
// and no window.
void Workbench::openFile(const std::string& path) {
    NamedFile kind = KindOfFile(path);
    if (kind == NamedFile::Other) {
        services_.prompts.message("Apro solo file MIDI (.mid) e file MUS (.mus): " + path,
                                  MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    // The song goes to the finder's song commands: the finder shows, in front.
    FinderLink& finder = loadFinder();
    finder.activate();
    if (kind == NamedFile::Midi) {
        // The command carries a code and no path, so the path waits here for runImportMidi(). It
        // must be stored before the command is sent, or the import window would open without it.
        pendingMidiFile_ = path;
        finder.sendCommand(kMidiMusCode);
    } else {
        finder.openSongFile(path);
    }
}

bool Workbench::runImportMidi() {
    MidiImportDialog& dialog = loadMidiImportDialog();
    // Emptied once used, so a later import started without a named file does not show this one
    // again.
    if (!pendingMidiFile_.empty()) {
        dialog.showFile(pendingMidiFile_);
        pendingMidiFile_.clear();
    }
    state_.dialogCancelled = false;
    services_.modal.run(dialog);
    // After a cancel the recent files stay as they were, and false tells the caller that there is
    // no new song.
    if (state_.dialogCancelled)
        return false;
    // A MIDI file counts as opened once a track of it became the song.
    RememberRecentFile(services_.settings, state_.midiImport.file.string());
    return true;
}

std::vector<std::string> Workbench::recentFiles() {
    return RecentFiles(services_.settings);
}

// openFile() does not record song files itself; this is the entry through which one is added to
// the list.
void Workbench::noteSongFileOpened(const std::string& path) {
    RememberRecentFile(services_.settings, path);
}

// The request travels through state_.fileDialog, which the dialog shares, and ChosenPath() reads
// the answer from the same place. An empty result means that nothing was chosen.
std::string Workbench::chooseFile(const FileRequest& request) {
    FileDialogVariables& variables = state_.fileDialog;
    // The user's own files start where the user chose one last, else in the
    // documents folder; a request for the program's data names its folder.
    bool usersFile = request.folder.empty();
    // An empty request with a last folder of "/home/u/songs" starts there; with no last folder it
    // starts in the documents folder. A folder named in the request wins over both.
    variables.startFolder = !usersFile                      ? request.folder
                            : !variables.lastFolder.empty() ? variables.lastFolder
                                                            : UserDocumentsFolder().string();
    variables.pattern = request.pattern;
    variables.mode = request.mode;
    // The dialog keeps its own translated title.
    auto dialog = loadDialog<FileDialog>();
    dialog->proposeName(request.fileName);
    services_.modal.run(*dialog);
    std::string chosen = ChosenPath(variables);
    // A choice made in a folder named by the request leaves lastFolder alone, so picking program
    // data does not move where the user's next file dialog starts. Choosing "/home/u/songs/a.mus"
    // stores "/home/u/songs".
    if (usersFile && !chosen.empty())
        variables.lastFolder = std::filesystem::path(chosen).parent_path().string();
    return chosen;
}

DialogOutcome<GraphicsOptionsForm> Workbench::runGraphicsOptionsDialog(
    const GraphicsOptionsForm& form) {
    auto dialog = loadDialog<GraphicsOptionsDialog>();
    dialog->fill(form);
    services_.modal.run(*dialog);
    return {dialog->form(), dialog->cancelled()};
}

// Loaded for one showing: it opens at zoom 1 on the first page.
void Workbench::runDiagramWindow() {
    DiagramWindow window(context(), frame_);
    noteLoad(window.objectName(), window.load());
    services_.modal.run(window);
}

// Call it after start(): before that, frame_ is null and the prompts would get no parent. The
// chooser captures this workbench, so it may be used only while the workbench lives.
void Workbench::attachPrompts(DialogPrompts& prompts) {
    prompts.setParent(frame_);
    prompts.setFileChooser([this](const FileRequest& request) { return chooseFile(request); });
}

// Leaves the frame and the main window standing. The finder's own unload() runs before any window
// in the list is deleted, so it still finds the others loaded.
void Workbench::unloadSecondaryWindows() {
    // Before they go, their places for the next run.
    if (frame_)
        frame_->rememberPlaces();
    unloadToolbar(ToolbarOf::MainWindow);
    if (finder_)
        finder_->unload();
    for (QWidget* window : std::initializer_list<QWidget*>{
             tablature_, soundSettings_, fretboardChord_, staffChord_, songSheet_, finder_}) {
        if (!window)
            continue;
        // The subwindow must be read before its content is deleted. Deleting the content first
        // takes it out of the subwindow, so the second delete removes just the empty shell, which
        // would otherwise stay in the frame.
        QWidget* child = window->parentWidget();
        delete window;
        delete child;
    }
    // These two dialogs are kept between runs and are not in the list above; their pointers become
    // null, so a later use builds them anew.
    delete midiImportDialog_.data();
    delete progressions_.data();
}

// Records only sections that had to be rebuilt. Entries are never removed, so a window that is
// loaded again can add its section a second time.
void Workbench::noteLoad(const QString& section, bool rebuilt) {
    if (rebuilt)
        rebuiltSections_.push_back(section);
}

}  // namespace velmo
