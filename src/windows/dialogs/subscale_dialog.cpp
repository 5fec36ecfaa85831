/*
 * Asks for the note count and the step limits of a subscale. The caller sets the boxes with
 * fill(), shows the dialog and reads them with fields(); the values stay text throughout, and
 * nothing here converts or compares them.
 */
#include "windows/dialogs/subscale_dialog.h"

#include "platform/qt_text.h"
#include "windows/shared/new_controls.h"

namespace velmo {

SubscaleDialog::SubscaleDialog(PlatformServices& services, SharedState& state, QWidget* frame)
    : ModalDialog(kFormName, services, state, frame) {
    setWindowTitle("Sottoscale");
    setFixedSize(300, 160);
    Label1 = NewLabel("Label1", "NumeroNote", "Numero di note nella sottoscala.", {16, 20, 150, 20},
                      this);
    Text1 = NewText("Text1", "", {176, 18, 56, 24}, this);
    Label2 = NewLabel("Label2", "IntervalloMinimo", "Intervallo minimo tra le note (in semitoni).",
                      {16, 52, 150, 20}, this);
    Text2 = NewText("Text2", "", {176, 50, 56, 24}, this);
    Label3 = NewLabel("Label3", "IntervalloMassimo",
                      "Intervallo massimo tra le note (in semitoni).", {16, 84, 150, 20}, this);
    Text3 = NewText("Text3", "", {176, 82, 56, 24}, this);
    Command1 = NewButton("Command1", "Ok", "", {84, 120, 96, 28}, this);
    Command2 = NewButton("Command2", "Cancel", "", {188, 120, 96, 28}, this);
    // Ok just hides the window and leaves the boxes as they are. Cancel goes through the base
    // class, and the boxes keep what was typed then too, so the caller tells the two apart by the
    // cancel flag.
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
    connect(Command2, &QPushButton::clicked, this, [this] { cancel(); });
}

std::vector<QObject*> SubscaleDialog::controls() const {
    return {Label1, Text1, Label2, Text2, Label3, Text3, Command1, Command2};
}

bool SubscaleDialog::load() {
    return applyLanguage();
}

void SubscaleDialog::fill(const SubscaleForm& fields) {
    Text1->setText(ToQt(fields.noteCount));
    Text2->setText(ToQt(fields.minStep));
    Text3->setText(ToQt(fields.maxStep));
}

// The order of the values must match the members of SubscaleForm, with the flag last.
SubscaleForm SubscaleDialog::fields() const {
    return {FromQt(Text1->text()), FromQt(Text2->text()), FromQt(Text3->text()), cancelled()};
}

}  // namespace velmo
