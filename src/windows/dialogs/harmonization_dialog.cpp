/*
 * Collects the settings for a harmonization and the command the user chose, without harmonizing
 * anything itself. The caller passes values in with fill(), shows the dialog and reads them back
 * with fields(). Each of the three run buttons writes its command number into the hidden Label4
 * and hides the window, so the choice travels with the other fields as text. Cancel goes through
 * the base class, whose flag fields() adds to the result.
 */
#include "windows/dialogs/harmonization_dialog.h"

#include "platform/qt_text.h"
#include "windows/shared/new_controls.h"

namespace velmo {

HarmonizationDialog::HarmonizationDialog(PlatformServices& services, SharedState& state,
                                         QWidget* frame)
    : ModalDialog(kFormName, services, state, frame) {
    setWindowTitle("Armonizzazione");
    setFixedSize(436, 254);
    Label1 = NewLabel("Label1", "NumeroNotePerAccordo", "Numero di note per accordo.",
                      {16, 20, 190, 20}, this);
    Text1 = NewText("Text1", "", {216, 18, 56, 24}, this);
    Command3 = NewButton(
        "Command3", "C-Armonizza",
        "Armonizza la scala selezionata attraverso tutti gli accordi possibili su ogni grado.",
        {300, 16, 120, 28}, this);

    // The frame's children are placed from its own corner: Text2 at x 208 in a frame at x 8 stands
    // at 216, in line with Text1 above.
    Frame1 = NewFrame("Frame1", "ArmonizzazioniPerGradi", {8, 56, 420, 70}, this);
    Label2 = NewLabel("Label2", "IntervalloDiArmonizzazione",
                      "Definisce l'intervallo con cui armonizzare la scala selezionata.",
                      {8, 32, 190, 20}, Frame1);
    Text2 = NewText("Text2", "", {208, 30, 56, 24}, Frame1);
    Command2 = NewButton("Command2", "G-Armonizza", "Armonizza la scala selezionata per gradi.",
                         {292, 28, 120, 28}, Frame1);

    Frame2 = NewFrame("Frame2", "ArmonizzazioneConMaschera", {8, 134, 420, 70}, this);
    Label3 = NewLabel("Label3", "MascheraDiArm.",
                      "Definisce la seguenza dei gradi per l'armonizzazione. I numeri definiscono "
                      "i gradi da scegliere (135=T,3rd,5th)!",
                      {8, 32, 190, 20}, Frame2);
    Text3 = NewText("Text3", "", {208, 30, 76, 24}, Frame2);
    Command1 =
        NewButton("Command1", "M-Armonizza", "Armonizzala scala selezionata secondo una maschera.",
                  {292, 28, 120, 28}, Frame2);

    Command4 = NewButton("Command4", "Cancel", "", {320, 214, 100, 28}, this);
    // The command code field, never translated: its design caption reads as
    // no command.
    Label4 = new QLabel("Label4", this);
    Label4->setObjectName("Label4");
    Label4->hide();

    connect(Command3, &QPushButton::clicked, this, [this] { run(HarmonizationRun::AllChords); });
    connect(Command2, &QPushButton::clicked, this, [this] { run(HarmonizationRun::ByDegrees); });
    connect(Command1, &QPushButton::clicked, this, [this] { run(HarmonizationRun::ByMask); });
    connect(Command4, &QPushButton::clicked, this, [this] { cancel(); });
}

std::vector<QObject*> HarmonizationDialog::controls() const {
    return {Label1, Text1,  Command3, Frame1,   Label2,   Text2, Command2,
            Frame2, Label3, Text3,    Command1, Command4, Label4};
}

bool HarmonizationDialog::load() {
    return applyLanguage();
}

void HarmonizationDialog::fill(const HarmonizationForm& fields) {
    Text1->setText(ToQt(fields.notesPerChord));
    Text2->setText(ToQt(fields.step));
    Text3->setText(ToQt(fields.mask));
    // Sets the code that fields() reports when the dialog ends without a run button being pressed.
    Label4->setText(ToQt(fields.code));
}

// The values follow the member order of HarmonizationForm, and the texts are passed on as typed,
// with no conversion to numbers.
HarmonizationForm HarmonizationDialog::fields() const {
    return {FromQt(Text1->text()), FromQt(Text2->text()), FromQt(Text3->text()),
            FromQt(Label4->text()), cancelled()};
}

// The number is stored before the window hides, so a caller that resumes on hiding finds it in
// fields().
void HarmonizationDialog::run(HarmonizationRun code) {
    Label4->setText(QString::number(int(code)));
    hide();
}

}  // namespace velmo
