// Every numeric field of the dialogs takes only its meaningful range: a
// value outside it is refused with the range said, the dialog stays open
// with the cursor in the field, and no work starts. Enter presses the
// dialog's default button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "finder_fixture.h"
#include "windows/finder/connection_dialog.h"
#include "windows/finder/progression_dialog.h"
#include "windows/finder/scale_options_dialog.h"
#include "windows/pages/graphics_options_dialog.h"
#include "windows/songs/song_options_dialog.h"

namespace velmo::testing {
namespace {

class BoundedInputsTest : public FinderTest {};

// Turns a pointer to a dialog's member into a function that finds that field in an open window.
// The table of cases is built before any dialog exists, so it can hold only the way to a field,
// not the field itself.
template <class Dialog>
std::function<QLineEdit*(QWidget&)> Field(QLineEdit* Dialog::*field) {
    return [field](QWidget& window) { return dynamic_cast<Dialog&>(window).*field; };
}

// The song dialog keeps its fields in an indexed container, and a pointer to member cannot name
// one element of it, so the index is captured instead.
std::function<QLineEdit*(QWidget&)> SongField(int index) {
    return [index](QWidget& window) {
        return dynamic_cast<SongOptionsDialog&>(window).Text[std::size_t(index)];
    };
}

TEST_F(BoundedInputsTest, EveryDialogRefusesANumberOutsideItsRangeAndSaysTheRange) {
    analyse("maj7", "0434");
    finder()->Label2->setText("C maj7         [X 3 2 4 X 3]");  // an entry clicked
    struct Case {
        const char* command;  // the finder's menu item that opens the dialog
        std::function<QLineEdit*(QWidget&)> field;
        const char* typed;
        const char* refusal;
    };
    // Some values sit just past a limit, such as 7 for 0 to 6 or 25 for 0 to 24; others are far
    // outside or, like "sei", no number at all. The mask 1111112 breaks both of its rules, with
    // seven digits and a 2. In the expected texts \xE0 is the single Latin-1 byte for à.
    const Case cases[] = {
        {"CalcolaAccordi", Field(&ChordOptionsDialog::Text2), "99999",
         "NumTasti: un numero intero da 1 a 12."},
        {"CalcolaAccordi", Field(&ChordOptionsDialog::Text4), "199998",
         "Estratti: un numero intero da 0 a 24."},
        {"CalcolaAccordi", Field(&ChordOptionsDialog::Text5), "7",
         "NumMinimoCordeDaPremere: un numero intero da 0 a 6."},
        {"CalcolaAccordi", Field(&ChordOptionsDialog::Text8), "-1",
         "NumeroMassimoNoteNelVoicing: un numero intero da 1 a 12."},
        {"CalcolaAccordi", Field(&ChordOptionsDialog::Text1), "1111112",
         "MascheraCorde: da 1 a 6 cifre, una per corda (1 la corda suona, 0 no)."},
        {"CalcolaScale", Field(&ScaleOptionsDialog::Text2), "sei",
         "NumTasti: un numero intero da 1 a 12."},
        {"CalcolaScale", Field(&ScaleOptionsDialog::Text3), "25",
         "TastoInizio: un numero intero da 0 a 24."},
        {"DisegnaGrafici", Field(&GraphicsOptionsDialog::Text1), "0",
         "AccPerPagina: un numero intero da 1 a 1000."},
        {"AttivaInterfacciaMus", SongField(4), "30", "PosCapotasto: un numero intero da 0 a 22."},
        {"AttivaInterfacciaMus", SongField(0), "1e9",
         "Difficolt\xE0Massima: un numero da 0 a 100."},
        {"AttivaInterfacciaMus", SongField(10), "5000",
         "Velocit\xE0Mus: un numero intero da 0 a 480."},
        {"Progressioni", Field(&ProgressionDialog::Text4), "99",
         "NoteFuoriScala: un numero intero da 0 a 12."},
        {"ElaboraAccordi", Field(&ConnectionDialog::Text1), "-5",
         "Distanza max tra note: un numero intero da 0 a 400."},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that the refusal must be the only message the case produces.
        prompts.clear();
        // Both start as false, so a dialog that never opens fails the case.
        bool stayed = false, focused = false;
        modal.then([&](QWidget& window) {
            QLineEdit* field = c.field(window);
            field->setText(c.typed);
            // Enter in the field presses the default button (Ok).
            QTest::keyClick(field, Qt::Key_Return);
            // Has to be read before the window is closed below.
            stayed = window.isVisible();
            // Any of three signs will do. The last one, the refused text being selected, does not
            // depend on the window being active.
            focused = field->hasFocus() || QApplication::focusWidget() == field ||
                      field->selectedText() == c.typed;
            // The refused dialog is still open, and trigger() does not return until it is closed.
            window.close();
        });
        finder()->item(c.command)->trigger();
        EXPECT_TRUE(modal.scriptUsedUp()) << c.command;
        EXPECT_EQ(prompts.messages(), std::vector<std::string>{c.refusal})
            << c.command << " " << c.typed;
        EXPECT_TRUE(stayed) << c.command << " " << c.typed;
        EXPECT_TRUE(focused) << c.command << " " << c.typed;
    }
    // Checked once after all the cases: a single accepted value that started a search would have
    // left results here.
    EXPECT_TRUE(finder()->lists.temporaryArchive.empty()) << "no search ran";
    // The values typed included 99999 and 199998, so one copied back into the settings would
    // exceed these limits.
    EXPECT_LE(finder()->settings.FretSpan, 11) << "a value outside is never copied back";
    EXPECT_LE(finder()->settings.ExtraSpan, 24);
}

}  // namespace
}  // namespace velmo::testing
