/*
 * Edits a chord progression form through lists and text fields, with `form_` as the state behind
 * them. `load` reads the form from the settings and `showForm` fills the lists, whose signals
 * write each selection back to `form_` and refresh the texts derived from it. `prepare` then sets
 * the mapping, the string filter and the string count for one use. The other text fields are read
 * when `form()` is called, by Ok for its check and by the caller for the result, so `load` must
 * come before `prepare` and both before the dialog is run.
 */
#include "windows/finder/progression_dialog.h"

#include <QFontDatabase>

#include "core/notes.h"
#include "platform/control_properties.h"
#include "platform/qt_text.h"
#include "windows/shared/new_controls.h"

namespace velmo {

namespace {

// Each degree has its own power of two, so a set of degrees has a sum no other set shares: I, III
// and V give 1 + 16 + 128 = 145.
const char* const kChordValues =
    "Valori per descrivere gli accordi (I=1, IIb=2,II=4,IIIm=8, III=16, IV=32, Vb=64, V=128, "
    "V#=256, VI=512, VII=1024, VII#=2048).";
const char* const kMappingTip = "Tipo di mapping sugli accordi.";

}  // namespace

ProgressionDialog::ProgressionDialog(PlatformServices& services, SharedState& state, QWidget* frame)
    : ModalDialog(kFormName, services, state, frame) {
    setWindowTitle("Progressioni");
    setFixedSize(528, 306);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);

    Frame3 = NewFrame("Frame3", "Tonalità", {8, 6, 512, 92}, this);
    Combo1 = NewCombo("Combo1", {10, 22, 310, 26}, Frame3);
    SetTag(Combo1, "Seleziona la scala.");
    Combo2 = NewCombo("Combo2", {328, 22, 70, 26}, Frame3);
    SetTag(Combo2, "Seleziona la tonalità.");
    Text4 = NewText("Text4", "Numero di note che possono non appartenere alla scala.",
                    {406, 22, 40, 26}, Frame3);
    Label1 = NewLabel("Label1", "", "", {12, 56, 310, 26}, Frame3);
    Text3 =
        NewText("Text3", "Maschera per il filtro delle corde (1 considera la corda, 0 la ignora).",
                {328, 56, 170, 26}, Frame3);
    // A mask that counts every string in, shown until `prepare` writes the filter for the
    // instrument in use.
    Text3->setText("11111111111111");

    Frame2 = NewFrame("Frame2", "Accordi: [Tonica][(Gradi)]", {8, 104, 512, 92}, this);
    // The chord values in one line: a tag without blanks is never wrapped.
    SetTag(Frame2,
           "I=1,IIb=2,II=4,IIIm=8,III=16,IV=32,Vb=64,V=128,V#=256,VI=512,VII=1024,"
           "VII#=2048");
    Text2 = NewText("Text2", kChordValues, {10, 22, 356, 26}, Frame2);
    Label2 = NewLabel("Label2", kChordsExample, "", {374, 22, 130, 26}, Frame2);
    Combo4 = NewCombo("Combo4", {10, 56, 310, 26}, Frame2);
    // The user may type a chord of their own here as well as pick one; the handler listens to the
    // text, not the index, so that both reach `form_`.
    Combo4->setEditable(true);
    SetTag(Combo4, kMappingTip);
    Text5 = NewText("Text5", kChordValues, {328, 56, 90, 26}, Frame2);

    Frame1 = NewFrame("Frame1", "&Note linea base: NotaOttava | Semitoni", {8, 202, 512, 58}, this);
    Text1 = NewText("Text1", "Linea melodica descritta dalla voce più acuta.", {10, 22, 246, 26},
                    Frame1);
    Label3 = NewLabel("Label3", kMelodyExample, "", {264, 22, 128, 26}, Frame1);
    Combo3 = NewCombo("Combo3", {398, 22, 102, 26}, Frame1);
    SetTag(Combo3, kMappingTip);

    Command2 = NewButton("Command2", "Ok", "", {308, 268, 100, 30}, this);
    Command5 = NewButton("Command5", "Cancel", "Annulla l'operazione.", {420, 268, 100, 30}, this);
    setDefaultButton(Command2);
    for (QComboBox* entries : {Combo1, Combo4})
        entries->setFont(fixed);
    // The handlers must be in place before `load` fills the lists, because the signals of that
    // filling bring `form_` and the derived texts up to date.
    connectControls();
}

void ProgressionDialog::connectControls() {
    // The scale and the key both decide the note names, so each of the two handlers rewrites
    // Label1 from `form_`.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int index) {
        SelectProgressionScale(form_, index);
        Label1->setText(ToQt(form_.scaleNoteNames));
    });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this](int index) {
        SelectProgressionKey(form_, index);
        Label1->setText(ToQt(form_.scaleNoteNames));
    });
    connect(Combo4, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        SetProgressionChordText(form_, FromQt(text));
        Text5->setText(ToQt(form_.chordValue));
    });
    // Ok with a field missing or out of range says what it needs and stays.
    connect(Command2, &QPushButton::clicked, this, [this] {
        // The check runs on a snapshot of the controls. `lastString_` comes from `prepare`, so the
        // filter is judged against the instrument of this use.
        ProgressionForm shown = form();
        FormRefusal<ProgressionForm> refused = RefuseProgressionForm(shown, lastString_);
        if (!refused.field) {
            hide();
            return;
        }
        // The refusal names its field by member pointer; this table finds the edit that shows that
        // field, so a newly checked field needs a row here to get its message.
        const std::pair<std::string ProgressionForm::*, QLineEdit*> fields[] = {
            {&ProgressionForm::melodyLine, Text1},
            {&ProgressionForm::chords, Text2},
            {&ProgressionForm::stringFilter, Text3},
            {&ProgressionForm::outsideNotes, Text4}};
        for (const auto& [field, edit] : fields) {
            if (field == refused.field)
                refuseField(refused.message, edit);
        }
    });
    connect(Command5, &QPushButton::clicked, this, [this] { cancel(); });
}

std::vector<QObject*> ProgressionDialog::controls() const {
    return {Frame3, Combo1, Combo2, Label1, Text4,    Text3,    Frame2, Text2, Combo4,
            Text5,  Frame1, Text1,  Combo3, Command2, Command5, Label2, Label3};
}

bool ProgressionDialog::load() {
    bool rebuilt = applyLanguage();
    addWindowBevel();
    // The names go in by pitch class, 0 to 11, so a position in this list is also the number of
    // the key.
    std::vector<std::string> tonalities;
    for (int pc = 0; pc < 12; ++pc)
        tonalities.push_back(NoteName(pc));
    form_ = LoadProgressionForm(services().settings, tonalities);
    showForm();
    return rebuilt;
}

// The lists and selections of the loaded form, in the order the load makes
// them: the first chord, the key, then the scale.
void ProgressionDialog::showForm() {
    // A copy, because adding the first item to an empty combo box selects it and fires the
    // handlers above, which change `form_` while these loops run. The lists are appended to and
    // not cleared, so they must be empty on entry.
    ProgressionForm loaded = form_;
    for (const std::string& chord : loaded.chordEntries)
        Combo4->addItem(ToQt(chord));
    Combo4->setCurrentIndex(loaded.chordIndex);
    for (const std::string& key : loaded.tonalities)
        Combo2->addItem(ToQt(key));
    for (const std::string& mapping : loaded.mappings)
        Combo3->addItem(ToQt(mapping));
    // The key is selected before the scales are added, so the scale handler first runs with the
    // loaded key already passed on to `form_`.
    Combo2->setCurrentIndex(loaded.keyIndex);
    for (const std::string& scale : loaded.scaleEntries)
        Combo1->addItem(ToQt(scale));
    Combo1->setCurrentIndex(loaded.scaleIndex);
    // Adding the first mapping selected it; -1 takes that back, leaving no mapping chosen until
    // `prepare` or the user sets one.
    Combo3->setCurrentIndex(-1);
}

// Changes `form_` first and then shows the filter from it, so the field holds the filter as
// `PrepareProgressionForm` left it and not the caller's raw text.
void ProgressionDialog::prepare(int mapping, const std::string& stringFilter, int lastString) {
    lastString_ = lastString;
    PrepareProgressionForm(form_, mapping, stringFilter, lastString);
    Combo3->setCurrentIndex(mapping);
    Text3->setText(ToQt(form_.stringFilter));
}

ProgressionForm ProgressionDialog::form() const {
    // Starting from `form_` keeps the scale, key and chord that the handlers stored; only what has
    // no handler is read from the controls here. Text5 is not read, since it merely shows
    // `chordValue`.
    ProgressionForm form = form_;
    form.melodyLine = FromQt(Text1->text());
    form.chords = FromQt(Text2->text());
    form.stringFilter = FromQt(Text3->text());
    form.outsideNotes = FromQt(Text4->text());
    form.mappingIndex = Combo3->currentIndex();
    form.cancelled = cancelled();
    return form;
}

}  // namespace velmo
