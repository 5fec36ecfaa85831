// The finder's functions on stored positions, in its Funzioni menu: the chord
// connection, the chord-melody progressions and the smoothest path through a
// progression.
#include <QClipboard>
#include <QGuiApplication>

#include "base/file_io.h"
#include "finder/chords/search_presets.h"
#include "finder/connection/connection_dialog.h"
#include "platform/qt_text.h"
#include "windows/finder/chord_finder_window.h"

namespace velmo {

namespace {

// Runs the chord connection, the chord-melody progressions and the smoothest path, and shows their
// results in the finder. The handlers gather the clipboard, the labels and the selected entries,
// then start the engine inside runWork, which supplies the RunControl. The three connection
// commands share runConnection and differ in the callable they hand it. The connection and
// progression engines write into text1_ and report through the listener methods at the end, while
// the path returns a report that is shown once it is complete.
constexpr double kConnectionFontSize = 7;
constexpr double kProgressionFontSize = 8.25;
constexpr const char* kProgressionFile = "TabProgr.txt";

// The clipboard's text with CR LF line ends, as the chord lists are read
// whatever program put it there.
std::string ClipboardLines() {
    QString text = QGuiApplication::clipboard()->text();
    // The line ends are first reduced to LF and then widened again. Widening at once would turn a
    // CR LF already there into CR CR LF.
    text.replace("\r\n", "\n");
    text.replace('\n', "\r\n");
    return FromQt(text);
}

// A value caption: the item's text without its "...", a TAB and the value.
void ShowValue(QAction* item, int value) {
    // Whatever follows the first TAB is dropped, so repeated calls replace the value instead of
    // adding another: "DistanzaMaxNote..." with 5 becomes "DistanzaMaxNote", TAB, 5, and a later 7
    // takes the place of the 5.
    QString text = item->text().section('\t', 0, 0);
    if (text.endsWith("..."))
        text.chop(3);
    item->setText(text + "\t" + QString::number(value));
}

}  // namespace

// Made after every other control, so that the others keep their keys in the
// settings file; they stand at the end of the Funzioni menu.
void ChordFinderWindow::buildPathMenu() {
    // The Funzioni menu has to exist already; buildFunctionMenus makes it, so buildMenus calls
    // that first.
    QMenu* functions = menu("Funzioni");
    menus_.addItem(functions, "PercorsoMinimo", "PercorsoMinimo");
    menus_.addItem(functions, "FattoreSpostamentoMano", "FattoreSpostamentoMano");
    menus_.addItem(functions, "FattoreGiocabilita", "FattoreGiocabilità");
    QMenu* guitarist = menus_.addMenu(functions, "Chitarrista", "Chitarrista");
    menus_.addItem(guitarist, "PresetChitarrista", "Preset del chitarrista");
    menus_.addSeparator(guitarist);
    menus_.addCheck(guitarist, "PosizioniDellaMano", "Posizioni della mano");
    menus_.addCheck(guitarist, "OrdinePerGiocabilita", "Ordina per giocabilità");
    menus_.addItem(guitarist, "DifficoltaMassimaAccordi", "Difficoltà massima...");
}

// The guitarist preset: the search lists the shapes chord books print,
// easiest first, and the smoothest path weighs their difficulty; the search
// runs at once on the finder's chord.
void ChordFinderWindow::applyGuitaristChoice() {
    if (searching())
        return;
    ApplyGuitaristPreset(settings);
    ApplyPathPreset(kGuitaristPreset, path);
    // The preset sets the order without a click on its menu item, so the handler that normally
    // saves it does not run and the value is saved here.
    rememberOrder();
    showSearchSettings();
    showFunctionSettings();
    // The preset stays applied when the formula box holds nothing that can be searched; only the
    // search is left out.
    if (CanStartSearch(FromQt(Text2->text())))
        StartSearch();
}

void ChordFinderWindow::rememberOrder() {
    services().settings.write("Settings", kPlayabilityOrderKey,
                              settings.OrdinePerGiocabilita ? "1" : "0");
}

void ChordFinderWindow::connectFunctionMenus() {
    // The handlers listen to triggered, which a user's click emits and setChecked does not.
    // showFunctionSettings can therefore set the marks without running the commands behind them.
    auto on = [this](const QString& name, auto handler) {
        connect(item(name), &QAction::triggered, this, handler);
    };
    on("ElaboraAccordi", [this] { ElaboraAccordi(); });
    on("CollegaAccordi", [this] { ConnectChords(); });
    // Qt has already flipped the mark when the handler runs, so it is first put back to the value
    // held in connection.
    on("TuttiSelezionati", [this] {
        showFunctionSettings();  // the check mark follows the dialog only
        ConnectStoredChords();
    });
    on("DistanzaMaxNote", [this] {
        // An empty answer is passed on as nullopt, and ApplyMaxVoiceMoveAnswer decides what it
        // means. The two factor items below work the same way.
        ApplyMaxVoiceMoveAnswer(connection, askValue(MaxVoiceMovePrompt(connection)));
        showFunctionSettings();
    });
    on("AccordoColl", [this](bool checked) { connection.AccordoColl = checked; });
    on("TabAccordoColl", [this](bool checked) { connection.TabAccordoColl = checked; });
    on("Progressioni", [this] { BuildProgressions(); });
    on("PercorsoMinimo", [this] { PercorsoMinimo(); });
    on("FattoreSpostamentoMano", [this] {
        ApplyHandShiftAnswer(path, askValue(HandShiftPrompt(path)));
        showFunctionSettings();
    });
    on("FattoreGiocabilita", [this] {
        ApplyPlayabilityFactorAnswer(path, askValue(PlayabilityFactorPrompt(path)));
        showFunctionSettings();
    });
    on("PresetChitarrista", [this] { applyGuitaristChoice(); });
    // The check mark itself is set by the search's check-mark items.
    on("OrdinePerGiocabilita", [this] { rememberOrder(); });
    on("DifficoltaMassimaAccordi", [this] {
        // The accented letter is written as the single Latin-1 byte E0, and the space after it
        // ends the hex escape.
        std::optional<std::string> answer =
            askValue({"Difficolt\xE0 massima delle posizioni della mano", "",
                      std::to_string(settings.DifficoltaMassima)});
        // A negative number is stored as 0, so -3 gives 0; an empty answer leaves the setting
        // alone.
        if (answer)
            settings.DifficoltaMassima = std::max(0, SettingValue(*answer));
        showFunctionSettings();
    });
}

// Copies the settings to the menu, never the other way. Code that changes one of these values
// without a click on its check mark has to call this, or the menu shows the old value.
void ChordFinderWindow::showFunctionSettings() {
    item("TuttiSelezionati")->setChecked(connection.TuttiSelezionati);
    item("AccordoColl")->setChecked(connection.AccordoColl);
    item("TabAccordoColl")->setChecked(connection.TabAccordoColl);
    ShowValue(item("DistanzaMaxNote"), connection.MaxVoiceMove);
    ShowValue(item("FattoreSpostamentoMano"), path.FattoreSpostamentoMano);
    ShowValue(item("FattoreGiocabilita"), path.FattoreGiocabilita);
    ShowValue(item("DifficoltaMassimaAccordi"), settings.DifficoltaMassima);
}

std::optional<std::string> ChordFinderWindow::askValue(const InputPrompt& asked) {
    std::string answer = services().prompts.input(asked.prompt, asked.title, asked.defaultAnswer);
    return answer.empty() ? std::nullopt : std::optional<std::string>(answer);
}

std::vector<std::string> ChordFinderWindow::selectedEntries() const {
    // The rows of the list box are used as indexes into the current list, so the two must hold the
    // same entries in the same order.
    std::vector<std::string> selected;
    for (int row : selectedRows(currentListBox()))
        selected.push_back(lists.currentList()[row]);
    return selected;
}

void ChordFinderWindow::ElaboraAccordi() {
    if (searching())
        return;
    ConnectionForm answer = windows().runConnectionDialog(OpenConnectionDialog(connection));
    // The dialog works on a form of its own; the settings in connection are used only if this call
    // accepts the answer.
    if (!CloseConnectionDialog(answer, connection))
        return;
    showFunctionSettings();
    // Read after the dialog has closed, because TuttiSelezionati may just have been changed there.
    // Without it the clipboard is not read at all.
    std::string clipboard = connection.TuttiSelezionati ? ClipboardLines() : std::string();
    // The caption and formula are copied before the run because chordShown can overwrite both
    // boxes while the engine works.
    std::string caption = FromQt(accordodo->text());
    std::string formula = FromQt(Text2->text());
    runConnection([&](ChordConnection& engine, int key) {
        return ConnectAfterDialog(engine, connection, clipboard, FromQt(Label2->text()),
                                  selectedEntries(), caption, formula, key);
    });
}

void ChordFinderWindow::ConnectChords() {
    std::string caption = FromQt(accordodo->text());
    std::string formula = FromQt(Text2->text());
    // The callable returns true in every case, so this command does not bring up the missing chord
    // list message of runConnection.
    runConnection([&](ChordConnection& engine, int key) {
        engine.ConnectChords(FromQt(Label2->text()), selectedEntries(), caption, formula, key);
        return true;
    });
}

void ChordFinderWindow::ConnectStoredChords() {
    std::string clipboard = ClipboardLines();
    runConnection([&](ChordConnection& engine, int key) {
        return engine.ConnectStoredChords(clipboard, FromQt(Label2->text()), selectedEntries(),
                                          key);
    });
}

// The common frame of the connection commands: it prepares the text area, builds the engine and
// calls connectWith with it and the main window's key. A false result means no chord list was
// found and becomes a warning.
void ChordFinderWindow::runConnection(
    const std::function<bool(ChordConnection&, int key)>& connectWith) {
    // No entry clicked: nothing happens, not even the text area shown.
    if (!EntryClicked(FromQt(Label2->text())))
        return;
    runWork([&](RunControl& run) {
        showText1();
        Text1Size->askSize(kConnectionFontSize);
        ChordConnection engine(state().instrument, settings, connection,
                               {text1_, state().logs.tablature, this}, run);
        if (!connectWith(engine, mainWindow().selectedKey()))
            services().prompts.message(kNoChordList, MessageButtons::Ok, MessageIcon::Warning);
    });
}

// The finder stays as it was (its lists, its text) until a progression will run.
void ChordFinderWindow::BuildProgressions() {
    if (searching())
        return;
    // The dialog runs before runWork, so cancelling it leaves the layout and the text area
    // untouched.
    ProgressionForm form = windows().runProgressionDialog(
        progression.MelodyMapping, settings.StringFilter, state().instrument.lastString);
    if (form.cancelled)
        return;
    runWork([&](RunControl& run) {
        text1Wide_ = true;
        layoutControls();
        showText1();
        Text1Size->askSize(kProgressionFontSize);
        ProgressionSearch search(state().instrument, lists.currentList(), {text1_, this}, run);
        search.beginProgressions();
        // On false the method leaves before the file is written, so an earlier progression file
        // keeps its contents.
        if (!search.BuildProgressions(form, settings, progression))
            return;
        Outcome saved =
            ReplaceFileContents(services().programFolder / kProgressionFile, search.fileText());
        // A failed save only gives a warning; the progressions remain in the text area.
        if (!saved.ok())
            services().prompts.message(saved.message, MessageButtons::Ok, MessageIcon::Warning);
    });
}

void ChordFinderWindow::PercorsoMinimo() {
    // This local string hides the member of the same name, which holds the settings used by
    // BuildProgressions.
    std::string progression = ClipboardLines();
    runWork([&](RunControl& run) {
        PathReport report =
            velmo::PercorsoMinimo(progression, state().instrument, settings, path, run);
        // A stopped run and a run that ends with a message both return before showText1, so the
        // earlier text is replaced only by a finished path.
        if (report.stopped)
            return;
        if (!report.message.empty()) {
            services().prompts.message(report.message, MessageButtons::Ok, MessageIcon::Warning);
            return;
        }
        showText1();
        Text1Size->askSize(kProgressionFontSize);
        // text1_ is assigned first because textReplaced ignores its argument and shows what text1_
        // holds.
        text1_ = report.text();
        textReplaced(text1_);
    });
}

void ChordFinderWindow::tonalitySelected(int key) {
    mainWindow().selectKey(key);
}

void ChordFinderWindow::chordShown(const std::string& caption, const std::string& formula) {
    accordodo->setText(ToQt(caption));
    Text2->setText(ToQt(formula));
}

void ChordFinderWindow::entryShown(const std::string& entry) {
    Label2->setText(ToQt(entry));
}

// The argument is not needed: the engines write into text1_ itself, and showText1Growth brings the
// box up to date from there.
void ChordFinderWindow::textAppended(const std::string&) {
    showText1Growth();
}

// The box and the count of what it already shows are reset together. If text1Shown_ kept its old
// value, the next growth would not start from the beginning of the text.
void ChordFinderWindow::textEmptied() {
    Text1->clear();
    text1Shown_ = 0;
}

void ChordFinderWindow::textReplaced(const std::string&) {
    textEmptied();
    showText1Growth();
}

void ChordFinderWindow::countShown(int count) {
    Label1->setText(QString::number(count));
}

void ChordFinderWindow::message(const std::string& text) {
    services().prompts.message(text, MessageButtons::Ok, MessageIcon::Warning);
}

}  // namespace velmo
