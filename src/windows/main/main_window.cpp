/*
 * Keeps the program's current object, a tonality with a name and a formula, and shows its notes.
 * The object comes from the catalogue lists, the results list, typing, or a chord handed to
 * showStaffChord, and these paths meet in deriveNotes, which takes a formula and a root. Text2 and
 * Text4 hold the visible name and formula. Toolbar codes are turned into triggers of the menu
 * items, so both share one set of handlers. Closing stops long work first, then unloads the other
 * windows, closes the logs and asks the frame to close.
 */
#include "windows/main/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>

#include "base/program_path.h"
#include "base/text.h"
#include "core/notes.h"
#include "finder/chords/chord_archive.h"
#include "platform/control_properties.h"
#include "platform/list_helper.h"
#include "platform/qt_text.h"
#include "windows/shared/new_controls.h"
#include "windows/shared/running_work.h"

namespace velmo {

MainWindow::MainWindow(const WindowContext& context) : ProgramWindow(kFormName, context) {
    setWindowTitle("Velmo Guitar Software III - Generale");
    setFixedSize(640, 470);
    // The order matters: the two connect steps look up controls and menu items that the two build
    // steps create.
    buildControls();
    buildMenus();
    connectControls();
    connectMenus();
}

void MainWindow::buildControls() {
    List3 = NewList("List3", "Lista delle tonalità.", {16, 16, 44, 262}, this);
    // Both lists take the same rectangle; load() hides the second, and ShowScales and ShowChords
    // then swap them.
    for (int i = 0; i < 2; ++i) {
        List4[i] = NewList("List4", i == 0 ? "Lista delle scale." : "Lista degli accordi.",
                           {76, 16, 196, 262}, this);
        SetControlIndex(List4[i], i);
        List4[i]->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    }
    Text2 = NewText("Text2", "Nome dell'oggetto.", {290, 16, 200, 24}, this);
    Text4 = NewText("Text4", "Formula dell'oggetto.", {290, 50, 200, 24}, this);
    Text3 = NewText("Text3", "Composizione dell'oggetto.", {290, 84, 334, 24}, this);
    Text6 = NewText("Text6", "Proprietà oggetto selezionato.", {290, 118, 334, 24}, this);
    Command1 = NewButton("Command1", "&Add", "Aggiungere alla lista nella posizione evidenziata.",
                         {502, 16, 58, 26}, this);
    Command2 = NewButton("Command2", "&Mod", "Modificare l'elemento selezionato.",
                         {566, 16, 58, 26}, this);
    Command3 = NewButton("Command3", "&Del", "Cancellare l'elemento selezionato.",
                         {502, 50, 58, 26}, this);
    // Off until onNameOrFormulaChanged finds both a name and a formula.
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    Picture2 = new KeyboardView(this);
    SetTag(Picture2, "Posizioni sul pianoforte.");
    Picture2->setGeometry(290, 154, 334, 124);
    List5 = NewList("List5", "Lista dei risultati delle elaborazioni.", {16, 296, 608, 158}, this);
    List5->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List5->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Hidden fields: Text1 and Text12 receive the name and formula whose notes are being derived,
    // apart from the visible Text2 and Text4.
    Text1 = NewText("Text1", "", {}, this);
    Text12 = NewText("Text12", "", {}, this);
    Text9 = NewText("Text9", "", {}, this);
    for (QLineEdit* hidden : {Text1, Text12, Text9})
        hidden->hide();
    Label2 = new CommandLabel("Label2", "SincroniaToolbar", this);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(566, 54, 58, 20);
    controls_ = {List3, List4[0], List4[1], List5,    Text2,    Text4, Text3,
                 Text6, Picture2, Command1, Command2, Command3, Label1};
}

void MainWindow::connectControls() {
    // This signal also follows changes made by code, so load(), selectKey and
    // onResultDoubleClicked run onTonalityClicked through it. Selecting the row that is already
    // current sends nothing.
    connect(List3, &QListWidget::currentRowChanged, this, &MainWindow::onTonalityClicked);
    for (int i = 0; i < 2; ++i) {
        connect(List4[i], &QListWidget::currentRowChanged, this,
                [this, i](int row) { onCatalogueClicked(i, row); });
        connect(List4[i], &QListWidget::itemDoubleClicked, this,
                [this](QListWidgetItem* entry) { onCatalogueDoubleClicked(entry->text()); });
        List4[i]->viewport()->installEventFilter(this);
    }
    connect(List5, &QListWidget::itemClicked, this, &MainWindow::onResultClicked);
    connect(List5, &QListWidget::itemDoubleClicked, this, &MainWindow::onResultDoubleClicked);
    // Keys arrive at the list itself and mouse presses at its viewport, so the filter is needed on
    // both.
    List5->installEventFilter(this);
    List5->viewport()->installEventFilter(this);
    for (QLineEdit* text : {Text2, Text3, Text4})
        text->installEventFilter(this);
    connect(Text2, &QLineEdit::textChanged, this, [this] {
        item("boxac")->setEnabled(true);
        onNameOrFormulaChanged();
    });
    connect(Text4, &QLineEdit::textChanged, this, &MainWindow::onNameOrFormulaChanged);
    connect(Label2, &CommandLabel::command, this, &MainWindow::RunToolbarCommand);
    connectCatalogueCommands();
    connectTuningCommands();
    connectHarmonyCommands();
    connectSoundCommands();
}

void MainWindow::connectMenus() {
    auto on = [this](const QString& name, auto handler) {
        connect(item(name), &QAction::triggered, this, handler);
    };
    on("Scal", [this] { ShowScales(); });
    on("Acc", [this] { ShowChords(); });
    on("ssalva", [this] {
        analysisLog().reopen();
        tablatureLog().reopen();
    });
    on("boxac", [this] { analyse(); });
    // Exit leaves the program, as closing the frame does.
    on("Exit", [this] { windows().frame()->closeSoon(); });
    on("MostraAnalisiPrecedente", [this] { showPreviousAnalysis(); });
    on("ImportaMus", [this] { ImportMelody(); });
    on("DescrizioneAccordoSuTastiera", [this] { windows().loadFretboardChord().showInFront(); });
    connect(menu("Finestre"), &QMenu::aboutToShow, this,
            [this] { windows().frame()->fillWindowList(menu("Finestre")); });
}

bool MainWindow::load() {
    bool rebuilt = applyLanguage();
    for (QWidget* framed : std::initializer_list<QWidget*>{List5, List4[0], Text3, Text4, Text2,
                                                           List3, Text6, Picture2}) {
        addSunkenBevel(framed);
    }
    addWindowBevel();
    state().instrument.lastString = 5;
    loadCatalogue();
    std::string toolbar = services().settings.read("Settings", "Toolbar");
    if (toolbar.empty())
        services().settings.write("Settings", "Toolbar", "Yes");
    state().Toolbar = toolbar == "Yes";
    state().LeftHanded = services().settings.read("Settings", "LeftHanded") == "1";
    item("Mancino")->setChecked(state().LeftHanded);
    List4[1]->setVisible(false);
    // Row number and pitch class are the same from 0 to 11. CurrentTonic, selectedKey and the rows
    // set from a root all rely on it, so this list must not be sorted or given other entries.
    for (int pc = 0; pc < 12; ++pc)
        List3->addItem(ToQt(NoteName(pc)));
    List3->setCurrentRow(0);
    state().instrument = Instrument{};
    openLogs();
    state().chordArchivePath = DefaultArchivePath(services().programFolder);
    windows().loadSoundSettings();
    followActivationInFrame();
    menus_.setValueCaption("Trasposizione", QString::number(midiOutput().transposition));
    showSubscaleCaptions();
    // Without the floating toolbar its menus stand on the menu bar.
    for (const char* name : {"varie", "FinestraDiAnalisi"})
        menu(name)->menuAction()->setVisible(!state().Toolbar);
    for (const char* name : {"Scal", "Acc"})
        item(name)->setVisible(!state().Toolbar);
    return rebuilt;
}

// The toolbar goes when another window of the frame becomes active, and
// comes back with this one.
void MainWindow::followActivationInFrame() {
    // The parent is a subwindow only once the frame's addChild has taken this window in. If load()
    // ran before that, the function would return here and the toolbar would not follow the
    // activation.
    auto* child = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!child || !child->mdiArea())
        return;
    connect(child->mdiArea(), &QMdiArea::subWindowActivated, this,
            [this, child](QMdiSubWindow* active) {
                // A null `active` means that no child is active; no other window has taken over,
                // so the toolbar is left as it is.
                if (active == child)
                    showToolbar();
                else if (active)
                    onDeactivated();
            });
}

void MainWindow::openLogs() {
    std::string programPath = WithTrailingSeparator(services().programFolder);
    bool opened = analysisLog().open(programPath + "guitar.dat");
    // open() stands before the && so that the second log is tried even when the first has failed.
    opened = tablatureLog().open(programPath + "guitar.tab") && opened;
    if (!opened) {
        services().prompts.message("Non riesco ad aprire i file guitar.dat e guitar.tab in " +
                                       programPath + ": la cartella non si pu\xF2 scrivere.",
                                   MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    analysisLog().writeLine(StampLine());
    tablatureLog().writeLine(StampLine());
}

void MainWindow::unload() {
    // A close asked while long work runs (it lets events run) finds the work
    // still on the stack: the work is stopped, and the windows go once it
    // has ended, never under it.
    if (RunningWork::any()) {
        RunningWork::stopAll();
        QPointer<MainWindow> self(this);
        // Each retry comes back through unload(), until no work is left. The guarded pointer makes
        // the call do nothing if the window has been deleted in the meantime.
        services().clock.callAfter(kUnloadRetryMs, [self] {
            if (self)
                self->unload();
        });
        return;
    }
    windows().unloadSecondaryWindows();
    analysisLog().close();
    tablatureLog().close();
}

// The main window holds the program: closed on its own (its title bar's
// button), it ends the program as Exit does, rather than leaving the frame
// empty with every other window unloaded.
void MainWindow::closeEvent(QCloseEvent* event) {
    unload();
    ProgramWindow::closeEvent(event);
    windows().frame()->closeSoon();
}

void MainWindow::ShowScales() {
    List4[0]->setVisible(true);
    List4[1]->setVisible(false);
    // The mode equals the index in List4 of the list on show.
    state().catalogueMode = 0;
}

void MainWindow::ShowChords() {
    List4[1]->setVisible(true);
    List4[0]->setVisible(false);
    state().catalogueMode = 1;
}

// Triggering the menu item instead of calling its handler makes the toolbar obey the item's state:
// code 3 does nothing while showSearchBusy keeps boxac disabled. Codes not in the table are
// ignored.
void MainWindow::RunToolbarCommand(int code) {
    static const std::map<int, const char*> kCommands = {
        {1, "Acc"},    {2, "Scal"},      {3, "boxac"},  {4, "EsportaChordPlay"}, {5, "sald"},
        {6, "ssalva"}, {10, "ChordArm"}, {11, "armon"}, {12, "armonizzamask"}};
    auto it = kCommands.find(code);
    if (it != kCommands.end())
        item(it->second)->trigger();
}

void MainWindow::changeEvent(QEvent* event) {
    ProgramWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow() || (parentWidget() && parentWidget()->isActiveWindow()))
        onActivated();
}

void MainWindow::onActivated() {
    showToolbar();
    // Flips between 0 and 1, so of two activations in a row only one minimises the finder.
    activationToggle_ = 1 - activationToggle_;
    if (FinderLink* finder = windows().finder(); finder && activationToggle_ == 1)
        finder->minimise();
    Text4->setFocus();
    std::uintmax_t size = analysisLog().size();
    if (size > 1000000) {
        services().prompts.message("attento a guitar.dat " + std::to_string(size));
    }
}

// Shown from the first activation on: it replaces menus of the menu bar.
void MainWindow::showToolbar() {
    if (ToolbarLink* toolbar = windows().loadToolbar(ToolbarOf::MainWindow))
        toolbar->showToolbar();
}

void MainWindow::onDeactivated() {
    if (ToolbarLink* toolbar = windows().toolbar(ToolbarOf::MainWindow))
        toolbar->hideToolbar();
}

void MainWindow::onTonalityClicked(int row) {
    if (row < 0)
        return;
    CurrentTonic = row;
    QListWidget* scales = List4[0];
    // The notes for the new tonic come from the name and formula in the fields, not from the list
    // entry, so a formula edited by hand counts.
    if (scales->currentRow() >= 0 && scales->currentItem()->text().size() >= 2) {
        Text1->setText(Text2->text());
        Text12->setText(Text4->text());
        deriveNotes(TrimRight(FromQt(Text4->text())), -1);
    }
}

void MainWindow::onCatalogueClicked(int list, int row) {
    if (row < 0)
        return;
    std::string entry = FromQt(List4[list]->item(row)->text());
    if (entry.size() < 2)
        return;
    // An entry has fixed columns: the name in the first 15, the formula from the 16th on. A single
    // click writes only the hidden fields and leaves what the user typed in Text2 and Text4; a
    // double click replaces that too.
    Text1->setText(ToQt(Mid(entry, 1, 15)));
    Text12->setText(ToQt(Mid(entry, 16)));
    deriveNotes(Mid(entry, 16), -1);
}

void MainWindow::onCatalogueDoubleClicked(const QString& text) {
    // No entry, as after a right click with no current item, becomes 30 blanks: 15 for the name
    // and 15 for the formula. The check at the end then finds an empty formula and derives
    // nothing.
    std::string entry = text.isEmpty() ? std::string(30, ' ') : FromQt(text);
    Text2->setText(ToQt(Mid(entry, 1, 15)));
    Text4->setText(ToQt(Mid(entry, 16)));
    Text6->setText("");
    describeObject();
    // The entry may have been selected before (no click then): its notes
    // follow its name and formula all the same.
    if (entry.size() >= 2 && !Trim(Mid(entry, 16)).empty())
        deriveNotes(Mid(entry, 16), -1);
}

// The root stands in the first two columns of a result line. The answer can be negative when they
// hold no note, so callers that use it as a row must check it.
static int RootOfResult(const std::string& entry) {
    return PitchFromNoteName(entry.substr(0, 2));
}

void MainWindow::onResultClicked(QListWidgetItem* entry) {
    std::string text = FromQt(entry->text());
    // A heading is never an object.
    if (text.size() < 2 || text.starts_with("__"))
        return;
    deriveNotes(Mid(text, 18, 15), RootOfResult(text));
}

void MainWindow::onResultDoubleClicked(QListWidgetItem* entry) {
    std::string text = FromQt(entry->text());
    // A result line holds the root in columns 1 and 2, the name in 3 to 17 and the formula in 18
    // to 32. Both fields are filled before the tonality changes, because onTonalityClicked reads
    // them.
    Text2->setText(ToQt(Mid(text, 3, 15) + "  "));
    Text4->setText(ToQt(Mid(text, 18, 15)));
    int root = RootOfResult(text);
    if (root >= 0)
        List3->setCurrentRow(root);
    // Comes last, so that the notes left showing are derived with the result's own root, whether
    // or not the tonality list moved.
    onResultClicked(entry);
}

void MainWindow::onNameOrFormulaChanged() {
    bool both = !Text2->text().isEmpty() && !Text4->text().isEmpty();
    if (both) {
        Command1->setEnabled(true);
        Command2->setEnabled(true);
    }
}

// Selects the first entry that starts with the typed name, ignoring case; an empty name matches
// the first entry. Trailing blanks are cut because names taken from the lists are padded. The
// selection runs onCatalogueClicked, which leaves Text2 alone, so typing can go on undisturbed.
void MainWindow::onNameKeyReleased() {
    QListWidget* list = shownCatalogue();
    QString prefix = ToQt(TrimRight(FromQt(Text2->text())));
    int scroll = list->verticalScrollBar()->value();
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text().startsWith(prefix, Qt::CaseInsensitive)) {
            list->setCurrentRow(i);
            list->scrollToItem(list->item(i), QAbstractItemView::PositionAtTop);
            return;
        }
    }
    list->verticalScrollBar()->setValue(scroll);
}

void MainWindow::removeSelectedResults() {
    editHarmonicList(DeleteSelectedEntries);
}

void MainWindow::showPopup(const QString& name) {
    menu(name)->exec(QCursor::pos());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* mouse =
        event->type() == QEvent::MouseButtonPress ? static_cast<QMouseEvent*>(event) : nullptr;
    for (QListWidget* list : List4) {
        if (mouse && watched == list->viewport() && mouse->button() == Qt::RightButton) {
            // The entry under the pointer is selected and its fields filled before the menu opens,
            // so the chosen command works on that entry. Returning true keeps the press from the
            // list.
            SelectItemAt(list, int(mouse->position().y()));
            QListWidgetItem* current = list->currentItem();
            onCatalogueDoubleClicked(current ? current->text() : QString());
            showPopup("varie");
            return true;
        }
    }
    if (mouse && watched == List5->viewport() && mouse->button() == Qt::RightButton) {
        showPopup("GestioneElencoArmonico");
        return true;
    }
    if (mouse && (watched == Text3 || watched == Text4) && mouse->button() == Qt::LeftButton) {
        showPopup("varie");
        // The press still goes on to the field, unlike the right clicks above.
        return false;
    }
    if (event->type() == QEvent::MouseButtonDblClick && watched == Text4 &&
        Text4->text().size() >= 2) {
        deriveNotes(FromQt(Text4->text()), -1);
    }
    if (event->type() == QEvent::KeyPress && watched == List5 &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        removeSelectedResults();
        return true;
    }
    // Handled on release because the filter sees a key press before the field does, when Text2
    // still holds the old name.
    if (event->type() == QEvent::KeyRelease && watched == Text2)
        onNameKeyReleased();
    return ProgramWindow::eventFilter(watched, event);
}

void MainWindow::analyse() {
    if (Text4->text().isEmpty()) {
        services().prompts.message("E' necessarion definire una scala o un accordo da eleborare!");
        return;
    }
    FinderLink& finder = windows().loadFinder();
    finder.restore();
    // Typing a name enables boxac again even during a search, so the finder's own state is checked
    // here as well.
    if (finder.searching()) {
        services().prompts.message(
            "E' in atto un'analisi, per non alterarne i valori seleziona MostraAnalisiPrecedente");
        return;
    }
    item("MostraAnalisiPrecedente")->setEnabled(true);
    CurrentTonic = List3->currentRow();
    // Needs a current row in the tonality list, which load() provides by selecting row 0; with
    // none, currentItem() would be null.
    AnalysedTitle = FromQt(List3->currentItem()->text() + Text2->text());
    finder.receiveObject(TrimRight(AnalysedTitle), TrimRight(FromQt(Text4->text())));
}

void MainWindow::showPreviousAnalysis() {
    windows().loadFinder().activate();
}

int MainWindow::selectedKey() const {
    return List3->currentRow();
}

void MainWindow::selectKey(int key) {
    List3->setCurrentRow(key);
}

std::string MainWindow::objectFormula() const {
    return FromQt(Text4->text());
}

void MainWindow::showComposition(const std::string& notes) {
    Text3->setText(ToQt(notes));
}

void MainWindow::showSearchBusy(bool busy) {
    item("boxac")->setEnabled(!busy);
}

void MainWindow::enableMidiCommands(bool enabled) {
    for (const char* name : {"SuonaScalaMidi", "SuonaAccordoMidi"})
        item(name)->setEnabled(enabled);
}

void MainWindow::showSoundActive(bool on) {
    item("SuonoAttivo")->setChecked(on);
}

void MainWindow::sendCommand(int code) {
    Label2->send(code);
}

// The selection of the tonality list follows the chord's root while its
// fields are written, and comes back afterwards.
// The staff's chord becomes the whole current object: its root stays
// selected, its name is the first title's, its notes and keyboard follow, so
// that name, formula and notes always tell of one chord.
void MainWindow::showStaffChord(int root, const std::string& formula, const std::string& titles) {
    // May run onTonalityClicked, which derives notes from the formula still in Text4, so it has to
    // come before the new chord is shown.
    selectKey(root);
    // Starts from the present view, so whatever is not set below keeps its value.
    AnalysisView view = analysisView();
    view.formula = formula;
    view.properties = titles;
    view.resultsFontSize = kNormalResultsFont;
    showAnalysis(view);
    // Titles are separated by semicolons; with none, find gives npos and the whole text is taken.
    // The first two columns are the root and are dropped: "C maj7;E min6" gives "C maj7", then
    // "maj7".
    std::string firstTitle = titles.substr(0, titles.find(';'));
    Text2->setText(ToQt(Trim(Mid(firstTitle, 3))));
    // The root is passed explicitly and the call stands last, so these notes replace any derived
    // while the key was being selected.
    deriveNotes(formula, root);
}

}  // namespace velmo
