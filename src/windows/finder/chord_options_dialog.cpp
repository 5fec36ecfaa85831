/*
 * Shows the chord search options as check boxes and text fields, and turns the controls back into
 * a ChordOptionsForm. fill() stores the caller's form with the formula and last string it belongs
 * to, then showForm() puts it on screen. From then on the controls hold the current values, and
 * form() rebuilds them over the stored form whenever a handler, the Ok check or the caller needs
 * them. Two tables of member pointers tie controls to form members, so showing, reading and
 * refusing go through the same pairs. The rules between fields are applied to such a rebuilt form,
 * and the results are written back to the controls.
 */
#include "windows/finder/chord_options_dialog.h"

#include "platform/control_properties.h"
#include "platform/qt_text.h"
#include "windows/shared/new_controls.h"

namespace velmo {

namespace {

using S = SearchSettings;

// Which check mark each check box carries.
struct CheckBinding {
    // Member pointers rather than object pointers let one constant table serve every dialog
    // instance; each use applies them to its own this.
    QCheckBox* ChordOptionsDialog::*box;
    bool S::*mark;
};
// A check mark needs its row here to be shown, read back and listed by controls(). Check13 has no
// row because it is an array of tone boxes, which those methods handle in loops of their own.
const CheckBinding kBindings[] = {
    {&ChordOptionsDialog::Check1, &S::InTutteLeTonalita},
    {&ChordOptionsDialog::Check2, &S::ImportaAccordi},
    {&ChordOptionsDialog::Check3, &S::estratti},
    {&ChordOptionsDialog::Check4, &S::PlettrabiliFunky},
    {&ChordOptionsDialog::Check5, &S::Spezzati},
    {&ChordOptionsDialog::Check6, &S::Apert},
    {&ChordOptionsDialog::Check7, &S::Rivolti},
    {&ChordOptionsDialog::Check8, &S::ControllaDita},
    {&ChordOptionsDialog::Check9, &S::NumMinCorde},
    {&ChordOptionsDialog::Check10, &S::NumMaxCordeDaPremere},
    {&ChordOptionsDialog::Check11, &S::NumMacCorPremCons},
    {&ChordOptionsDialog::Check12, &S::EscludiAutomaticamenteLaV},
    {&ChordOptionsDialog::Check14, &S::MascheraAttiva},
    {&ChordOptionsDialog::Check15, &S::PulisciListaAccordi},
    {&ChordOptionsDialog::Check16, &S::Pizzicati},
    {&ChordOptionsDialog::Check17, &S::DropDue},
    {&ChordOptionsDialog::Check18, &S::LIL},
    {&ChordOptionsDialog::Check19, &S::FiltraCorde},
    {&ChordOptionsDialog::Check20, &S::ToniPerVoicing},
};

// The text fields and what they carry.
struct FieldBinding {
    QLineEdit* ChordOptionsDialog::*text;
    std::string ChordOptionsForm::*field;
};
// The Ok handler also searches this table, to find the edit box of a refused form member. The
// control numbers don't follow the members: Text3 carries the minimum voicing count and Text4 the
// extra span.
const FieldBinding kFields[] = {
    {&ChordOptionsDialog::Text1, &ChordOptionsForm::stringFilterText},
    {&ChordOptionsDialog::Text2, &ChordOptionsForm::fretCountText},
    {&ChordOptionsDialog::Text4, &ChordOptionsForm::extraSpanText},
    {&ChordOptionsDialog::Text5, &ChordOptionsForm::minPressedText},
    {&ChordOptionsDialog::Text6, &ChordOptionsForm::maxPressedText},
    {&ChordOptionsDialog::Text7, &ChordOptionsForm::minConsecutiveText},
    {&ChordOptionsDialog::Text3, &ChordOptionsForm::minVoicingText},
    {&ChordOptionsDialog::Text8, &ChordOptionsForm::maxVoicingText},
};

// Indexed by semitones above the root, the same index as toneBoxes: 0 is I, 4 is III, 7 is V. A
// tone with two readings shows both, such as 3 for the raised second or the minor third.
const char* const kToneCaptions[12] = {"I",      "IIb", "II",     "II#,IIIm", "III", "IV",
                                       "Vb,IV#", "V",   "V#,VIb", "VI,VII°",  "VII", "VII#"};

constexpr int kRow = 24;
constexpr int kTop = 22;

// Places a control on the grid inside a frame, in the frame's own coordinates. Row 11 starts at 22
// + 11 * 24 = 286 and ends at 308, which still fits the frames' height of 320.
QRect Row(int x, int row, int width) {
    return {x, kTop + row * kRow, width, 22};
}

}  // namespace

// The frames come first because the build methods use them as parents. Connecting comes last: the
// handlers call form(), which reads every bound control, so none may run before all of them exist.
ChordOptionsDialog::ChordOptionsDialog(PlatformServices& services, SharedState& state,
                                       QWidget* frame)
    : ModalDialog(kFormName, services, state, frame) {
    setWindowTitle("Opzioni accordi");
    setFixedSize(640, 380);
    Frame1 = NewFrame("Frame1", "Accordi", {8, 8, 470, 320}, this);
    Frame2 = NewFrame("Frame2", "Maschere", {486, 8, 146, 320}, this);
    SetTag(Frame2, "I toni descritti sotto definiscono il voicing dell'accordo da cercare.");
    buildChecks();
    buildFields();
    Command1 = NewButton("Command1", "Ok", "", {308, 340, 100, 28}, this);
    Command2 =
        NewButton("Command2", "Default", "Setta i valori di default per la ricerca degli accordi.",
                  {416, 340, 100, 28}, this);
    Command3 = NewButton("Command3", "Cancel", "", {524, 340, 100, 28}, this);
    connectControls();
}

// Fills the left column, rows 0 to 11, and rows 0 to 4, 10 and 11 of the right column. Rows 5 to 8
// on the right are left to buildFields(), so moving a row here means checking the positions there
// too.
void ChordOptionsDialog::buildChecks() {
    QWidget* f = Frame1;
    Check1 = NewCheck("Check1", "InTutteLeTonalità",
                      "La ricerca verrà ripetuta in tutte le tonalità.", Row(10, 0, 170), f);
    Check2 = NewCheck("Check2", "ImportaListaAccordi",
                      "Verranno calcolati tutti gli accordi precedentemente memorizzati.",
                      Row(10, 1, 170), f);
    // Narrower than its neighbours: it ends at 10 + 110 = 120, leaving room for Text4, which
    // starts at 124 on the same row.
    Check3 = NewCheck("Check3", "Estratti",
                      "Saranno analizzate anche le posizioni che non usano tutte le corde.",
                      Row(10, 2, 110), f);
    Check4 = NewCheck("Check4", "Plettrabili",
                      "Le posizioni trovate potrano essere plettrate magari stoppando con le dita "
                      "alcune corde.",
                      Row(10, 3, 170), f);
    Check5 =
        NewCheck("Check5", "Spezzati",
                 "Permette la ricerca di posizioni contenenti corde stoppate.", Row(10, 4, 170), f);
    Check6 =
        NewCheck("Check6", "Aperti",
                 "Consente la ricerca di accordi che usano corde vuote in qualunque posizione.",
                 Row(10, 5, 170), f);
    Check7 = NewCheck("Check7", "Rivolti", "Considera nella ricerca anche i rivolti.",
                      Row(10, 6, 170), f);
    Check8 = NewCheck("Check8", "Dita", "Verifica che l'accordo sia suonabile con 4 dita.",
                      Row(10, 7, 170), f);
    Check16 = NewCheck("Check16", "Pizzicati (1+3)",
                       "Ricerca accordi composti da una nota di basso e 3 corde consecutive più "
                       "acute.",
                       Row(10, 8, 170), f);
    Check17 = NewCheck("Check17", "Drop2",
                       "Considera solo le posizioni drop2 (NB solo per accordi di settima).",
                       Row(10, 9, 170), f);
    Check18 = NewCheck("Check18", "LIL",
                       "Applica il Low Interval Level per filtrare le posizioni trovate.",
                       Row(10, 10, 170), f);
    Check15 = NewCheck("Check15", "PulisciListaAccordiTrovati",
                       "Svuota la lista dei risultati prima di cominciare la ricerca.",
                       Row(10, 11, 180), f);
    Check9 = NewCheck("Check9", "NumMinimoCordeDaPremere",
                      "Numero minimo di corde da premere per considerare valida la posizione.",
                      Row(196, 0, 232), f);
    Check10 = NewCheck("Check10", "NumMaxCordeDaPremere",
                       "Numero massimo di corde da premere per considerare valida la posizione.",
                       Row(196, 1, 232), f);
    Check11 = NewCheck("Check11", "NumMinCordePremuteConsecutive",
                       "Numero minimo di corde da premere consecutivamente per considerare valida "
                       "la posizione.",
                       Row(196, 2, 232), f);
    Check12 = NewCheck("Check12", "EscludiToniNonNecessari",
                       "Non considera importante la mancaza di toni non necessari in un accordo",
                       Row(196, 3, 270), f);
    Check19 =
        NewCheck("Check19", "FiltraCorde", "Applica il filtro delle corde.", Row(196, 4, 270), f);
    Check14 = NewCheck("Check14", "AttivaMaschera",
                       "Consente di ignorare la presenza o meno di alcuni gradi nella posizione "
                       "in esame.",
                       Row(196, 10, 270), f);
    Check20 = NewCheck("Check20", "ToniPerVoicing",
                       "I toni segnati sotto definiscono il voicing dell'accordo da cercare.",
                       Row(196, 11, 270), f);
    for (int i = 0; i < 12; ++i) {
        Check13[i] = NewCheck("Check13", kToneCaptions[i], "", Row(12, i, 126), Frame2);
        // The twelve boxes share the name Check13, so only this index tells them apart.
        SetControlIndex(Check13[i], i);
    }
}

void ChordOptionsDialog::buildFields() {
    QWidget* f = Frame1;
    // The first four fields sit beside the check boxes of their rows and have no label; the later
    // ones each get a label. The right column's fields all end at 462, whether they start at 430
    // or, like Text1, at 350.
    Text4 = NewText("Text4", "", Row(124, 2, 50), f);
    Text5 = NewText("Text5", "", Row(430, 0, 32), f);
    Text6 = NewText("Text6", "", Row(430, 1, 32), f);
    Text7 = NewText("Text7", "", Row(430, 2, 32), f);
    Label1 = NewLabel("Label1", "MascheraCorde", "Definisce il filtro delle corde.",
                      Row(196, 5, 200), f);
    Text1 = NewText("Text1", "", Row(350, 5, 112), f);
    Label2 = NewLabel("Label2", "NumTasti", "Numero di tasti di estensione dell'accordo.",
                      Row(196, 6, 200), f);
    Text2 = NewText("Text2", "", Row(430, 6, 32), f);
    Label3 = NewLabel("Label3", "NumeroMinimoNoteNelVoicing",
                      "Numero minimo di toni per il voicing.", Row(196, 7, 226), f);
    Text3 = NewText("Text3", "", Row(430, 7, 32), f);
    Label4 = NewLabel("Label4", "NumeroMassimoNoteNelVoicing",
                      "Numero massimo di toni per il voicing.", Row(196, 8, 226), f);
    Text8 = NewText("Text8", "", Row(430, 8, 32), f);
}

// Lists the frames, check boxes, labels and buttons. The text fields are left out, as they hold
// the user's values and not captions.
std::vector<QObject*> ChordOptionsDialog::controls() const {
    std::vector<QObject*> list{Frame1, Frame2};
    for (const CheckBinding& binding : kBindings)
        list.push_back(this->*binding.box);
    list.insert(list.end(), Check13.begin(), Check13.end());
    for (QObject* control : std::initializer_list<QObject*>{Label1, Label2, Label3, Label4,
                                                            Command1, Command2, Command3}) {
        list.push_back(control);
    }
    return list;
}

bool ChordOptionsDialog::load() {
    return applyLanguage();
}

void ChordOptionsDialog::connectControls() {
    // These boxes can change which other controls are usable, so each toggle evaluates the
    // dependent states again. A new dependency needs its box in this list, or the screen stays
    // stale until the next showForm().
    for (QCheckBox* box : {Check3, Check9, Check10, Check11, Check14, Check20})
        connect(box, &QCheckBox::toggled, this, &ChordOptionsDialog::showDependents);
    for (int i = 0; i < 12; ++i) {
        connect(Check13[i], &QCheckBox::toggled, this, [this, i](bool on) {
            ChordOptionsForm shown = form();
            // The box already has its new state when toggled arrives, so form() reads the new
            // value. The old one is put back first, so that SetToneBox starts from the state
            // before the click: ticking box 7 passes a form with toneBoxes[7] false and on true.
            shown.toneBoxes[i] = !on;
            SetToneBox(shown, i, on, formula_);
            // Only the minimum voicing text is copied back to the screen; other changes SetToneBox
            // makes to this temporary form are dropped.
            Text3->setText(ToQt(shown.minVoicingText));
        });
    }
    // Runs on each edit of the fret count, including half-typed or empty text, and refreshes the
    // extra span from it. What the user had typed in Text4 is replaced by the resulting text.
    connect(Text2, &QLineEdit::textChanged, this, [this](const QString& text) {
        ChordOptionsForm shown = form();
        SetFretCountText(shown, FromQt(text));
        Text4->setText(ToQt(shown.extraSpanText));
    });
    // The caller cleared the cancel flag before it ran the dialog. A number
    // outside its range keeps the dialog open.
    connect(Command1, &QPushButton::clicked, this, [this] {
        FormRefusal<ChordOptionsForm> refused = RefuseChordOptions(form(), lastString_);
        // A null field means the form was accepted. Hiding leaves the controls as they are, so
        // form() still returns the accepted values afterwards.
        if (!refused.field) {
            hide();
            return;
        }
        for (const FieldBinding& binding : kFields) {
            if (binding.field == refused.field)
                refuseField(refused.message, this->*binding.text);
        }
    });
    setDefaultButton(Command1);
    // Starts from the controls' current values, so whatever the defaults don't touch keeps the
    // user's edits. base_ is not changed.
    connect(Command2, &QPushButton::clicked, this, [this] {
        ChordOptionsForm shown = form();
        ApplyChordOptionsDefault(shown, lastString_);
        showForm(shown);
    });
    connect(Command3, &QPushButton::clicked, this, [this] { cancel(); });
}

void ChordOptionsDialog::fill(const ChordOptionsForm& form, const std::string& formula,
                              int lastString) {
    // The three members are set before showForm(), because it ends in showDependents(), which
    // calls form() and so reads base_.
    base_ = form;
    formula_ = formula;
    lastString_ = lastString;
    showForm(form);
}

// Shows a whole form at once: the rules that tie fields together have
// already given it its values.
void ChordOptionsDialog::showForm(const ChordOptionsForm& form) {
    for (const CheckBinding& binding : kBindings) {
        // Signals are blocked for each control while it is set. Otherwise the tone and fret count
        // handlers would run on a half-filled form and derive values from a mix of old and new
        // entries.
        QSignalBlocker quiet(this->*binding.box);
        (this->*binding.box)->setChecked(form.marks.*binding.mark);
    }
    for (int i = 0; i < 12; ++i) {
        QSignalBlocker quiet(Check13[i]);
        Check13[i]->setChecked(form.toneBoxes[i]);
    }
    for (const FieldBinding& binding : kFields) {
        QSignalBlocker quiet(this->*binding.text);
        (this->*binding.text)->setText(ToQt(form.*binding.field));
    }
    // The blocked signals did not update the dependent controls, so this is done once here, when
    // every control has its value.
    showDependents();
}

// Disabled fields keep their text and hidden tone boxes keep their ticks, so form() still returns
// them and they reappear unchanged when their option is switched on again.
void ChordOptionsDialog::showDependents() {
    ChordOptionsForm shown = form();
    Text4->setEnabled(shown.extraSpanEnabled());
    Text5->setEnabled(shown.minPressedEnabled());
    Text6->setEnabled(shown.maxPressedEnabled());
    Text7->setEnabled(shown.minConsecutiveEnabled());
    for (QCheckBox* tone : Check13)
        tone->setVisible(shown.toneBoxesVisible());
}

// Starts from the form given to fill(), so members without a control come back unchanged. The
// texts are taken exactly as typed, with no range check; that happens only when Ok is clicked.
ChordOptionsForm ChordOptionsDialog::form() const {
    ChordOptionsForm shown = base_;
    for (const CheckBinding& binding : kBindings)
        shown.marks.*binding.mark = (this->*binding.box)->isChecked();
    for (int i = 0; i < 12; ++i)
        shown.toneBoxes[i] = Check13[i]->isChecked();
    for (const FieldBinding& binding : kFields)
        shown.*binding.field = FromQt((this->*binding.text)->text());
    return shown;
}

}  // namespace velmo
