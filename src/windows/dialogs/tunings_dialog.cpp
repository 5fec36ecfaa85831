/*
 * Shows the tuning entries and the strings of the current tuning, and turns menu commands and
 * mouse clicks into calls on the shared tuning list and instrument. The handlers follow one
 * pattern: ask if needed, call the core function, then redraw from shared_.tunings, which is the
 * source of what both lists show. Commands that can change the entries redraw everything through
 * showTunings, the others just the strings. load() must come before the window is shown, as the
 * constructor leaves both lists empty.
 */
#include "windows/dialogs/tunings_dialog.h"

#include <QFontDatabase>
#include <QMouseEvent>

#include "core/catalogue_names.h"
#include "core/tuning_list.h"
#include "midi/playback.h"
#include "platform/list_entries.h"
#include "platform/qt_text.h"
#include "windows/shared/new_controls.h"
#include "windows/shared/sound_session.h"

namespace velmo {

TuningsDialog::TuningsDialog(PlatformServices& services, SharedState& state, QWidget* frame,
                             MidiOutput& midiOutput)
    : ModalDialog(kFormName, services, state, frame), shared_(state), midiOutput_(midiOutput) {
    setWindowTitle("Accordature");
    setFixedSize(460, 300);
    menuBar = new QMenuBar(this);
    menuBar->setGeometry(0, 0, 460, 24);
    List2 =
        NewList("List2", "Lista delle accordature attualmente definite.", {8, 32, 316, 258}, this);
    // Names and tunings stand in two columns, which needs equal widths.
    List2->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Frame1 = NewFrame("Frame1", "Modifiche", {332, 28, 120, 262}, this);
    Command1 = NewButton("Command1", "Suona", "Accordatore.", {10, 22, 100, 26}, Frame1);
    Text1 = NewText("Text1", "Numero di corde che definiscono l'accordatura.", {10, 54, 100, 22},
                    Frame1);
    Text1->setReadOnly(true);  // it shows the strings of the entry chosen
    List1 =
        NewList("List1", "Accordatura corrente (da acuto a grave).", {10, 82, 100, 170}, Frame1);
    List1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Takes the same rectangle as Command1, so Stop covers the play button when it is shown.
    Command2 = NewButton("Command2", "Stop", "Ferma il suono (Esc).", {10, 22, 100, 26}, Frame1);
    Command2->hide();
    controls_ = {Frame1, List2, Command1, Text1, List1, Command2};
    buildMenus();

    connect(List2, &QListWidget::currentRowChanged, this, &TuningsDialog::SelectTuning);
    connect(Command1, &QPushButton::clicked, this, &TuningsDialog::PlayTuning);
    // A list view receives its mouse events on the viewport, so a filter on List1 itself would
    // miss them.
    List1->viewport()->installEventFilter(this);
}

void TuningsDialog::buildMenus() {
    QMenu* file = menus_.addMenu(nullptr, "File", "&File");
    menus_.addItem(file, "Exit", "&Exit");
    QMenu* edit = menus_.addMenu(nullptr, "Edit", "&Edit");
    menus_.addItem(edit, "Aggiungi", "Aggiungi");
    menus_.addItem(edit, "Modifica", "Modifica");
    menus_.addItem(edit, "Elimina", "Elimina");
    menus_.addSeparator(edit);
    menus_.addItem(edit, "NumeroCorde", "NumeroCorde");
    for (QAction* action : menus_.barActions())
        menuBar->addAction(action);
    // Exit closes the window, as its close box does.
    connect(item("Exit"), &QAction::triggered, this, &QWidget::close);
    connect(item("Aggiungi"), &QAction::triggered, this, &TuningsDialog::AddTuning);
    connect(item("Modifica"), &QAction::triggered, this, &TuningsDialog::ModifyTuning);
    connect(item("Elimina"), &QAction::triggered, this, &TuningsDialog::RemoveTuning);
    connect(item("NumeroCorde"), &QAction::triggered, this, &TuningsDialog::SetStringCount);
}

bool TuningsDialog::load() {
    bool rebuilt = applyLanguage();
    // The tuning data is brought in line with the instrument in use before the lists are drawn
    // from it.
    DescribeInstrument(shared_.tunings, shared_.instrument);
    showTunings();
    return rebuilt;
}

// Shows the list as it is: the selection shown is the one the list has, so
// it chooses nothing again.
void TuningsDialog::showTunings() {
    QSignalBlocker quiet(List2);
    SetListEntries(List2, TuningColumns(shared_.tunings.entries), shared_.tunings.selected);
    showStrings();
}

void TuningsDialog::showStrings() {
    // No string is selected after a refill; the user has to pick one before a click can retune it.
    SetListEntries(List1, shared_.tunings.strings, -1);
    Text1->setText(ToQt(shared_.tunings.stringCountText));
}

// The core functions return an empty text when they accept a request, so callers can pass their
// result straight in.
void TuningsDialog::tell(const std::string& refusal) {
    if (!refusal.empty())
        services().prompts.message(refusal, MessageButtons::Ok, MessageIcon::Warning);
}

void TuningsDialog::SelectTuning(int row) {
    // The velmo:: prefix is needed here and in the handlers below: the member of the same name
    // hides the free function.
    tell(velmo::SelectTuning(shared_.tunings, row, shared_.instrument));
    showStrings();
}

void TuningsDialog::AddTuning() {
    InputPrompt asked = NewTuningNamePrompt();
    std::string name = services().prompts.input(asked.prompt, asked.title, asked.defaultAnswer);
    velmo::AddTuning(shared_.tunings, shared_.instrument, name);
    showTunings();
}

void TuningsDialog::ModifyTuning() {
    velmo::ModifyTuning(shared_.tunings, shared_.instrument);
    showTunings();
}

void TuningsDialog::RemoveTuning() {
    velmo::RemoveTuning(shared_.tunings, shared_.instrument);
    showTunings();
}

void TuningsDialog::SetStringCount() {
    InputPrompt asked = StringCountPrompt(shared_.instrument);
    std::string answer = services().prompts.input(asked.prompt, asked.title, asked.defaultAnswer);
    // A refused answer is reported, and the strings are redrawn either way from what the shared
    // data then holds.
    tell(velmo::SetStringCount(shared_.tunings, shared_.instrument, answer));
    showStrings();
}

void TuningsDialog::retuneString(bool leftButton) {
    // Without a current item the row is -1, and the core function is still called with it.
    int row = List1->currentItem() ? List1->currentRow() : -1;
    velmo::RetuneString(shared_.tunings, shared_.instrument, row, leftButton);
    // Just the one text is replaced, since a refill through showStrings would drop the selection
    // and the next click would have no string to act on.
    if (row >= 0 && row < List1->count())
        List1->item(row)->setText(ToQt(shared_.tunings.strings[std::size_t(row)]));
}

void TuningsDialog::PlayTuning() {
    // Keeps a second click from starting the tuning again while it plays.
    Command1->setEnabled(false);
    {
        // The inner block ends the session before Command1 is enabled again, so a new start cannot
        // overlap the old session.
        SoundSession session(services().prompts, shared_, midiOutput_, nullptr, Command2);
        Command2->raise();
        Playback chosen = ChosenPlayback(shared_.sound, midiOutput_, services().clock);
        // A tuning chosen while it plays waits for the next time.
        const Instrument instrument = shared_.instrument;
        session.played(velmo::PlayTuning(chosen, instrument));
    }
    Command1->setEnabled(true);
}

// A left press selects the string it is on; a right press leaves the
// selection, so that its release raises the string already selected.
bool TuningsDialog::eventFilter(QObject* watched, QEvent* event) {
    bool press = event->type() == QEvent::MouseButtonPress;
    if (watched == List1->viewport() && (press || event->type() == QEvent::MouseButtonRelease)) {
        bool left = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        // Swallowing the press keeps the list from moving its selection to the string under the
        // pointer. A button other than left or right is handled like the right one.
        if (press && !left)
            return true;
        // Retuning waits for the release because by then a left press has already selected its
        // string. The release itself still goes on to the list.
        if (!press)
            retuneString(left);
    }
    return ModalDialog::eventFilter(watched, event);
}

}  // namespace velmo
