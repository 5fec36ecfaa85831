/*
 * Lets the user pair a scale and its key with a chord and its root, and returns the four
 * selections as one value. The calls go in order: load() translates, frames the lists and fills
 * the two note lists, fill() adds the scales and chords and then selects, and choice() reads the
 * result. The button merely hides the dialog, so the selections can still be read afterwards.
 */
#include "windows/dialogs/chord_resolution_dialog.h"

#include <QFontDatabase>

#include "core/notes.h"
#include "platform/qt_text.h"
#include "windows/shared/new_controls.h"

namespace velmo {

ChordResolutionDialog::ChordResolutionDialog(PlatformServices& services, SharedState& state,
                                             QWidget* frame)
    : ModalDialog(kFormName, services, state, frame) {
    setWindowTitle("Risoluzione accordo");
    setFixedSize(516, 104);
    Combo1 = NewCombo("Combo1", {16, 16, 330, 26}, this);
    Combo2 = NewCombo("Combo2", {358, 16, 60, 26}, this);
    Combo3 = NewCombo("Combo3", {16, 60, 330, 26}, this);
    Combo4 = NewCombo("Combo4", {358, 60, 60, 26}, this);
    for (QComboBox* entries : {Combo1, Combo3}) {
        entries->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    }
    Command1 = NewButton("Command1", "Risolvi", "", {430, 37, 72, 30}, this);
    // A text box the design carries without a use.
    Text1 = NewText("Text1", "", {}, this);
    Text1->hide();
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

std::vector<QObject*> ChordResolutionDialog::controls() const {
    // The position here is the index of each control's translation, and the window title follows
    // the last one. Dropping even the hidden Text1 would shift the title's place.
    return {Combo1, Combo2, Combo3, Combo4, Command1, Text1};
}

// Call it once: the notes are appended, so a second call would list them twice.
bool ChordResolutionDialog::load() {
    bool rebuilt = applyLanguage();
    addWindowBevel();
    for (QComboBox* framed : {Combo1, Combo2, Combo3, Combo4})
        addSunkenBevel(framed);
    for (QComboBox* tonalities : {Combo2, Combo4}) {
        // Notes are added in pitch order from 0 to 11, so a row's index is its pitch number;
        // fill() and choice() rely on that.
        for (int pc = 0; pc < 12; ++pc)
            tonalities->addItem(ToQt(NoteName(pc)));
    }
    return rebuilt;
}

// The entries must be in before the indexes are set, since an index without a row selects nothing.
// Entries are appended to what the lists already hold.
void ChordResolutionDialog::fill(const ResolutionLists& lists, int tonic, int scale, int chord) {
    for (const std::string& entry : lists.scales)
        Combo1->addItem(ToQt(entry));
    for (const std::string& entry : lists.chords)
        Combo3->addItem(ToQt(entry));
    Combo2->setCurrentIndex(tonic);
    Combo4->setCurrentIndex(tonic);
    Combo1->setCurrentIndex(scale);
    Combo3->setCurrentIndex(chord);
}

// Scale and chord are returned as their entry text, key and root as indexes; a list with nothing
// selected gives an empty text or -1.
ResolutionChoice ChordResolutionDialog::choice() const {
    return {FromQt(Combo1->currentText()), Combo2->currentIndex(), FromQt(Combo3->currentText()),
            Combo4->currentIndex()};
}

}  // namespace velmo
