/*
 * Shows the scale search options and moves them between a `ScaleOptionsForm` and the controls
 * through three binding tables. `fill` keeps the whole form in `base_` and shows it; `form()`
 * starts from `base_` and lays the controls over it, so settings without a control pass through
 * unchanged. The preset buttons take the same path: read the controls, change the form, show it
 * again. Ok checks `form()` and hides the dialog only if nothing is refused, so the caller must
 * call `fill` before running the dialog and `form()` after it.
 */
#include "windows/finder/scale_options_dialog.h"

#include "platform/caption_fit.h"
#include "platform/qt_text.h"
#include "windows/shared/new_controls.h"

namespace velmo {

namespace {

// Which check mark each check box carries: a mark shared with the chord
// search, or one of the scale search's own.
struct SearchBinding {
    // Both members are pointers to members, so one constant table serves any dialog and any form:
    // `this->*box` picks the control and `marks.*mark` the setting.
    QCheckBox* ScaleOptionsDialog::*box;
    bool SearchSettings::*mark;
};
// `showForm` and `form()` both walk this table, so a row added here is shown and read back with no
// other change.
const SearchBinding kSearchBindings[] = {
    {&ScaleOptionsDialog::Check2, &SearchSettings::ImportaAccordi},
    {&ScaleOptionsDialog::Check7, &SearchSettings::PulisciListaAccordi},
};

struct ScaleBinding {
    QCheckBox* ScaleOptionsDialog::*box;
    bool ScaleSettings::*mark;
};
// The rows pair the controls with settings by hand and do not follow the box numbers (Check1
// stands after Check9). Each box may appear in one row of the two tables only; in a second, the
// later row would overwrite its mark when shown.
const ScaleBinding kScaleBindings[] = {
    {&ScaleOptionsDialog::Check3, &ScaleSettings::tuttatast},
    {&ScaleOptionsDialog::Check4, &ScaleSettings::notat},
    {&ScaleOptionsDialog::Check5, &ScaleSettings::ripet},
    {&ScaleOptionsDialog::Check6, &ScaleSettings::AccordiSuScaleMnu},
    {&ScaleOptionsDialog::Check8, &ScaleSettings::TutteLeNote},
    {&ScaleOptionsDialog::Check9, &ScaleSettings::NumNotePerCordaMnu},
    {&ScaleOptionsDialog::Check1, &ScaleSettings::InTutteLeTonalita},
    {&ScaleOptionsDialog::Check10, &ScaleSettings::DallaTonica},
    {&ScaleOptionsDialog::Check11, &ScaleSettings::SoloUnaOttava},
};

// The numbers travel as text, so what the user typed survives a preset or a refusal as it stands;
// it is judged when Ok is pressed.
struct FieldBinding {
    QLineEdit* ScaleOptionsDialog::*text;
    std::string ScaleOptionsForm::*field;
};
// Ok also searches this table to find the edit of a refused field, so a field that can be refused
// needs a row here for its message to appear.
const FieldBinding kFields[] = {
    {&ScaleOptionsDialog::Text1, &ScaleOptionsForm::notesPerStringText},
    {&ScaleOptionsDialog::Text2, &ScaleOptionsForm::scaleFretsText},
    {&ScaleOptionsDialog::Text3, &ScaleOptionsForm::startFretText},
    {&ScaleOptionsDialog::Text4, &ScaleOptionsForm::lastStartFretText},
    {&ScaleOptionsDialog::Text5, &ScaleOptionsForm::backShiftText},
    {&ScaleOptionsDialog::Text6, &ScaleOptionsForm::stringFilterText},
    {&ScaleOptionsDialog::Text7, &ScaleOptionsForm::stringNoteCountsText},
};

constexpr int kRow = 26;
constexpr int kTop = 24;

// Places a control in the frame's grid by row number: row 3 starts at 24 + 3 * 26 = 102 and is 22
// high, which leaves a gap of 4. Row 9 ends at 24 + 9 * 26 + 22 = 280, just inside the frame's
// height of 284, so there is no space for a row 10.
QRect Row(int x, int row, int width) {
    return {x, kTop + row * kRow, width, 22};
}

}  // namespace

ScaleOptionsDialog::ScaleOptionsDialog(PlatformServices& services, SharedState& state,
                                       QWidget* frame)
    : ModalDialog(kFormName, services, state, frame), instrument_(state.instrument) {
    setWindowTitle("Opzioni scale");
    setFixedSize(524, 340);
    Frame1 = NewFrame("Frame1", "Scale", {8, 8, 508, 284}, this);
    // Frame1 must exist by now, as it is the parent of everything these two calls build. Qt's
    // default tab order follows creation, so the text fields come before the check boxes and the
    // buttons last.
    buildFields();
    buildChecks();
    Command1 = NewButton("Command1", "Pentatoniche",
                         "Ricerca scale con 2 note per corda (schema delle pentatoniche).",
                         {8, 302, 98, 28}, this);
    Command2 = NewButton("Command2", "3NotePerCorda", "Ricerca di scale con 3 note per corda.",
                         {110, 302, 98, 28}, this);
    Command3 = NewButton("Command3", "Altre", "Ricerca di scale/arpeggi generici.",
                         {212, 302, 98, 28}, this);
    Command4 = NewButton("Command4", "Ok", "", {320, 302, 96, 28}, this);
    Command5 = NewButton("Command5", "Cancel", "Annulla la ricerca.", {420, 302, 96, 28}, this);
    // Comes last because the handlers are attached to the controls built above, whose pointers are
    // not set before that.
    connectControls();
}

void ScaleOptionsDialog::buildFields() {
    QWidget* f = Frame1;
    Label1 = NewLabel("Label1", "NumNote", "Numero di note per corda.", Row(10, 0, 110), f);
    Label2 = NewLabel("Label2", "NumTasti",
                      "Numero di tasti che descrivono l'apertura massima su una corda.",
                      Row(10, 1, 110), f);
    Label3 = NewLabel("Label3", "TastoInizio",
                      "Posizione iniziale di ricerca (ignorata se attivato 'SuTuttaLaTastiera').",
                      Row(10, 2, 110), f);
    Label4 = NewLabel("Label4", "TastoMax",
                      "Ultima posizione utilizzata nella ricerca 'SuTuttaLaTastiera'.",
                      Row(10, 3, 110), f);
    Label5 = NewLabel("Label5", "Indietro",
                      "Numero di tasti di cui retrocedere scendendo di una corda nella ricerca.",
                      Row(10, 4, 110), f);
    Label6 = NewLabel("Label6", "FiltraCorde",
                      "Specifica le corde su cui andrà eseguita la ricerca (1 sì, 0 no). ",
                      Row(10, 5, 110), f);
    Text1 = NewText("Text1", "", Row(124, 0, 40), f);
    Text2 = NewText("Text2", "", Row(124, 1, 40), f);
    Text3 = NewText("Text3", "", Row(124, 2, 40), f);
    Text4 = NewText("Text4", "", Row(124, 3, 40), f);
    // A starting value, replaced as soon as `fill` shows a form.
    Text4->setText("12");
    Text5 = NewText("Text5", "", Row(124, 4, 40), f);
    Text6 = NewText("Text6", "", Row(124, 5, 110), f);
    Text7 = NewText("Text7", "", Row(124, 6, 110), f);
}

void ScaleOptionsDialog::buildChecks() {
    QWidget* f = Frame1;
    // Stands in the label column of row 6 and acts as the caption of Text7 beside it: it ends at
    // 10 + 112 = 122 and Text7 starts at 124.
    Check9 = NewCheck("Check9", "NotePerCorda",
                      "Definisce il numero di note per ciascuna corda disattivando NumNote.",
                      Row(10, 6, 112), f);
    Check1 = NewCheck("Check1", "InTutteLeTonalità", "Ripete la ricerca per tutte le tonalità.",
                      Row(260, 0, 210), f);
    Check2 = NewCheck("Check2", "ImportaListaScale",
                      "Ripete la ricerca per tutti gli elementi memorizzati in clipboard.",
                      Row(260, 1, 210), f);
    Check3 = NewCheck("Check3", "SuTuttaLaTastiera",
                      "Consente di trovare tutte le posizioni di una scala lungo la tastiera.",
                      Row(260, 2, 210), f);
    Check4 = NewCheck(
        "Check4", "ControllaNote",
        "Impone come condizione dominante il numero di note per corda rispetto a 'NumTasti'.",
        Row(260, 3, 210), f);
    Check5 = NewCheck("Check5", "Ripetizioni",
                      "Permette di calcolare scale con note ripetute su più corde.",
                      Row(260, 4, 210), f);
    Check6 =
        NewCheck("Check6", "AccordiSuScale",
                 "Traccia i grafici rispetto alla posizione dell'accordo attualmente selezionato.",
                 Row(260, 5, 210), f);
    Check7 = NewCheck("Check7", "PulisciListaRisultati", "Svuota l'elenco degli accordi trovati.",
                      Row(260, 6, 210), f);
    Check8 = NewCheck("Check8", "TutteLeNote", "Impone la ricerca di scale complete.",
                      Row(260, 7, 210), f);
    Check10 =
        NewCheck("Check10", "DallaTonica",
                 "Verranno cercate tutte le scale che cominciano con la tonica e non i vari modi.",
                 Row(260, 8, 210), f);
    Check11 = NewCheck("Check11", "Solo1Ottava", "Verranno cercate solo le note di un'ottava.",
                       Row(260, 9, 210), f);
}

std::vector<QObject*> ScaleOptionsDialog::controls() const {
    return {Frame1,  Label1,  Label2,   Label3,   Label4,   Label5,   Label6,  Check1,
            Check2,  Check3,  Check4,   Check5,   Check6,   Check7,   Check8,  Check9,
            Check10, Check11, Command1, Command2, Command3, Command4, Command5};
}

bool ScaleOptionsDialog::load() {
    bool rebuilt = applyLanguage();
    // Fitted after the translation, since the width of the captions depends on the language.
    FitCaptionsInRow({Command1, Command2, Command3, Command4, Command5});
    return rebuilt;
}

void ScaleOptionsDialog::connectControls() {
    // Counts given string by string take the place of the single count, so Text1 is greyed out
    // while Check9 is on. Its text stays and `form()` still reads it.
    connect(Check9, &QCheckBox::toggled, this, [this](bool on) { Text1->setEnabled(!on); });
    connect(Command1, &QPushButton::clicked, this,
            [this] { applyPreset(ScaleOptionsPreset::Pentatoniche); });
    connect(Command2, &QPushButton::clicked, this,
            [this] { applyPreset(ScaleOptionsPreset::TreNotePerCorda); });
    connect(Command3, &QPushButton::clicked, this,
            [this] { applyPreset(ScaleOptionsPreset::Altre); });
    // The caller cleared the cancel flag before it ran the dialog. A number
    // outside its range keeps the dialog open.
    connect(Command4, &QPushButton::clicked, this, [this] {
        // The string count is read when Ok is pressed, so the per-string fields are checked
        // against what `instrument_` holds at that moment.
        FormRefusal<ScaleOptionsForm> refused = RefuseScaleOptions(form(), instrument_.lastString);
        if (!refused.field) {
            hide();
            return;
        }
        for (const FieldBinding& binding : kFields) {
            // Member pointers compare equal only for the same field, so the message goes to the
            // one edit bound to it.
            if (binding.field == refused.field)
                refuseField(refused.message, this->*binding.text);
        }
    });
    setDefaultButton(Command4);
    connect(Command5, &QPushButton::clicked, this, [this] { cancel(); });
}

// Works on what the controls show now, so edits the preset does not touch are kept. It calls
// `showForm` and not `fill`, which leaves `base_` as the caller gave it, and the dialog stays open
// for further changes.
void ScaleOptionsDialog::applyPreset(ScaleOptionsPreset preset) {
    ScaleOptionsForm shown = form();
    ApplyScaleOptionsPreset(shown, preset);
    showForm(shown);
}

void ScaleOptionsDialog::fill(const ScaleOptionsForm& form) {
    // Must be set before `form()` is called, which takes from here whatever the controls do not
    // show.
    base_ = form;
    showForm(form);
}

void ScaleOptionsDialog::showForm(const ScaleOptionsForm& form) {
    for (const SearchBinding& binding : kSearchBindings)
        (this->*binding.box)->setChecked(form.searchMarks.*binding.mark);
    for (const ScaleBinding& binding : kScaleBindings)
        (this->*binding.box)->setChecked(form.scaleMarks.*binding.mark);
    for (const FieldBinding& binding : kFields)
        (this->*binding.text)->setText(ToQt(form.*binding.field));
    // `toggled` fires only when a mark changes, so the state of Text1 is also set from the form
    // here and does not hang on whether Check9 was just switched.
    Text1->setEnabled(form.notesPerStringEnabled());
}

ScaleOptionsForm ScaleOptionsDialog::form() const {
    // A copy, so reading the dialog changes nothing in it: Ok, the presets and the caller can each
    // call this as often as they need.
    ScaleOptionsForm shown = base_;
    for (const SearchBinding& binding : kSearchBindings)
        shown.searchMarks.*binding.mark = (this->*binding.box)->isChecked();
    for (const ScaleBinding& binding : kScaleBindings)
        shown.scaleMarks.*binding.mark = (this->*binding.box)->isChecked();
    for (const FieldBinding& binding : kFields)
        shown.*binding.field = FromQt((this->*binding.text)->text());
    return shown;
}

}  // namespace velmo
