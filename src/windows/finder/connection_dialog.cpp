/*
 * Lays out the connection dialog at fixed positions and carries a `ConnectionForm` into and out of
 * its controls. `fill` writes the form, the user edits it, and Ok checks the number through
 * `fields()` before it hides the dialog. Hiding destroys no control, so the caller can still read
 * `fields()` afterwards, which also tells whether the dialog was cancelled.
 */
#include "windows/finder/connection_dialog.h"

#include "platform/control_properties.h"
#include "platform/qt_text.h"
#include "windows/shared/new_controls.h"

namespace velmo {

ConnectionDialog::ConnectionDialog(PlatformServices& services, SharedState& state, QWidget* frame)
    : ModalDialog(kFormName, services, state, frame) {
    setWindowTitle("Collega Accordi");
    SetTag(this,
           "Permette di collegare 1 o più accordi in archivio con le posizioni di quello "
           "selezionato nella finestra principale trovate secondo le impostazioni di richerca.");
    setFixedSize(340, 184);
    Frame1 = NewFrame("Frame1", "Output", {8, 8, 210, 78}, this);
    Check2 = NewCheck("Check2", "Accordo", "Scriverere il nome dell'accordo nell'output.",
                      {12, 24, 190, 22}, Frame1);
    Check3 = NewCheck("Check3", "Intavolatura", "Disegnare l'intavolatura dell'accordo.",
                      {12, 48, 190, 22}, Frame1);
    Check1 = NewCheck("Check1", "Tutti i selezionati",
                      "Collega tutti gli accordi selezionati nell'archivio corrente.",
                      {16, 94, 200, 22}, this);
    Label1 = NewLabel("Label1", "Distanza max tra note",
                      "Qual è la distanza totale massima tra le due posizioni.", {16, 124, 150, 22},
                      this);
    Text1 = NewText("Text1", "", {170, 122, 48, 24}, this);
    Check4 = NewCheck("Check4", "InTutteLeTonalità", "Collega gli accordi in tutte le tonalità.",
                      {16, 152, 200, 22}, this);
    Command1 = NewButton("Command1", "Ok", "", {232, 14, 96, 28}, this);
    Command3 = NewButton("Command3", "Cancel", "", {232, 50, 96, 28}, this);
    setDefaultButton(Command1);
    // `state` is captured by reference and so must live as long as the dialog.
    connect(Command1, &QPushButton::clicked, this, [this, &state] {
        FormRefusal<ConnectionForm> refused = RefuseNumbers(fields(), ConnectionNumbers());
        // Text1 is the one text field here, so a refusal is shown there. The early return leaves
        // the dialog open and the cancel flag as it was.
        if (refused.field) {
            refuseField(refused.message, Text1);
            return;
        }
        state.dialogCancelled = false;
        hide();
    });
    connect(Command3, &QPushButton::clicked, this, [this] { cancel(); });
}

std::vector<QObject*> ConnectionDialog::controls() const {
    return {Frame1, Check2, Check3, Check1, Label1, Text1, Command1, Command3, Check4};
}

bool ConnectionDialog::load() {
    return applyLanguage();
}

void ConnectionDialog::fill(const ConnectionForm& fields) {
    Check1->setChecked(fields.allSelected);
    Check2->setChecked(fields.showChord);
    Check3->setChecked(fields.showTablature);
    Check4->setChecked(fields.allKeys);
    Text1->setText(ToQt(fields.maxVoiceMove));
}

ConnectionForm ConnectionDialog::fields() const {
    // The values go in by position, in the order of the members of `ConnectionForm`. Four of them
    // are check box states, so two of these swapped would still compile and quietly exchange two
    // settings.
    return {Check1->isChecked(),   Check2->isChecked(), Check3->isChecked(),
            FromQt(Text1->text()), cancelled(),         Check4->isChecked()};
}

}  // namespace velmo
