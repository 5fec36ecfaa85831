/*
 * Builds the finder window, lays out its controls and ties it to the MDI area, the toolbar, the
 * mouse and the keyboard. The constructor creates controls and menus before it connects them; load
 * then restores the settings and the archive and listens for activation. layoutControls shares the
 * width between picture, lists and Text1, guided by text1Wide_. Clicks and keys without a signal
 * of their own pass through eventFilter, and toolbar codes end in the menu actions, so both run
 * the same handlers. Closing hides the window; unload saves the archive.
 */
#include "windows/finder/chord_finder_window.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTimer>

#include "base/text.h"
#include "finder/chords/capo.h"
#include "midi/practice_memory.h"
#include "platform/control_properties.h"
#include "platform/list_helper.h"
#include "platform/qt_text.h"
#include "platform/twips.h"
#include "windows/shared/new_controls.h"

namespace velmo {

namespace {

// The design size in twips, 1440 to the inch. At 15 twips to a pixel the width of 8670 is 578
// pixels.
constexpr int kWidthTwips = 8670;
constexpr int kHeightTwips = 3040;
// The window's top edge inside the MDI area: the first value is used while loading, the second on
// activation and after a resize. placeAtTop applies both.
constexpr int kLoadTopTwips = 2600;
constexpr int kActiveTopTwips = 3150;

// The fixed column of boxes and buttons on the left, the margin around the
// controls, and the chord picture's width at the design size.
constexpr int kRightAreaLeft = 206;
constexpr int kMargin = 4;
constexpr int kText1NarrowTwips = 2535;
constexpr int kDesignListWidth = 195;
// The longest entries the lists show: a name of 15 characters and the frets
// of six strings past the ninth fret.
constexpr int kListEntryCharacters = 34;

// Measures 34 digits of the fixed font the lists use and adds room for a scroll bar. Digits 8
// pixels wide give 34 * 8 + 18 = 290; at 5 pixels the sum is 188 and the design width of 195 wins.
int ListWidthForEntries() {
    QFontMetrics metrics(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    int scrollBar = 18;
    return std::max(kDesignListWidth,
                    metrics.horizontalAdvance(QString(kListEntryCharacters, '0')) + scrollBar);
}

}  // namespace

ChordFinderWindow::ChordFinderWindow(const WindowContext& context)
    : ProgramWindow(kFormName, context), menus_(this, controls_) {
    setWindowTitle("Accordi Velmo Guitar-soft");
    ChordFrets.fill(-1);
    // The order matters: the connect calls use the widgets created here and the actions made by
    // buildMenus.
    buildControls();
    buildMenus();
    connectControls();
    connectMenus();
    connectListCommands();
    connectSongCommands();
}

// Creates the widgets as children of the window, which therefore deletes them. The left column
// gets fixed places here; the picture, the lists and Text1 get theirs in layoutControls.
void ChordFinderWindow::buildControls() {
    // Made first so that it lies beneath the two text boxes and Label1, which stand inside its
    // frame: siblings created later are stacked above.
    Picture1 = new QFrame(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(4, 4, 196, 86);
    Text3 = NewText("Text3", "Nome dell'oggetto da elaborare.", {8, 8, 188, 22}, this);
    Text2 = NewText("Text2", "Formula dell'oggetto da elaborare.", {8, 34, 188, 22}, this);
    // Set before connectControls runs, so this placeholder does not reach the textChanged handler
    // as an edited formula.
    Text3->setText("waiting...");
    Text2->setText("waiting...");
    Label1 = NewLabel("Label1", "", "Posizioni selezionate/posizioni analizzate.", {8, 62, 188, 22},
                      this);
    accordodo = new QLabel(this);
    accordodo->setObjectName("accordodo");
    accordodo->setGeometry(4, 94, 196, 18);
    QFont bold = accordodo->font();
    bold.setBold(true);
    accordodo->setFont(bold);
    Command1 = NewButton("Command1", "Comincia", "", {4, 116, 96, 26}, this);
    Command2 = NewButton("Command2", "Stop", "Ferma l'elaborazione.", {104, 116, 96, 26}, this);
    Command2->hide();
    // The progress bar is a button that starts with width 0 and is widened as the work advances.
    Command3 =
        NewButton("Command3", "", "Stato di avanzamento dell'elaborazione.", {4, 146, 0, 20}, this);
    testo = NewLabel("testo", "", "Risultati elaborazione precendete.", {4, 172, 96, 20}, this);
    NumElementiInLista = NewLabel("NumElementiInLista", "", "Elementi nell'archivio selezionato.",
                                  {104, 172, 96, 20}, this);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Picture2 = new ChordPictureView(this);
    SetTag(Picture2, "Posizione scala/accordo selezionato nell'archivio.");
    List1 = NewList("List1", "Archivio temporaneo.", {}, this);
    List2 = NewList("List2", "Archivio.", {}, this);
    for (QListWidget* list : {List1, List2}) {
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setFont(fixed);
        list->setContextMenuPolicy(Qt::NoContextMenu);
        // A search appends entries on every event run, and each addition
        // lays out the whole list again: in batches the window stays quick
        // however long the list grows.
        list->setLayoutMode(QListView::Batched);
    }
    // Both lists occupy the same rectangle, so one of them starts hidden.
    List2->hide();
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName("Text1");
    SetTag(Text1, "Finestra dei risultati dell'analisi");
    Text1->setFont(fixed);
    Text1Size = new ReadableText(Text1);
    // Without wrapping, the lines of a tablature or diagram stay aligned under one another; long
    // ones scroll sideways.
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The right button is handled in mousePressed instead, where it brings back the temporary
    // archive, or for Text2 the functions menu.
    Text1->setContextMenuPolicy(Qt::NoContextMenu);
    Text2->setContextMenuPolicy(Qt::NoContextMenu);
    Label3 = new CommandLabel("Label3", "PerToolbar", this);
    // Never seen: it carries the text of the entry whose picture is shown, and layoutControls
    // reads it to draw that picture again.
    Label2 = new QLabel("Label2", this);
    Label2->setObjectName("Label2");
    Label2->hide();
    // The caption the window shows while it searches, translated with the others.
    BusyCaption = NewLabel("BusyCaption", "sto pensando ...", "", {}, this);
    SetHelpContext(BusyCaption, 1);
    BusyCaption->hide();
    controls_ = {Command1,           Command2, Command3, Text3, Text2,    Label1,     testo,
                 NumElementiInLista, Text1,    List1,    List2, Picture2, BusyCaption};
}

void ChordFinderWindow::connectControls() {
    connect(Command1, &QPushButton::clicked, this, &ChordFinderWindow::StartSearch);
    connect(Command2, &QPushButton::clicked, this, &ChordFinderWindow::StopSearch);
    // Runs when the program changes the text as well as when the user types, so a formula set by
    // receiveObject also updates the Start button.
    connect(Text2, &QLineEdit::textChanged, this, [this](const QString& formula) {
        Command1->setEnabled(CanStartSearch(FromQt(formula)));
        FormulaEdited(settings);
    });
    connect(Label3, &CommandLabel::command, this, &ChordFinderWindow::RunToolbarCommand);
    connect(Picture2, &ChordPictureView::doubleClicked, this, &ChordFinderWindow::showText1);
    // Mouse presses on a scrolling text box go to its viewport, hence the viewport of Text1 and
    // not the box itself.
    for (QWidget* watched :
         std::initializer_list<QWidget*>{Text1->viewport(), Text2, accordodo, Command3, Picture2}) {
        watched->installEventFilter(this);
    }
}

// Restores what was saved and shows it, and returns what applyLanguage reported. The settings are
// read before the calls that display them.
bool ChordFinderWindow::load() {
    bool rebuilt = applyLanguage();
    resize(sizeHint());
    if (QMdiSubWindow* window = child()) {
        window->adjustSize();
        window->move(0, window->y());
        // The signal carries null when no sub-window is active. Neither branch runs then, and the
        // toolbar stays as it was.
        connect(window->mdiArea(), &QMdiArea::subWindowActivated, this,
                [this](QMdiSubWindow* active) {
                    if (active && active == child())
                        onActivated();
                    else if (active)
                        onDeactivated();
                });
    }
    placeAtTop(kLoadTopTwips);
    for (QWidget* framed :
         std::initializer_list<QWidget*>{Picture1, Label1, Text1, Text2, Text3, List1}) {
        addSunkenBevel(framed);
    }
    state().practice = ReadPracticeSettings(services().settings);
    melody.CapoFret = ReadCapoSetting(services().settings);
    Outcome loaded = LoadArchive(state().chordArchivePath, lists);
    // A failed read is remembered and reported, but loading goes on.
    archiveUnread_ = !loaded.ok();
    report(loaded);
    refreshLists();
    showList(false);
    writeValueCaptions();
    // The text "1" switches the order on; another value or none leaves it off.
    settings.OrdinePerGiocabilita =
        services().settings.read("Settings", kPlayabilityOrderKey) == "1";
    showSearchSettings();
    showFunctionSettings();
    // The menus stand on the menu bar with the floating toolbar too: its nine
    // buttons reach only a few of their commands.
    return rebuilt;
}

// Takes the list's design width out and puts the measured one in, so a larger font widens the
// window instead of squeezing the picture: 578 - 195 + 290 = 673 pixels.
QSize ChordFinderWindow::designSize() {
    int designRight = TwipsToPixels(kWidthTwips) - kDesignListWidth;
    return {designRight + ListWidthForEntries(), TwipsToPixels(kHeightTwips)};
}

QSize ChordFinderWindow::sizeHint() const {
    return designSize();
}

void ChordFinderWindow::layoutControls() {
    // Controls never get shorter than at the design size; in a lower window their bottom is cut
    // off.
    int height = std::max(this->height(), designSize().height()) - 2 * kMargin;
    int area = width() - kRightAreaLeft - kMargin;
    int pictureWidth = TwipsToPixels(kText1NarrowTwips);
    // The room beyond the design width, 0 in a narrower window. At 578 pixels with lists of 195,
    // area is 368 and 368 - 169 - 195 - 4 = 0. At 678 extra is 100: the lists get 245 and the
    // picture 219. An odd pixel goes to the picture.
    int extra = std::max(0, area - pictureWidth - ListWidthForEntries() - kMargin);
    // Wider, the lists take a half of the room gained and the picture the rest.
    int listWidth = ListWidthForEntries() + extra / 2;
    pictureWidth = area - listWidth - kMargin;
    Picture2->setGeometry(kRightAreaLeft, kMargin, pictureWidth, height);
    for (QListWidget* list : {List1, List2})
        list->setGeometry(width() - kMargin - listWidth, kMargin, listWidth, height);
    // Wide, Text1 covers the lists' place too; otherwise it has exactly the picture's rectangle,
    // and the one raised last is seen.
    Text1->setGeometry(kRightAreaLeft, kMargin, text1Wide_ ? area : pictureWidth, height);
    // A picture shown is drawn again for the picture box's new size.
    if (Picture2->picture().drawn)
        Picture2->showPicture(pictureOf(FromQt(Label2->text())));
}

void ChordFinderWindow::unload() {
    saveArchive();
    windows().unloadToolbar(ToolbarOf::Finder);
}

// Null when the window does not stand directly in an MDI sub-window, so callers test the result.
QMdiSubWindow* ChordFinderWindow::child() const {
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

// Sets the flag even without a sub-window: from then on placeAtTop leaves the chosen place alone.
void ChordFinderWindow::placeBeside(QPoint topLeft) {
    besideMainWindow_ = true;
    if (QMdiSubWindow* window = child())
        window->move(topLeft);
}

void ChordFinderWindow::placeAtTop(int twips) {
    QMdiSubWindow* window = child();
    // Changes the height and keeps the horizontal place. A minimised or maximised window is not
    // moved, as its place then belongs to that state.
    if (window && !besideMainWindow_ && !window->isMinimized() && !window->isMaximized())
        window->move(window->x(), TwipsToPixels(twips));
}

// Takes over an object's title and formula and brings the window forward. A changed formula
// triggers the textChanged handler, which updates the Start button.
void ChordFinderWindow::receiveObject(const std::string& title, const std::string& formula) {
    accordodo->setText(ToQt(title));
    Text3->setText(ToQt(title));
    Text2->setText(ToQt(formula));
    activate();
}

void ChordFinderWindow::activate() {
    restore();
    if (QMdiSubWindow* window = child())
        window->mdiArea()->setActiveSubWindow(window);
    setFocus();
}

// Undoes both minimising and closing. closeEvent may have hidden either the sub-window or this
// widget, so both are shown.
void ChordFinderWindow::restore() {
    if (QMdiSubWindow* window = child()) {
        window->showNormal();
        window->show();
    }
    show();
}

void ChordFinderWindow::minimise() {
    if (QMdiSubWindow* window = child())
        window->showMinimized();
}

// True during a chord or scale search, during work started by runWork and during a song mapping;
// each sets its own mark and clears it at the end.
bool ChordFinderWindow::searching() const {
    return running_ != nullptr || working_ || mapping_;
}

// Places the window, brings up its toolbar, refreshes what depends on the formula and loads a song
// if ActivationSong returns one. With none returned the current song stays.
void ChordFinderWindow::onActivated() {
    placeAtTop(kActiveTopTwips);
    QMdiSubWindow* window = child();
    // The toolbar is loaded even for a minimised window, but shown just when the window is open.
    if (ToolbarLink* toolbar = windows().loadToolbar(ToolbarOf::Finder);
        toolbar && !(window && window->isMinimized())) {
        toolbar->showToolbar();
    }
    bool formula = CanStartSearch(FromQt(Text2->text()));
    Command1->setEnabled(formula);
    menu("Accor")->setEnabled(formula);
    // The song follows the melody line the main window wrote.
    if (std::optional<Song> song = ActivationSong(state().melodyLine))
        loadSong(std::move(*song), state().melodyLine);
}

void ChordFinderWindow::onDeactivated() {
    if (ToolbarLink* toolbar = windows().toolbar(ToolbarOf::Finder))
        toolbar->hideToolbar();
}

void ChordFinderWindow::sendCommand(int code) {
    Label3->send(code);
}

// A code is a position in this table counted from 1: code 1 triggers CalcolaAccordi, 14 SuonaMus,
// and 0 or 15 does nothing. Reordering the names changes what the senders' codes run.
void ChordFinderWindow::RunToolbarCommand(int code) {
    static const char* const kCommands[] = {"CalcolaAccordi",
                                            "CalcolaScale",
                                            "Accordatura",
                                            "DisegnaGrafici",
                                            "AttivaInterfacciaMus",
                                            "DescriviNoteAccordo",
                                            "DisegnaAccordi",
                                            "DisegnaPosizione",
                                            "MidiMus",
                                            "ElaboraOggettoAttuale",
                                            "OpenMus",
                                            "ClipboardMus",
                                            "EditaMus",
                                            "SuonaMus"};
    if (code >= 1 && code <= int(std::size(kCommands)))
        item(kCommands[code - 1])->trigger();
}

// The close box keeps the window: it is hidden, and its searches and lists stay.
void ChordFinderWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    // The sub-window is hidden with its frame; hiding this widget is for a window that stands
    // alone.
    if (QMdiSubWindow* window = child()) {
        window->hide();
    } else {
        hide();
    }
}

void ChordFinderWindow::resizeEvent(QResizeEvent* event) {
    ProgramWindow::resizeEvent(event);
    layoutControls();
    // Maximising resizes the window before it counts as maximised: the place
    // is taken once the state has settled, or a maximised finder moves down.
    QTimer::singleShot(0, this, [this] { placeAtTop(kActiveTopTwips); });
}

void ChordFinderWindow::showPopup(QMenu* popup) {
    // popup returns at once, unlike exec, so the event filter can finish while the menu is open.
    popup->popup(QCursor::pos());
}

// Raised as well as shown, because the picture shares its rectangle and could cover it.
void ChordFinderWindow::showText1() {
    Text1->show();
    Text1->raise();
}

bool ChordFinderWindow::eventFilter(QObject* watched, QEvent* event) {
    // The progress bar is a button and would otherwise hold the focus. The event still goes on to
    // the checks below.
    if (event->type() == QEvent::FocusIn && watched == Command3)
        Text1->setFocus();
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        // Keys arrive at the list itself, mouse presses at its viewport, which is why the two
        // handlers compare different objects. Returning true keeps the list from handling Delete
        // too.
        for (QListWidget* list : {List1, List2}) {
            if (watched == list) {
                deleteSelected(list);
                return true;
            }
        }
    }
    if (event->type() == QEvent::MouseButtonPress)
        return mousePressed(watched, *static_cast<QMouseEvent*>(event));
    return ProgramWindow::eventFilter(watched, event);
}

// The pop-ups and the clicks on controls without a click signal.
bool ChordFinderWindow::mousePressed(QObject* watched, const QMouseEvent& mouse) {
    bool right = mouse.button() == Qt::RightButton;
    if (watched == Text2 && right) {
        showPopup(menu("Funzioni"));
        return true;
    }
    if (watched == Text1->viewport() && right) {
        // Ends the wide layout a song mapping leaves behind: the archive is shown and Text1
        // shrinks back to the picture's width.
        showTemporaryArchive();
        text1Wide_ = false;
        layoutControls();
        return true;
    }
    if (watched == Picture2 && right) {
        editGraphicsOptions();
        return true;
    }
    // Copies the caption into the name box without returning true, so the label still receives the
    // click.
    if (watched == accordodo && mouse.button() == Qt::LeftButton)
        Text3->setText(accordodo->text());
    for (QListWidget* list : {List1, List2}) {
        if (watched == list->viewport() && right) {
            // In List2 the entry under the mouse is selected before the menu opens; in List1 the
            // selection stays as it was, so the menu can act on several entries.
            if (list == List2)
                SelectItemAt(list, int(mouse.position().y()));
            showPopup(menu("AzioniSugliArchivi"));
            return true;
        }
    }
    return false;
}

}  // namespace velmo
