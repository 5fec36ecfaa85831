/*
 * Builds the dialog at fixed pixel positions and moves its values in and out as one
 * GraphicsOptionsForm. fill() sets the controls before the run, and form() collects them again,
 * both for the Ok button's check and for the caller afterwards. Ok hides the dialog only when the
 * numbers are accepted, while Cancel goes through the base class, which also raises the shared
 * cancel flag.
 */
#include "windows/pages/graphics_options_dialog.h"

#include "platform/control_properties.h"
#include "platform/qt_text.h"
#include "windows/shared/new_controls.h"

namespace velmo {

namespace {

// One radio button's caption and its tooltip text.
struct OptionText {
    const char* caption;
    const char* tag;
};
// The row number is the button's index in Option1 and the value of markerOption, so reordering
// rows changes what a form means. The constructor reads one row for each button of Option1, so
// both need the same length.
const OptionText kOptions[] = {
    {"DisegnaNumeroTasto", "Disegna il numero del tasto da premere."},
    {"DisegnaNote", "Disegna il nome delle note."},
    {"DisegnaPallini", "Disegna un cerchio nella posizione da premere."},
    {"DisegnaDiteggiatura", "Disegna la diteggiatura."},
    {"DisegnaGradi", "Disegna il grado della nota da premere."},
};

// Distance between the tops of two radio buttons: from 22 they stand at 22, 48, 74, 100 and 126,
// and the last ends at 148, inside the frame's height of 160.
constexpr int kRow = 26;

}  // namespace

GraphicsOptionsDialog::GraphicsOptionsDialog(PlatformServices& services, SharedState& state,
                                             QWidget* frame)
    : ModalDialog(kFormName, services, state, frame) {
    setWindowTitle("Opzioni grafici");
    setFixedSize(300, 304);
    Check1 =
        NewCheck("Check1", "TuttoSchermo", "Disegna a pieno schermo.", {12, 10, 276, 22}, this);
    Label1 = NewLabel("Label1", "AccPerPagina", "Numero di posizioni per pagina.",
                      {12, 38, 180, 22}, this);
    Text1 = NewText("Text1", "", {200, 38, 88, 22}, this);
    Frame1 = NewFrame("Frame1", "TipoDisegno", {8, 68, 284, 160}, this);
    for (int i = 0; i < int(Option1.size()); ++i) {
        // Being children of Frame1, the buttons exclude each other and take their places relative
        // to the frame.
        Option1[i] = new QRadioButton(kOptions[i].caption, Frame1);
        Option1[i]->setObjectName("Option1");
        Option1[i]->setGeometry(12, 22 + i * kRow, 260, 22);
        SetTag(Option1[i], kOptions[i].tag);
        // All five share the object name Option1, and the index tells them apart.
        SetControlIndex(Option1[i], i);
    }
    Check2 = NewCheck("Check2", "DisegnaSchema",
                      "Disegna gli accordi come gli schemi dei canzonieri: pallini con le dita, "
                      "capotasto e barré.",
                      {12, 236, 276, 22}, this);
    Command1 = NewButton("Command1", "Ok", "", {80, 266, 100, 28}, this);
    Command3 = NewButton("Command3", "Cancel", "", {188, 266, 100, 28}, this);
    // The caller cleared the cancel flag before it ran the dialog. A count
    // outside its range keeps the dialog open.
    connect(Command1, &QPushButton::clicked, this, [this] {
        // form() is read afresh at each press, so a corrected number is checked as it now stands.
        // Hiding leaves the cancel flag alone, and the caller then finds it still cleared.
        FormRefusal<GraphicsOptionsForm> refused = RefuseNumbers(form(), GraphicsOptionsNumbers());
        if (refused.field)
            refuseField(refused.message, Text1);
        else
            hide();
    });
    setDefaultButton(Command1);
    connect(Command3, &QPushButton::clicked, this, [this] { cancel(); });
}

// Check2 comes last although it stands above the two buttons. Text1, whose text is the user's
// number, is not in the list.
std::vector<QObject*> GraphicsOptionsDialog::controls() const {
    std::vector<QObject*> list{Check1, Label1, Frame1};
    list.insert(list.end(), Option1.begin(), Option1.end());
    list.push_back(Command1);
    list.push_back(Command3);
    list.push_back(Check2);
    return list;
}

bool GraphicsOptionsDialog::load() {
    return applyLanguage();
}

// The option buttons exclude each other, so one form's button is the only one on.
void GraphicsOptionsDialog::fill(const GraphicsOptionsForm& form) {
    Check1->setChecked(form.fullScreen);
    Check2->setChecked(form.chartDiagrams);
    Text1->setText(ToQt(form.perPage));
    // With markerOption 2, the pass at i = 2 switches that button on and Qt switches off the one
    // that was on before.
    for (int i = 0; i < int(Option1.size()); ++i)
        Option1[i]->setChecked(i == form.markerOption);
}

GraphicsOptionsForm GraphicsOptionsDialog::form() const {
    // The values are given by position, so they must follow the field order of
    // GraphicsOptionsForm. The -1 stays when no radio button is on.
    GraphicsOptionsForm shown{Check1->isChecked(), FromQt(Text1->text()), -1, Check2->isChecked()};
    for (int i = 0; i < int(Option1.size()); ++i) {
        if (Option1[i]->isChecked())
            shown.markerOption = i;
    }
    return shown;
}

}  // namespace velmo
