/*
 * Shows the settings for turning a song into tablature, with the playing and practice settings
 * beside them. fill() writes a form into the fields and form() reads it back; in between, the load
 * and play buttons send command codes to the finder while the dialog stays open, and showSong()
 * puts a newly loaded song on show. The tempo, note offset and practice fields act as they are
 * typed, while the two tablature buttons go through close(), which checks the fields before it
 * hides the dialog. Code that fills the text boxes blocks their signals, so that the handlers
 * answer to the user alone.
 */
#include "windows/songs/song_options_dialog.h"

#include <QFontDatabase>

#include "base/text.h"
#include "midi/playback.h"
#include "midi/practice_memory.h"
#include "platform/control_properties.h"
#include "platform/list_entries.h"
#include "platform/qt_text.h"
#include "windows/shared/new_controls.h"

namespace velmo {

namespace {

// Each field's label caption and tooltip.
struct FieldLabel {
    const char* caption;
    const char* tag;
};
// Entry i captions Label[i] beside Text[i], and fill() and form() use the same index for the
// form's texts. A change of order here has to be matched in the places of buildFields() and in
// showSong(), which writes index 9, NoteEsaminate.
const FieldLabel kLabels[14] = {
    {"DifficoltàMassima", "Coefficiente di difficoltà massima nella mappatura sulla chitarra."},
    {"DiffSpostOrizz.",
     "Coefficiente di difficoltà in caso di movimento orizzontali della mano sul manico."},
    {"DiffSpostVerticale",
     "Coefficiente di difficoltà in caso di movimento da una corda all'altra."},
    {"DiffSaltaCorda",
     "Coefficiente di difficoltà nel caso di movimento verticale saltando più di una corda."},
    {"PosCapotasto", "Posizione dell'eventuale capotasto mobile."},
    {"NumTastiPerPos.", "Ampiezza in tasti di ogni posizione."},
    {"NumTastiPerAcc.", "Estensione massima di tasti per accordi."},
    {"Trasposizione", "Trasposizione in semitoni delle note da mappare."},
    {"NumNotaInizio", "Nota di inizio della mappatura."},
    {"NoteEsaminate", "Numero di note da mappare."},
    {"VelocitàMus", "Numero di quarti per minuto per suonare i file MUS."},
    {"TrasponiMus", "Semitoni di trasposizione nell'esecuzione dei file MUS."},
    {"MascheraCorde", "Definisce il filtro delle corde."},
    {"Raggruppamento", "Numero di note che formano un singolo blocco omogeneo."},
};

const FieldLabel kPracticeLabels[5] = {
    {"Velocità %", "Velocità dell'esecuzione in percentuale del tempo del brano (25-200)."},
    {"BattuteAttacco", "Battute di clic prima della prima nota (0-8)."},
    {"RipetiBattute", "Battute da ripetere, come 3-6 (vuoto: tutto il brano)."},
    {"Volte", "Quante volte si ripete (0-99, 0: fino a Stop)."},
    {"Accelera %", "Aumento della velocità a ogni ripetizione, in percentuale (0-50)."},
};
// These values index kPracticeLabels, PracticeLabel and PracticeText, and showPractice() lists its
// texts in the same order, so all of them change together.
enum PracticeField { kSpeedField, kCountInField, kLoopField, kTimesField, kSpeedUpField };

// The finder's command codes the buttons send.
constexpr int kMusInMemoria = 10, kFileMus = 11, kClipboardMus = 12, kImportMidi = 9,
              kEditaMus = 13, kSuonaMus = 14;

constexpr int kRow = 24;
constexpr int kTop = 22;
constexpr int kLabelWidth = 124;
constexpr int kTextWidth = 54;

// A label and its text box: where the label starts, and how wide it is.
struct Placing {
    QWidget* parent;
    // Coordinates count from the parent's corner, so the same x and row serve in different frames.
    int x, y, labelWidth;
};

// Row 0 starts at 22 and row 3 at 22 + 3 * 24 = 94.
constexpr int RowY(int row) {
    return kTop + row * kRow;
}

}  // namespace

SongOptionsDialog::SongOptionsDialog(const WindowContext& context, QWidget* frame)
    : ModalDialog(kFormName, context.services, context.state, frame),
      shared_(context.state),
      midiOutput_(context.midiOutput),
      windows_(context.windows) {
    setWindowTitle("Opzioni canzone");
    setFixedSize(660, 446);
    // The frames come first because the builders below use them as parents.
    Frame1 = NewFrame("Frame1", "Carica Mus", {8, 8, 196, 134}, this);
    Frame2 = NewFrame("Frame2", "GestioneMus", {8, 148, 196, 150}, this);
    Frame3 = NewFrame("Frame3", "Difficoltà", {212, 8, 220, 118}, this);
    Frame4 = NewFrame("Frame4", "ParametriIntavolatura", {212, 132, 220, 220}, this);
    buildFields();
    buildButtons();
    buildPractice();
    List1 = NewList("List1", "Attuale file MUS in memoria.", {440, 60, 212, 222}, this);
    List1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Comes after the builders, since it connects the fields and buttons they create.
    connectControls();
}

void SongOptionsDialog::buildFields() {
    // Text1..Text14 in their frames; the first note and the notes examined
    // stand above the note list.
    const Placing places[14] = {
        {Frame3, 8, RowY(0), kLabelWidth},
        {Frame3, 8, RowY(1), kLabelWidth},
        {Frame3, 8, RowY(2), kLabelWidth},
        {Frame3, 8, RowY(3), kLabelWidth},
        {Frame4, 8, RowY(0), kLabelWidth},
        {Frame4, 8, RowY(1), kLabelWidth},
        {Frame4, 8, RowY(2), kLabelWidth},
        {Frame4, 8, RowY(3), kLabelWidth},
        {this, 420, 8, kLabelWidth},
        {this, 420, 8 + kRow, kLabelWidth},
        {Frame2, 8, RowY(2) + 6, 112},
        {Frame2, 8, RowY(3) + 6, 112},
        {Frame4, 8, RowY(4), kLabelWidth - 30},
        {Frame4, 8, RowY(5), kLabelWidth},
    };
    for (int i = 0; i < 14; ++i) {
        const Placing& at = places[i];
        QString number = QString::number(i + 1);
        Label[i] = NewLabel("Label" + number, kLabels[i].caption, kLabels[i].tag,
                            {at.x, at.y + 2, at.labelWidth, 20}, at.parent);
        // The string filter holds one character per string: its box is wider.
        int width = kTextWidth + kLabelWidth - at.labelWidth;
        // What the label gives up the box gains, so the boxes of a frame end on one line. From x
        // 8, a label of 124 gives a box of 54 starting at 136, and a label of 94 gives a box of 84
        // starting at 106; both end at 190.
        Text[i] =
            NewText("Text" + number, "", {at.x + at.labelWidth + 4, at.y, width, 22}, at.parent);
    }
    Check4 = NewCheck("Check4", "Aperte", "", {8, RowY(6) + 4, 100, 22}, Frame4);
    Check1 = NewCheck("Check1", "Arpeggio", "", {112, RowY(6) + 4, 100, 22}, Frame4);
    // Row 7 starts at 190, so this box ends at 190 + 4 + 22 = 216, just inside the frame's height
    // of 220.
    Check2 = NewCheck("Check2", "Tapping", "", {8, RowY(7) + 4, 100, 22}, Frame4);
}

void SongOptionsDialog::buildButtons() {
    const char* const captions[3] = {"MusInMemoria", "FileMus", "ClipboardMus"};
    const char* const tags[3] = {"Attiva l'analisi dell'ultimo MUS generato.",
                                 "Carica in memoria il contenuto di un file .MUS.",
                                 "Carica in memoria il file .MUS in clipboard."};
    for (int i = 0; i < 3; ++i) {
        Command1[i] =
            NewButton("Command1", captions[i], tags[i], {8, kTop + i * 27, 180, 24}, Frame1);
        // The three buttons share one object name, so the index is what tells them apart.
        SetControlIndex(Command1[i], i);
    }
    Command6 = NewButton("Command6", "ImportMidi", "Permette l'importazione di tracce midi.",
                         {8, kTop + 3 * 27, 180, 24}, Frame1);
    Command3 = NewButton("Command3", "EditaMus", "Attiva il file per l'editazione dei .MUS.",
                         {8, kTop, 88, 24}, Frame2);
    Command4 = NewButton("Command4", "SuonaMus", "Suona il file MUS in memoria.",
                         {100, kTop, 88, 24}, Frame2);
    Command7 = NewButton("Command7", "StopMus", "Ferma l'esecuzione del file MUS in memoria.",
                         {100, kTop + kRow + 2, 88, 24}, Frame2);
    Command2 = NewButton("Command2", "MusToTab", "", {440, 290, 104, 28}, this);
    Command5 = NewButton("Command5", "Cancel", "", {548, 290, 104, 28}, this);
    Command8 = NewButton("Command8", "MusToTabOttimale",
                         "Trasforma il file MUS nell'intavolatura di difficoltà minima.",
                         {440, 322, 212, 28}, this);
}

void SongOptionsDialog::buildPractice() {
    Frame5 = NewFrame("Frame5", "Pratica", {8, 358, 644, 80}, this);
    const QPoint places[5] = {
        {8, RowY(0)}, {196, RowY(0)}, {8, RowY(1) + 4}, {196, RowY(1) + 4}, {384, RowY(1) + 4}};
    for (int i = 0; i < 5; ++i) {
        // The numbering goes on from Text14 and Label14: these become 15 to 19.
        QString number = QString::number(15 + i);
        QPoint at = places[i];
        PracticeLabel[std::size_t(i)] =
            NewLabel("Label" + number, kPracticeLabels[i].caption, kPracticeLabels[i].tag,
                     {at.x(), at.y() + 2, 112, 20}, Frame5);
        PracticeText[std::size_t(i)] =
            NewText("Text" + number, "", {at.x() + 116, at.y(), kTextWidth, 22}, Frame5);
    }
    Check3 = NewCheck("Check3", "Metronomo",
                      "Un clic su ogni battito, il primo della battuta accentato.",
                      {384, RowY(0), 120, 22}, Frame5);
    Check5 = NewCheck("Check5", "SeguiPosizione", "Segna nell'intavolatura la colonna che suona.",
                      {508, RowY(0), 130, 22}, Frame5);
}

std::vector<QObject*> SongOptionsDialog::controls() const {
    // The text boxes, Text and PracticeText, are left out of the list: they hold the user's values
    // and not captions.
    std::vector<QObject*> list{Frame1, Frame2, Frame3, Frame4};
    list.insert(list.end(), Label.begin(), Label.end());
    list.insert(list.end(), {Check4, Check1, Check2, List1});
    list.insert(list.end(), Command1.begin(), Command1.end());
    list.insert(list.end(), {Command6, Command3, Command4, Command7, Command2, Command5, Command8});
    list.push_back(Frame5);
    list.insert(list.end(), PracticeLabel.begin(), PracticeLabel.end());
    list.insert(list.end(), {Check3, Check5});
    return list;
}

bool SongOptionsDialog::load() {
    return applyLanguage();
}

void SongOptionsDialog::connectControls() {
    // In the order of the captions in buildButtons(), so Command1[1] is FileMus in both. Each
    // lambda copies its code, because this array is gone by the time a button is clicked.
    const int codes[3] = {kMusInMemoria, kFileMus, kClipboardMus};
    for (int i = 0; i < 3; ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, code = codes[i]] { send(code); });
    // Ctrl+O opens a song file (FileMus).
    Command1[1]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(Command6, &QPushButton::clicked, this, [this] { send(kImportMidi); });
    connect(Command3, &QPushButton::clicked, this, [this] { send(kEditaMus); });
    connect(Command4, &QPushButton::clicked, this, [this] { send(kSuonaMus); });
    // Goes straight to the MIDI output and not through send(), so it does not depend on a finder
    // being loaded.
    connect(Command7, &QPushButton::clicked, this, [this] { RequestPlaybackStop(midiOutput_); });
    // The playback fields take effect as they are typed.
    connect(Text[kTempoField], &QLineEdit::textChanged, this, [this](const QString& text) {
        // Runs at each keystroke, so half-typed numbers pass through too: typing 120 hands over 1,
        // 12 and then 120.
        midiOutput_.songTempo = SongPlaybackValue(FromQt(text));
    });
    connect(Text[kNoteOffsetField], &QLineEdit::textChanged, this, [this](const QString& text) {
        midiOutput_.songNoteOffset = SongPlaybackValue(FromQt(text));
    });
    connect(Command2, &QPushButton::clicked, this, [this] { close(SongOptionsChoice::MusToTab); });
    connect(Command8, &QPushButton::clicked, this, [this] { close(SongOptionsChoice::BestTab); });
    // Leaves without the checks of close(), so a field with a bad value cannot keep the user in
    // the dialog.
    connect(Command5, &QPushButton::clicked, this, [this] { cancel(); });
    setDefaultButton(Command2);
    connectPractice();
}

void SongOptionsDialog::connectPractice() {
    // textChanged also fires when code sets the text, which is why showPractice() has to block it.
    for (QLineEdit* field : PracticeText)
        connect(field, &QLineEdit::textChanged, this, [this] { practiceChanged(); });
    for (QCheckBox* check : {Check3, Check5})
        connect(check, &QCheckBox::toggled, this, [this] { practiceChanged(); });
}

void SongOptionsDialog::showPractice() {
    const PracticeSettings& practice = shared_.practice;
    const QString texts[5] = {
        QString::number(practice.PracticeSpeed), QString::number(practice.PracticeCountIn),
        ToQt(LoopRangeText(practice)), QString::number(practice.PracticeTimes),
        QString::number(practice.PracticeSpeedUp)};
    for (std::size_t i = 0; i < PracticeText.size(); ++i) {
        // Without the block, the first setText() would run practiceChanged(), which reads every
        // practice field and would store the old contents of those not yet filled over the
        // settings being shown.
        QSignalBlocker quiet(PracticeText[i]);
        PracticeText[i]->setText(texts[i]);
    }
    // The same holds for the check boxes: a toggle of Check3 would store the old state of Check5
    // before the last line here reads the setting.
    QSignalBlocker quietMetronome(Check3), quietFollow(Check5);
    Check3->setChecked(practice.PracticeMetronome);
    Check5->setChecked(practice.PracticeFollow);
}

// A speed typed while the song plays takes effect at once when it is in range.
void SongOptionsDialog::practiceChanged() {
    // One handler serves all the practice fields and rereads every one of them, whichever changed.
    // The numbers are stored as typed; only the speed is compared with its limits here, and only
    // on its way to the output.
    PracticeSettings& practice = shared_.practice;
    auto number = [this](PracticeField field) {
        return int(NumericValue(FromQt(PracticeText[field]->text())));
    };
    practice.PracticeSpeed = number(kSpeedField);
    practice.PracticeCountIn = number(kCountInField);
    SetLoopRange(practice, Trim(FromQt(PracticeText[kLoopField]->text())));
    practice.PracticeTimes = number(kTimesField);
    practice.PracticeSpeedUp = number(kSpeedUpField);
    practice.PracticeMetronome = Check3->isChecked();
    practice.PracticeFollow = Check5->isChecked();
    // Half-typed speeds are held back from the output. With the 25-200 of the tooltip, typing 80
    // first gives 8, which is too low, so the song keeps its speed until the 0 follows.
    if (practice.PracticeSpeed >= kMinSpeedPercent && practice.PracticeSpeed <= kMaxSpeedPercent)
        midiOutput_.songSpeedPercent = practice.PracticeSpeed;
    // Written at each change, so the practice settings are saved whether the dialog is later
    // confirmed or cancelled.
    WritePracticeSettings(services().settings, practice);
}

void SongOptionsDialog::send(int code) {
    // The finder is looked up at each click and not remembered, since the directory gives null
    // while it is not loaded; the click then does nothing.
    if (FinderLink* finder = windows_.finder())
        finder->sendCommand(code);
}

void SongOptionsDialog::close(SongOptionsChoice choice) {
    // The fields are checked as form() reads them, against the current instrument's last string. A
    // negative field in the answer means that nothing was refused; otherwise it is the index of
    // the offending box in Text and Label.
    SongOptionsRefusal refused = RefuseSongOptions(form(), shared_.instrument.lastString);
    if (refused.field >= 0) {
        std::size_t field = std::size_t(refused.field);
        std::string name = FromQt(Label[field]->text());
        NumberRange range = refused.range;
        // The name comes from the label as it stands on screen, so the message calls the field
        // what the user sees.
        range.name = name;
        // The string filter is judged by the instrument's number of strings, the other fields by
        // their number range.
        refuseField(refused.stringFilter
                        ? StringDigits{name}.refusal(shared_.instrument.stringCount())
                        : range.refusal(),
                    Text[field]);
        // The dialog stays open for a correction, with choice_ and dialogCancelled untouched.
        return;
    }
    // Set only once every field has passed, and before the dialog hides, so that form() then
    // returns the button pressed.
    choice_ = choice;
    shared_.dialogCancelled = false;
    hide();
}

void SongOptionsDialog::fill(const SongOptionsForm& form,
                             const std::vector<std::string>& noteList) {
    for (std::size_t i = 0; i < Text.size(); ++i) {
        // Keeps the tempo and note offset handlers quiet: showing a form does not change the MIDI
        // output, only a later edit does.
        QSignalBlocker quiet(Text[i]);
        Text[i]->setText(ToQt(form.texts[i]));
    }
    Check4->setChecked(form.Aperte);
    Check1->setChecked(form.ComeArpeggio);
    Check2->setChecked(form.ComeTapping);
    SetListEntries(List1, noteList, -1);
    showPractice();
    // Until close() accepts the fields the answer is Cancel, so a choice from an earlier showing
    // cannot come back.
    choice_ = SongOptionsChoice::Cancel;
}

SongOptionsForm SongOptionsDialog::form() const {
    SongOptionsForm shown;
    for (std::size_t i = 0; i < Text.size(); ++i)
        shown.texts[i] = FromQt(Text[i]->text());
    shown.Aperte = Check4->isChecked();
    shown.ComeArpeggio = Check1->isChecked();
    shown.ComeTapping = Check2->isChecked();
    // A cancelled dialog reports Cancel whatever choice_ holds. When close() calls this for its
    // checks, choice_ is not yet set, so that copy serves for its fields and not for its choice.
    shown.choice = cancelled() ? SongOptionsChoice::Cancel : choice_;
    return shown;
}

void SongOptionsDialog::showSong(const std::vector<std::string>& noteList, int notesExamined) {
    SetListEntries(List1, noteList, -1);
    // Index 9 is Text10, the number of notes examined. It is the one field that follows the new
    // song; the others keep what the user typed.
    QSignalBlocker quiet(Text[9]);
    Text[9]->setText(QString::number(notesExamined));
}

}  // namespace velmo
