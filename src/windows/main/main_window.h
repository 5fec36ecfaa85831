// The main window: the catalogue of scales and chords, the tonalities, the
// current object, the results list and the keyboard picture; the hub from
// which every analysis runs and the other windows open.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <array>
#include <functional>
#include <map>

#include "base/log_file.h"
#include "base/run_control.h"
#include "core/analysis_view.h"
#include "core/catalogue.h"
#include "core/harmonic_list.h"
#include "core/harmony_settings.h"
#include "platform/command_label.h"
#include "windows/main/keyboard_view.h"
#include "windows/shared/menu_tree.h"
#include "windows/shared/program_window.h"

namespace velmo {

class MainWindow : public ProgramWindow, public MainWindowLink {
    Q_OBJECT
public:
    // The form name: the section of its texts in the settings file.
    static constexpr const char* kFormName = "Form1";
    // How often an unload put off by running work looks again.
    static constexpr int kUnloadRetryMs = 20;
    explicit MainWindow(const WindowContext& context);

    std::vector<QObject*> controls() const override { return controls_; }
    std::vector<QAction*> menuBarActions() const override { return menus_.barActions(); }

    // Window load, in the documented order. Returns whether the translation
    // section had to be rebuilt.
    bool load();
    // Window unload: every other window, then the logs.
    void unload();

    // Controls, by their names.
    QListWidget* List3 = nullptr;         // tonalities
    std::array<QListWidget*, 2> List4{};  // 0 scales, 1 chords
    QListWidget* List5 = nullptr;         // results, harmonic list
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr;
    QLineEdit *Text6 = nullptr, *Text9 = nullptr, *Text12 = nullptr;
    KeyboardView* Picture2 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;
    CommandLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;

    // Menus and menu items by name (several elements share "AccordatureVarie").
    QMenu* menu(const QString& name) const { return menus_.menu(name); }
    QAction* item(const QString& name) const { return menus_.item(name); }

    // Window state of the analyses.
    int CurrentTonic = 0;
    std::string AnalysedTitle;

    LogFile& analysisLog() { return state().logs.analysis; }
    LogFile& tablatureLog() { return state().logs.tablature; }

    QListWidget* shownCatalogue() const { return List4[state().catalogueMode]; }
    // A catalogue list's entries and its selected index (-1 for none).
    CatalogueList catalogueList(const QListWidget* list) const;

    void ShowScales();
    void ShowChords();
    void RunToolbarCommand(int code);
    // Each time the window becomes active.
    void onActivated();
    // Another window of the frame became active.
    void onDeactivated();

    // What the other windows ask of the main window.
    int selectedKey() const override;
    void selectKey(int key) override;
    std::string objectFormula() const override;
    void showComposition(const std::string& notes) override;
    void showSearchBusy(bool busy) override;
    void enableMidiCommands(bool enabled) override;
    void showSoundActive(bool on) override;
    void sendCommand(int code) override;
    void showStaffChord(int root, const std::string& formula, const std::string& titles) override;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void connectControls();
    void connectMenus();

    void onTonalityClicked(int row);
    void onCatalogueClicked(int list, int row);
    void onCatalogueDoubleClicked(const QString& entry);
    void onResultClicked(QListWidgetItem* item);
    void onResultDoubleClicked(QListWidgetItem* item);
    void onNameOrFormulaChanged();
    void onNameKeyReleased();
    void removeSelectedResults();
    void showPopup(const QString& name);
    // Importa .MUS: a melody file's notes become the current song.
    void ImportMelody();

    // The current object (main_window_object.cpp).
    void loadCatalogue();
    void deriveNotes(const std::string& formula, int root);
    void deriveNotes(const std::string& formula, int root, int tonic);
    void describeObject();
    // The harmony and scale analyses and the harmonic list (main_window_harmony.cpp).
    using Analysis = std::function<void(AnalysisView&, LogSink&, RunControl&)>;
    void connectHarmonyCommands();
    // Copies the controls into a view, runs the analysis on it (letting events
    // run on a time budget) and shows the view's changes.
    void runAnalysis(const Analysis& analysis);
    AnalysisView analysisView() const;
    void showAnalysis(const AnalysisView& view);
    void editHarmonicList(const std::function<void(EntryList&)>& edit);
    void askHarmonySetting(HarmonySetting setting);
    void showSettingCaption(HarmonySetting setting);
    void showSubscaleCaptions();
    void askHarmonization();
    void findSubscales();
    void resolveChord();
    void copyResultsToClipboard();
    void pasteResultsFromClipboard();
    // The catalogue lists (main_window_catalogue.cpp).
    void connectCatalogueCommands();
    void editCatalogue(bool (*edit)(CatalogueList&, std::string_view, std::string_view));
    void removeCatalogueEntry();
    void confirmThen(const char* question, const std::function<void()>& action);
    void reportFailure(const std::string& message);
    // The instrument and the fretboard (main_window_tuning.cpp).
    void connectTuningCommands();
    void addTuningItem(const std::string& entry);
    void chooseTuning(QAction* item);
    void storeTuning();
    void askStringCount();
    void showFretboard();

    // The play commands and the sound menu items (main_window_sound.cpp).
    void connectSoundCommands();

    void openLogs();
    void followActivationInFrame();
    void showToolbar();
    // A menu item's caption with a value: its own text, TAB, the value.
    void askTransposition();
    void askPlayingSpeed();
    void analyse();
    void showPreviousAnalysis();

    std::vector<QObject*> controls_;
    MenuTree menus_{this, controls_};
    int activationToggle_ = 0;
};

}  // namespace velmo
