// A seeded random walk through the windows: menus, buttons, lists, typed
// values from a table of ordinary and hostile inputs, window moves and
// closes, key presses, and Stop (or another click) while long work runs.
// Every question the program asks is answered at random, every dialog is
// clicked at random and then closed. The walk reports a window that gives no
// answer for 2 s (no event let through, no action ended), the finder found
// gone after an action that did not end the program, and the memory it
// takes as it goes; a crash or a sanitizer finding ends the process.
//
// The suite runs it for five seconds. A long run, under a window system:
//   VELMO_WALK_SECONDS=3600 VELMO_WALK_SEED=7 VELMO_WALK_LOG=walk.log
//     xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb
//     bin/windows_tests --gtest_filter='RandomWalk.*'
// A seed chooses the walk's steps; where long work lets events run depends
// on the machine's speed, so two runs of one seed part where work runs long.
// VELMO_WALK_ACTIONS=N ends after N actions.
#include <execinfo.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>

#include "app/workbench.h"
#include "base/settings_file.h"
#include "midi/recording_output.h"
#include "platform/modal_runner.h"
#include "platform/prompts.h"
#include "platform/tooltip_window.h"
#include "platform/velmo_window.h"
#include "qt_app.h"
#include "recording_speaker.h"
#include "support/recording_programs.h"
#include "temp_folder.h"
#include "windows/main/frame_window.h"

namespace velmo::testing {
namespace {

namespace fs = std::filesystem;
using WallClock = std::chrono::steady_clock;

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

constexpr std::int64_t kStuckMs = 2000;
constexpr std::int64_t kFailMs = 10'000;
// A window that never answers again ends the walk with what it was doing.
constexpr std::int64_t kGiveUpMs = 60'000;

// A walk that gives up says where the user-interface thread stood: the
// watchdog sends it this signal, and its handler writes its stack.
constexpr int kWhereSignal = SIGUSR1;

void WriteStackAndAbort(int) {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_print_stack_trace();
#else
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);
#endif
    std::abort();
}

long EnvNumber(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

std::int64_t WallMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               WallClock::now().time_since_epoch())
        .count();
}

long ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

// What a user types: ordinary values and hostile ones.
const std::vector<std::string> kTypedValues = {
    "",
    "0",
    "1",
    "2",
    "5",
    "12",
    "-1",
    "0.4",
    "100",
    "999999999",
    "-2147483649",
    "1e308",
    "abc",
    "C",
    "Am7",
    "0221222",
    "043",
    "X 3 2 0 1 0",
    "0E 0A 1D 1G 1B 2E",
    "e 204f 204g 204",
    "c 302ea302ga302\\ 000",
    std::string(300, '9'),
    std::string(5000, 'x'),
    "\xE0\xE8\xEC\xF2\xF9\xB0\xA7",
    "'\"\\%s%n$(true);|&",
    "no-folder/../name.txt",
    "C              [X 3 2 0 1 0]",
};

// The walk's source of every choice, seeded.
class Chance {
public:
    explicit Chance(unsigned seed) : engine_(seed) {}
    int below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    bool oneIn(int n) { return below(n) == 0; }
    template <class T>
    const T& pick(const std::vector<T>& items) {
        return items[std::size_t(below(int(items.size())))];
    }

private:
    std::mt19937 engine_;
};

// The time of the walk: the wall clock's, so that work lets events run on
// its budget as in the program, while waiting takes no time.
class WalkClock : public Clock {
public:
    std::function<void()> onPump;
    std::int64_t nowMs() override { return WallMs() - start_ + skipped_; }
    void pumpEvents() override {
        timers_.runDue(nowMs());
        if (onPump)
            onPump();
    }
    void waitMs(std::int64_t ms) override {
        skipped_ += std::max<std::int64_t>(ms, 0);
        pumpEvents();
    }
    void callAfter(std::int64_t ms, std::function<void()> action) override {
        timers_.add(nowMs() + ms, std::move(action));
    }

private:
    std::int64_t start_ = WallMs();
    std::int64_t skipped_ = 0;
    PendingActions timers_;
};

// Answers every question at random: a button, a typed value, a file.
class RandomPrompts : public Prompts {
public:
    RandomPrompts(Chance& chance, std::vector<std::string> files, std::function<void()> asked)
        : chance_(chance), files_(std::move(files)), asked_(std::move(asked)) {}
    Answer message(const std::string&, MessageButtons buttons, MessageIcon,
                   const std::string&) override {
        asked_();
        switch (buttons) {
            case MessageButtons::Ok:
                return Answer::Ok;
            case MessageButtons::OkCancel:
                return chance_.oneIn(2) ? Answer::Ok : Answer::Cancel;
            case MessageButtons::YesNo:
                return chance_.oneIn(2) ? Answer::Yes : Answer::No;
            case MessageButtons::YesNoCancel:
                return std::vector<Answer>{Answer::Yes, Answer::No,
                                           Answer::Cancel}[chance_.below(3)];
        }
        return Answer::Ok;
    }
    std::string input(const std::string&, const std::string&,
                      const std::string& defaultValue) override {
        asked_();
        return chance_.oneIn(3) ? defaultValue : chance_.pick(kTypedValues);
    }
    std::string chooseFile(const FileRequest&) override {
        asked_();
        return chance_.oneIn(5) ? std::string() : chance_.pick(files_);
    }

private:
    Chance& chance_;
    std::vector<std::string> files_;
    std::function<void()> asked_;
};

// Shows each dialog, lets the walk click in it a few times, then closes it
// when no click did.
class RandomModalRunner : public ModalRunner {
public:
    std::function<void(QWidget&)> clickIn;
    void run(QWidget& dialog) override {
        QPointer<QWidget> alive(&dialog);
        QPointer<QWidget> outer = innermost;
        innermost = &dialog;
        dialog.show();
        ++depth;
        for (int i = 0; i < 6 && alive && alive->isVisible(); ++i)
            clickIn(dialog);
        --depth;
        innermost = outer;
        if (alive && alive->isVisible())
            alive->close();
        if (alive)
            alive->hide();
    }
    int depth = 0;
    QPointer<QWidget> innermost;  // the dialog open deepest, while one is
};

struct Findings {
    std::vector<std::string> stuck;
    std::vector<std::string> finderGone;
    std::vector<long> memory;  // resident MB, sampled as the walk goes
    long actions = 0;
    long restarts = 0;
    long pumps = 0;
    long stopsDuringWork = 0;
};

class RandomWalk : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        seed = unsigned(EnvNumber("VELMO_WALK_SEED", 26));
        chance = std::make_unique<Chance>(seed);
        prepareFiles();
        prompts = std::make_unique<RandomPrompts>(*chance, files, [this] { beat(); });
        modal.clickIn = [this](QWidget& dialog) { actIn(&dialog, "dialog " + name(&dialog)); };
        clock.onPump = [this] { duringWork(); };
        if (const char* log = std::getenv("VELMO_WALK_LOG"))
            actionLog.open(log);
        start();
        // A pop-up menu runs a loop of its own until it closes: pick in it.
        QObject::connect(&popups, &QTimer::timeout, [this] { pickInPopup(); });
        popups.start(50);
        userInterfaceThread = pthread_self();
        std::signal(kWhereSignal, WriteStackAndAbort);
        watchdog = std::thread([this] { watch(); });
    }

    void TearDown() override {
        popups.stop();
        watching = false;
        watchdog.join();
        workbench.reset();
    }

    void prepareFiles() {
        fs::copy_file(deliveredSettings(), folder / "VelmoGtr.INI");
        fs::copy(fs::path(VELMO_SOURCE_DIR) / "data" / "Archivi", folder / "Archivi");
        WriteBytes(folder / "song.mus", "e 204f 204g 204a 204\\ 000b 204c 304\r\n");
        WriteBytes(folder / "long.mus", [] {
            std::string song;
            for (int i = 0; i < 60; ++i)
                song += "c 302";
            return song;
        }());
        WriteBytes(folder / "ones.mid", std::string(64, '\x01'));
        WriteBytes(folder / "noise.ads", std::string(3000, '\x9C'));
        files = {(folder / "song.mus").string(),
                 (folder / "long.mus").string(),
                 (folder / "ones.mid").string(),
                 (folder / "noise.ads").string(),
                 (folder / "Archivi" / "Accordi.ads").string(),
                 (folder / "Archivi" / "nuovo.ads").string(),
                 (folder / "new-file").string(),
                 (folder / "no-folder" / "file.txt").string(),
                 folder.path().string()};
        // A copy: what the walk picks it may also write over.
        fs::copy_file(fs::path(VELMO_SOURCE_DIR) / "docs" / "guide" / "melodia.mid",
                      folder / "melodia.mid");
        files.push_back((folder / "melodia.mid").string());
    }

    static fs::path deliveredSettings() {
        return fs::path(VELMO_SOURCE_DIR) / "data" / "VelmoGtr.INI";
    }

    void start() {
        settings = std::make_unique<SettingsFile>(folder / "VelmoGtr.INI");
        midi = std::make_unique<RecordingBackend>(
            clock, std::vector<MidiDevice>{{kBuiltInSynthesizerId, kBuiltInSynthesizerName},
                                           {0, "Porta MIDI 0"}});
        workbench = std::make_unique<Workbench>(
            PlatformServices{*settings, *prompts, clock, tooltips, modal, folder.path(), programs},
            SoundDevices{*midi, speaker});
        workbench->start();
    }

    // --- the watchdog ---------------------------------------------------

    void beat() { heartbeat = WallMs(); }

    void doing(const std::string& what) {
        {
            std::lock_guard<std::mutex> lock(current);
            action = what;
        }
        if (actionLog)
            actionLog << findings.actions << " " << what << "\n" << std::flush;
        beat();
    }

    // While a window is silent past kStuckMs, the report of it grows with
    // the silence; the walk takes it once the window answers.
    void watch() {
        while (watching) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::int64_t silent = WallMs() - heartbeat;
            if (silent > kGiveUpMs) {
                std::lock_guard<std::mutex> lock(current);
                std::fprintf(stderr, "random walk: no answer for %lld ms during %s: giving up\n",
                             static_cast<long long>(silent), action.c_str());
                pthread_kill(userInterfaceThread, kWhereSignal);
                std::this_thread::sleep_for(std::chrono::seconds(10));
                std::abort();
            }
            if (silent > kStuckMs) {
                std::lock_guard<std::mutex> lock(current);
                stuckNow = "no answer for " + std::to_string(silent) + " ms during " + action;
            }
        }
    }

    // --- what the walk does ---------------------------------------------

    static std::string name(QObject* object) {
        if (auto* widget = qobject_cast<QWidget*>(object);
            widget && !widget->windowTitle().isEmpty())
            return object->objectName().toStdString() + " '" + widget->windowTitle().toStdString() +
                   "'";
        return object->objectName().toStdString();
    }

    // The windows a user sees: the frame's subwindows and the top-level ones.
    std::vector<QWidget*> visibleWindows() const {
        std::vector<QWidget*> windows;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && !qobject_cast<QMenu*>(top))
                windows.push_back(top);
        }
        return windows;
    }

    template <class W>
    std::vector<W*> visibleChildren(QWidget* within) const {
        std::vector<W*> found;
        for (W* child : within->findChildren<W*>()) {
            if (child->isVisible() && child->isEnabled())
                found.push_back(child);
        }
        return found;
    }

    // The menus a user opens in `within`: its menu bars', and those of its
    // windows (which the frame's bar shows for the active one).
    std::vector<QMenu*> topMenus(QWidget* within) const {
        std::vector<QAction*> tops;
        for (QMenuBar* bar : visibleChildren<QMenuBar>(within)) {
            QList<QAction*> actions = bar->actions();
            tops.insert(tops.end(), actions.begin(), actions.end());
        }
        for (VelmoWindow* window : visibleChildren<VelmoWindow>(within)) {
            std::vector<QAction*> actions = window->menuBarActions();
            tops.insert(tops.end(), actions.begin(), actions.end());
        }
        std::vector<QMenu*> menus;
        for (QAction* top : tops) {
            if (top->menu() && top->isVisible() && top->isEnabled())
                menus.push_back(top->menu());
        }
        return menus;
    }

    // Opens the menu (as a click on it does, so that it fills itself) and
    // picks one of its items, going down into submenus.
    QAction* openAndPick(QMenu* menu) {
        for (int depth = 0; menu && depth < 4; ++depth) {
            QMetaObject::invokeMethod(menu, "aboutToShow");
            std::vector<QAction*> items;
            for (QAction* item : menu->actions()) {
                if (item->isEnabled() && item->isVisible() && !item->isSeparator())
                    items.push_back(item);
            }
            if (items.empty())
                return nullptr;
            QAction* item = chance->pick(items);
            if (!item->menu())
                return item;
            menu = item->menu();
        }
        return nullptr;
    }

    // One action somewhere in `within` (a window or a dialog).
    void actIn(QWidget* within, const std::string& where) {
        switch (chance->below(10)) {
            case 0:
            case 1:
            case 2:
                return triggerMenu(within, where);
            case 3:
            case 4:
                return clickButton(within, where);
            case 5:
                return chance->oneIn(2) ? useList(within, where) : clickSomewhere(within, where);
            case 6:
            case 7:
                return typeValue(within, where);
            case 8:
                return chance->oneIn(2) ? pressKey(within, where) : clickSomewhere(within, where);
            default:
                return useCombo(within, where);
        }
    }

    void triggerMenu(QWidget* within, const std::string& where) {
        std::vector<QMenu*> menus = topMenus(within);
        if (menus.empty())
            return;
        QAction* item = openAndPick(chance->pick(menus));
        if (!item)
            return;
        // Leaving the program is one choice among many, not one in a few.
        if (item->objectName() == "Exit" && !chance->oneIn(20))
            return;
        doing(where + ": menu " + item->objectName().toStdString() + " '" +
              item->text().toStdString() + "'");
        item->trigger();
    }

    void clickButton(QWidget* within, const std::string& where) {
        std::vector<QAbstractButton*> buttons = visibleChildren<QAbstractButton>(within);
        if (buttons.empty())
            return;
        QAbstractButton* button = chance->pick(buttons);
        doing(where + ": button " + name(button) + " '" + button->text().toStdString() + "'");
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void useList(QWidget* within, const std::string& where) {
        std::vector<QListWidget*> lists = visibleChildren<QListWidget>(within);
        if (lists.empty())
            return;
        QListWidget* list = chance->pick(lists);
        if (list->count() == 0)
            return;
        int row = chance->below(list->count());
        QPointer<QListWidget> alive(list);
        switch (chance->below(4)) {
            case 0:
                doing(where + ": list " + name(list) + " row " + std::to_string(row));
                list->setCurrentRow(row);
                return;
            case 1:
                doing(where + ": list " + name(list) + " click " + std::to_string(row));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->item(row)).center());
                return;
            case 2:
                doing(where + ": list " + name(list) + " double click " + std::to_string(row));
                list->scrollToItem(list->item(row));
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                                   list->visualItemRect(list->item(row)).center());
                return;
            default:
                doing(where + ": list " + name(list) + " Delete at " + std::to_string(row));
                list->setCurrentRow(row);
                if (alive)
                    QTest::keyClick(list, Qt::Key_Delete);
        }
    }

    void typeValue(QWidget* within, const std::string& where) {
        std::vector<QWidget*> boxes;
        for (QLineEdit* box : visibleChildren<QLineEdit>(within)) {
            if (!box->isReadOnly())
                boxes.push_back(box);
        }
        for (QTextEdit* box : visibleChildren<QTextEdit>(within))
            boxes.push_back(box);
        for (QPlainTextEdit* box : visibleChildren<QPlainTextEdit>(within))
            boxes.push_back(box);
        if (boxes.empty())
            return;
        QWidget* box = chance->pick(boxes);
        const std::string& value = chance->pick(kTypedValues);
        doing(where + ": type into " + name(box) + " '" + value.substr(0, 40) + "'");
        QString text = QString::fromLatin1(value.data(), qsizetype(value.size()));
        QPointer<QWidget> alive(box);
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->setText(text);
        else if (auto* rich = qobject_cast<QTextEdit*>(box))
            rich->setPlainText(text);
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
            plain->setPlainText(text);
        if (alive && alive->isVisible() && chance->oneIn(2))
            QTest::keyClick(alive, Qt::Key_Return);
    }

    void pressKey(QWidget* within, const std::string& where) {
        static const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
            {Qt::Key_Return, {}},
            {Qt::Key_Escape, {}},
            {Qt::Key_Delete, {}},
            {Qt::Key_Up, {}},
            {Qt::Key_Down, {}},
            {Qt::Key_Space, {}},
            {Qt::Key_S, Qt::ControlModifier},
            {Qt::Key_O, Qt::ControlModifier},
            {Qt::Key_P, Qt::ControlModifier},
            {Qt::Key_F1, {}},
        };
        std::vector<QWidget*> targets = visibleChildren<QWidget>(within);
        if (targets.empty())
            return;
        QWidget* target = chance->pick(targets);
        auto [key, modifiers] = chance->pick(keys);
        doing(where + ": key " + std::to_string(int(key)) + " to " + name(target));
        QTest::keyClick(target, key, modifiers);
    }

    // A click (or a right click, or a double click) anywhere on a widget: the
    // toolbars' icons, the pictures, the staff and the fretboard answer these.
    void clickSomewhere(QWidget* within, const std::string& where) {
        std::vector<QWidget*> targets = visibleChildren<QWidget>(within);
        if (targets.empty())
            return;
        QWidget* target = chance->pick(targets);
        QPoint at(chance->below(std::max(target->width(), 1)),
                  chance->below(std::max(target->height(), 1)));
        Qt::MouseButton button = chance->oneIn(5) ? Qt::RightButton : Qt::LeftButton;
        bool twice = chance->oneIn(6);
        doing(where + ": " + (twice ? "double " : "") +
              (button == Qt::RightButton ? "right click" : "click") + " at " +
              std::to_string(at.x()) + "," + std::to_string(at.y()) + " on " + name(target));
        // A press may unload the widget it lands on (the window system then
        // sends the release elsewhere): nothing more goes to a widget gone.
        QPointer<QWidget> alive(target);
        QTest::mousePress(target, button, {}, at);
        if (alive)
            QTest::mouseRelease(target, button, {}, at);
        if (twice && alive) {
            QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(at),
                                    QPointF(target->mapToGlobal(at)), button, button, {});
            QCoreApplication::sendEvent(target, &doubleClick);
            if (alive)
                QTest::mouseRelease(target, button, {}, at);
        }
    }

    // Triggers an item of the menu that popped up, or closes it.
    void pickInPopup() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        std::vector<QAction*> items;
        for (QAction* item : menu->actions()) {
            if (item->isEnabled() && item->isVisible() && !item->isSeparator() && !item->menu())
                items.push_back(item);
        }
        menu->close();
        if (!items.empty() && !chance->oneIn(3)) {
            QAction* item = chance->pick(items);
            doing("pop-up item " + item->objectName().toStdString() + " '" +
                  item->text().toStdString() + "'");
            item->trigger();
        }
    }

    void useCombo(QWidget* within, const std::string& where) {
        std::vector<QComboBox*> combos = visibleChildren<QComboBox>(within);
        if (combos.empty())
            return;
        QComboBox* combo = chance->pick(combos);
        if (combo->count() == 0)
            return;
        int index = chance->below(combo->count());
        doing(where + ": combo " + name(combo) + " item " + std::to_string(index));
        combo->setCurrentIndex(index);
    }

    // Moves, resizes, minimizes, restores or closes a window of the frame.
    void moveWindow() {
        FrameWindow* frame = workbench->frameWindow();
        if (!frame)
            return;
        std::vector<QMdiSubWindow*> windows = visibleChildren<QMdiSubWindow>(frame);
        if (windows.empty())
            return;
        QMdiSubWindow* window = chance->pick(windows);
        QPoint to(chance->below(1200) - 100, chance->below(800) - 50);
        switch (chance->below(8)) {
            case 0:
                // Closing the main window ends the program: now and then only.
                if (window->widget()->objectName() == "Form1" && !chance->oneIn(10))
                    return;
                doing("window " + name(window->widget()) + " close");
                window->close();
                return;
            case 1:
                doing("window " + name(window->widget()) + " minimize");
                window->showMinimized();
                return;
            case 2:
                doing("window " + name(window->widget()) + " restore");
                window->showNormal();
                return;
            case 3:
                doing("window " + name(window->widget()) + " resize");
                window->resize(chance->below(1500) + 1, chance->below(1000) + 1);
                return;
            default:
                doing("window " + name(window->widget()) + " move");
                window->move(to);
                window->setFocus();
        }
    }

    // While long work lets events run: now and then Stop, or another click.
    void duringWork() {
        beat();
        ++findings.pumps;
        if (inWorkAction || !chance->oneIn(40))
            return;
        inWorkAction = true;
        // A modal dialog keeps the other windows from the user: work started
        // from it (a song played until Stop) can only be ended by Esc.
        if (modal.depth > 0) {
            if (QWidget* dialog = modal.innermost; dialog && chance->oneIn(2)) {
                ++findings.stopsDuringWork;
                doing("during work: Esc in " + name(dialog));
                QTest::keyClick(dialog, Qt::Key_Escape);
            }
            inWorkAction = false;
            return;
        }
        QWidget* stop = nullptr;
        for (QWidget* window : visibleWindows()) {
            for (QAbstractButton* button : visibleChildren<QAbstractButton>(window)) {
                if (button->text().startsWith("Stop", Qt::CaseInsensitive))
                    stop = button;
            }
        }
        if (stop && !chance->oneIn(4)) {
            ++findings.stopsDuringWork;
            doing("during work: Stop");
            QTest::mouseClick(stop, Qt::LeftButton);
        } else if (chance->oneIn(2)) {
            moveWindow();
        } else if (std::vector<QWidget*> windows = visibleWindows(); !windows.empty()) {
            QWidget* window = chance->pick(windows);
            useList(window, "during work " + name(window));
        }
        inWorkAction = false;
    }

    void step() {
        bool finderLoaded = workbench->chordFinderWindow() != nullptr;
        if (chance->oneIn(10)) {
            moveWindow();
        } else if (std::vector<QWidget*> windows = visibleWindows(); !windows.empty()) {
            QWidget* window = chance->pick(windows);
            actIn(window, name(window));
        }
        QApplication::processEvents();
        beat();
        takeStuck();
        if (finderLoaded && !workbench->chordFinderWindow()) {
            // Closing the main window ends the program on the next event run:
            // a close picked in a pop-up while events ran has not reached the
            // frame yet.
            QApplication::processEvents();
        }
        FrameWindow* frame = workbench->frameWindow();
        if (!frame || !frame->isVisible()) {
            // The program was left: start it again, as a user would.
            ++findings.restarts;
            doing("restart");
            workbench.reset();
            QApplication::processEvents();
            start();
            return;
        }
        if (finderLoaded && !workbench->chordFinderWindow()) {
            std::lock_guard<std::mutex> lock(current);
            findings.finderGone.push_back(action);
        }
    }

    void takeStuck() {
        std::lock_guard<std::mutex> lock(current);
        if (!stuckNow.empty())
            findings.stuck.push_back(stuckNow);
        stuckNow.clear();
    }

    std::string report() const {
        std::string text = "random walk: seed " + std::to_string(seed) + ", " +
                           std::to_string(findings.actions) + " actions, " +
                           std::to_string(findings.pumps) + " event runs during work, " +
                           std::to_string(findings.stopsDuringWork) + " Stops during work, " +
                           std::to_string(findings.restarts) + " restarts\n";
        if (!findings.memory.empty()) {
            text += "memory (MB, resident, sampled over the walk):";
            for (long megabytes : findings.memory)
                text += " " + std::to_string(megabytes);
            text += "\n";
        }
        for (const std::string& stuck : findings.stuck)
            text += "stuck: " + stuck + "\n";
        for (const std::string& gone : findings.finderGone)
            text += "finder gone after: " + gone + "\n";
        return text;
    }

    TempFolder folder;
    unsigned seed = 0;
    std::unique_ptr<Chance> chance;
    std::vector<std::string> files;
    std::unique_ptr<RandomPrompts> prompts;
    WalkClock clock;
    TooltipService tooltips;
    RandomModalRunner modal;
    RecordingPrograms programs;
    std::unique_ptr<RecordingBackend> midi;
    RecordingSink speaker;
    std::unique_ptr<SettingsFile> settings;
    std::unique_ptr<Workbench> workbench;

    Findings findings;
    bool inWorkAction = false;
    std::ofstream actionLog;
    std::atomic<std::int64_t> heartbeat{WallMs()};
    std::atomic<bool> watching{true};
    std::mutex current;
    std::string action = "start";
    std::string stuckNow;  // written by the watchdog under `current`
    std::thread watchdog;
    pthread_t userInterfaceThread{};
    QTimer popups;
};

TEST_F(RandomWalk, ThroughTheWindowsWithoutAFault) {
    const std::int64_t seconds = EnvNumber("VELMO_WALK_SECONDS", 5);
    const long maxActions = EnvNumber("VELMO_WALK_ACTIONS", 0);
    const std::int64_t end = WallMs() + seconds * 1000;
    // Ten samples of the memory in a short walk, one a minute in a long one.
    const std::int64_t kSampleMs = std::clamp<std::int64_t>(seconds * 100, 200, 60'000);
    std::int64_t nextSample = WallMs();
    while (WallMs() < end && (maxActions == 0 || findings.actions < maxActions)) {
        step();
        ++findings.actions;
        if (WallMs() >= nextSample) {
            findings.memory.push_back(ResidentMegabytes());
            nextSample += kSampleMs;
        }
    }
    takeStuck();
    std::string text = report();
    std::cout << text;
    if (actionLog)
        actionLog << text;
    // A window silent for 2 s is reported; one silent for 10 s fails the
    // walk (a loaded machine may slow a window down, never that much).
    for (const std::string& stuck : findings.stuck)
        EXPECT_LT(std::stol(stuck.substr(std::string("no answer for ").size())), kFailMs) << text;
    EXPECT_TRUE(findings.finderGone.empty()) << text;
    // Memory may settle in the first minutes (caches, fonts): after the first
    // tenth of the walk it must not keep growing. Under AddressSanitizer the
    // resident set also grows with the sanitizer's quarantine of freed memory
    // (up to 256 MB) for the first minutes: a short walk there measures nothing.
    const bool quarantineFills = kUnderAddressSanitizer && seconds < 600;
    if (findings.memory.size() >= 10 && !quarantineFills) {
        long settled = findings.memory[findings.memory.size() / 10];
        EXPECT_LT(findings.memory.back() - settled, 200) << text;
    }
}

}  // namespace
}  // namespace velmo::testing
