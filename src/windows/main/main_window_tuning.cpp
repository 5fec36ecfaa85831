// The instrument of the main window: the tuning menu, the number of strings
// and the fretboard text shown in the tablature window.
#include "base/text.h"
#include "core/fretboard_text.h"
#include "core/tuning.h"
#include "platform/control_properties.h"
#include "platform/qt_text.h"
#include "windows/main/main_window.h"

namespace velmo {

// The fixed entry passes its own action to chooseTuning, so the tuning is read from the menu text
// at the moment it is chosen. Entries added later are not reached from here; addTuningItem
// connects each one itself.
void MainWindow::connectTuningCommands() {
    QAction* standard = item("AccordatureVarie");
    connect(standard, &QAction::triggered, this, [this, standard] { chooseTuning(standard); });
    connect(item("MemorizzaAccordatura"), &QAction::triggered, this, [this] { storeTuning(); });
    connect(item("NumeroCorde"), &QAction::triggered, this, [this] { askStringCount(); });
    connect(item("dis"), &QAction::triggered, this, [this] { showFretboard(); });
}

// The current count of elements serves as the new element's index, which puts it after the
// existing ones.
void MainWindow::addTuningItem(const std::string& entry) {
    QAction* tuning = menus_.addDataElement(menu("AltreAccordature"), "AccordatureVarie",
                                            menus_.count("AccordatureVarie"), ToQt(entry));
    connect(tuning, &QAction::triggered, this, [this, tuning] { chooseTuning(tuning); });
}

void MainWindow::chooseTuning(QAction* tuning) {
    ApplyTuningText(state().instrument, TuningTextOfEntry(FromQt(tuning->text())));
}

void MainWindow::storeTuning() {
    std::string name = services().prompts.input("Inserisci il nome della nuova accordatura");
    if (name.empty())
        return;  // a cancelled question stores nothing
    // The entry joins the name to the instrument's present tuning in one text. That text becomes
    // the menu caption, and chooseTuning later takes the tuning back out of it with
    // TuningTextOfEntry.
    std::string entry = TuningEntry(name, TuningText(state().instrument));
    addTuningItem(entry);
    // The tunings list is what the catalogue export writes.
    state().tunings.entries.push_back(entry);
}

void MainWindow::askStringCount() {
    Instrument& instrument = state().instrument;
    // lastString counts from zero: a value of 5 offers 6 as the default answer.
    std::string answer =
        services().prompts.input("Numero di corde", "Definisci caratteristiche intavolatura",
                                 std::to_string(instrument.lastString + 1));
    StringCountResult result = SetStringCount(instrument, answer);
    if (!result.refusal.empty())
        services().prompts.message(result.refusal);
}

void MainWindow::showFretboard() {
    std::string formula = FromQt(Text4->text());
    if (formula.empty())
        return;
    int tonic = List3->currentRow();
    // The shared object is replaced first because FretboardText reads it below. Unlike
    // deriveNotes, this leaves the melody line and Picture2 as they were.
    state().object = FretboardNotes(formula, tonic);
    Text3->setText(ToQt(state().object.composition));
    std::string text = FretboardText(state().object, state().instrument, state().LeftHanded);
    std::string title = FretboardTitle(tonic, FromQt(Text2->text()));
    windows().loadTablature().showText(title, text);
    analysisLog().writeLine(title);
    // The log gets the text without its last two characters. The size test keeps the unsigned
    // subtraction from wrapping, which would log a one-character text whole; such a text is logged
    // as empty.
    analysisLog().writeLine(text.substr(0, text.size() >= 2 ? text.size() - 2 : 0));
}

}  // namespace velmo
