/*
 * Covers the scale side of the finder: the dialog opened by CalcolaScale, the menu items that hold
 * the same settings, and what a search leaves in the list, texts, logs, picture and sound.
 * calcolaScale queues the edits and the closing button before it triggers the command, so on its
 * return the dialog is closed and, after OK, the search has ended. OK also turns Start to scales,
 * which later steps rely on. Drawing and playing work from a selected entry and need no search,
 * whereas the exercise needs the notes of an earlier one.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "finder_fixture.h"
#include "midi/song_token.h"
#include "windows/finder/scale_options_dialog.h"

namespace velmo::testing {
namespace {

// After the 15 columns of the name come six groups, lowest string first, each with two digits per
// fret: "081012:" is frets 8, 10 and 12. Six strings of three notes make 18.
constexpr const char* kMajorFromFret8 = "C              081012:081012:091012:091012:101213:101213:";

class ScaleWindowsTest : public FinderTest {
protected:
    // CalcolaScale, with `edit` done in the dialog before the button `close` is clicked.
    void calcolaScale(const std::function<void(ScaleOptionsDialog&)>& edit,
                      QPushButton* ScaleOptionsDialog::*close = &ScaleOptionsDialog::Command4) {
        // `close` is a pointer to a member, applied to the dialog once it exists; by default it
        // picks the OK button, Command4. Both arguments are captured by copy because the script is
        // kept until the dialog opens.
        modal.then([edit, close](QWidget& window) {
            auto& dialog = dynamic_cast<ScaleOptionsDialog&>(window);
            if (edit)
                edit(dialog);
            (dialog.*close)->click();
        });
        finder()->item("CalcolaScale")->trigger();
        // Fails if the dialog never came up, in which case the checks inside `edit` would have
        // been skipped unnoticed.
        ASSERT_TRUE(modal.scriptUsedUp());
    }
    // Collects the note-ons and leaves the record as it is, so a second call returns the earlier
    // notes too.
    std::vector<int> struck() {
        std::vector<int> notes;
        for (const RecordedMessage& message : midi->messages()) {
            if (message.status == 0x90)
                notes.push_back(message.data1);
        }
        return notes;
    }
    QString caption(const char* item) { return finder()->item(item)->text(); }
};

TEST_F(ScaleWindowsTest, TheDialogOpensOnTheSettingsAndItsPresetsFillFields) {
    analyse("Ionico", "0221222");
    calcolaScale(
        [](ScaleOptionsDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Opzioni scale");
            EXPECT_EQ(dialog.Text1->text(), "3");
            EXPECT_EQ(dialog.Text2->text(), "5");
            EXPECT_EQ(dialog.Text3->text(), "8");
            EXPECT_EQ(dialog.Text4->text(), "11");
            EXPECT_EQ(dialog.Text5->text(), "0");
            EXPECT_EQ(dialog.Text6->text(), "111111");
            EXPECT_EQ(dialog.Text7->text(), "333333");
            EXPECT_TRUE(dialog.Check8->isChecked());
            EXPECT_FALSE(dialog.Check3->isChecked());
            dialog.Check9->setChecked(true);
            EXPECT_FALSE(dialog.Text1->isEnabled());
            dialog.Check9->setChecked(false);
            EXPECT_TRUE(dialog.Text1->isEnabled());
            // This preset writes two notes per string and ticks both boxes. The one behind
            // Command3 takes Check4 off again but does not touch Text1, so the 2 stays.
            dialog.Command1->click();
            EXPECT_EQ(dialog.Text1->text(), "2");
            EXPECT_TRUE(dialog.Check3->isChecked());
            EXPECT_TRUE(dialog.Check4->isChecked());
            dialog.Command3->click();
            EXPECT_EQ(dialog.Text1->text(), "2") << "Altre leaves the notes per string";
            EXPECT_FALSE(dialog.Check4->isChecked());
            dialog.Text2->setText("sei");
        },
        &ScaleOptionsDialog::Command5);
    ChordFinderWindow* f = finder();
    EXPECT_TRUE(f->scaleSettings.tuttatast) << "Cancel copies the dialog back too";
    EXPECT_EQ(f->scaleSettings.ScaleFrets, 5) << "a field that is no number keeps its value";
    EXPECT_EQ(f->settings.NotesPerString, 1) << "only OK turns Start to scales";
    EXPECT_TRUE(f->lists.temporaryArchive.empty());
    EXPECT_EQ(caption("tuttatast"), "Su&TuttaLaTastiera");
    EXPECT_TRUE(f->item("tuttatast")->isChecked());
}

TEST_F(ScaleWindowsTest, OkSearchesTheScaleAndWritesItsTexts) {
    analyse("Ionico", "0221222");
    calcolaScale([](ScaleOptionsDialog& dialog) { dialog.Check4->setChecked(true); });
    ChordFinderWindow* f = finder();
    EXPECT_EQ(shown(f->List1), (std::vector<std::string>{"C Ionico       081012:081012:091012:"
                                                         "091012:101213:101213:"}));
    // The menu shows the notes per string, 3 after a confirmed scale dialog. The value was 1 while
    // Start still searched chords.
    EXPECT_EQ(caption("NumNot"), "NumeroNote\t3");
    EXPECT_EQ(text1().substr(0, 28), "C Ionico\n 08 09 10 11 12 13\n");
    EXPECT_TRUE(f->Command1->isEnabled());
    std::string melody = ReadBytes(folder / "temp.mus");
    // The melody is a run of five-character tokens without separators, so ten characters are the
    // first two notes.
    EXPECT_EQ(melody.substr(0, 10), "c 108d 108");
    // Two tokens of five characters and the CR LF make the last twelve.
    EXPECT_EQ(melody.substr(melody.size() - 12), "\\ 000\\ 000\r\n");
    std::string tab = log("guitar.tab");
    EXPECT_NE(tab.find("C Ionico:0221222\r\n"), std::string::npos);
    EXPECT_NE(tab.find("||---8-10-12"), std::string::npos);
    EXPECT_NE(log("guitar.dat").find("02212220221222\r\nC Ionico\r\n 08 09"), std::string::npos);
    // Three notes on each of six strings.
    EXPECT_EQ(f->PositionNotes.size(), 18u);
    EXPECT_TRUE(prompts.messages().empty());

    // Start searches scales now, and says so when a tone cannot be placed.
    f->Text2->setText("011111111111");
    // The formula asks for all twelve semitones of the octave. Start runs the scale search
    // directly, without the dialog, and the failure is reported as a message.
    f->Command1->click();
    EXPECT_EQ(prompts.messages().back(), "Non riesco a posizionare tutte le note");
}

TEST_F(ScaleWindowsTest, EveryKeyOfTheChordSearchStaysWithTheChordSearch) {
    analyse("Ionico", "0221222");
    searchWithOptions([](ChordOptionsDialog& dialog) {
        dialog.Check1->setChecked(true);  // InTutteLeTonalità
        dialog.Text2->setText("3");
    });
    ASSERT_TRUE(finder()->settings.InTutteLeTonalita);
    // Set inside the dialog, so it stays false, and the test fails, if the script is never run.
    bool shownOff = false;
    calcolaScale([&](ScaleOptionsDialog& dialog) {
        shownOff = !dialog.Check1->isChecked();
        dialog.Check4->setChecked(true);
        dialog.Check7->setChecked(true);
    });
    EXPECT_TRUE(shownOff) << "the scale search shows its own mark";
    // The chord search's mark for every key is still on at this point; if the scale search read
    // that one, twelve entries would be listed.
    EXPECT_EQ(shown(finder()->List1).size(), 1u) << "one key, the list emptied first";
    EXPECT_TRUE(finder()->settings.InTutteLeTonalita) << "the chord search keeps its own";

    calcolaScale([](ScaleOptionsDialog& dialog) {
        dialog.Check1->setChecked(true);
        dialog.Check4->setChecked(true);
    });
    // One position for each of the twelve keys.
    EXPECT_EQ(shown(finder()->List1).size(), 12u) << "its own mark on: every key";
}

TEST_F(ScaleWindowsTest, EmptyFormulaDisablesStart) {
    analyse("Ionico", "0221222");
    ChordFinderWindow* f = finder();
    // Start follows the text of the formula directly; the window need not be activated again.
    f->Text2->setText("");
    EXPECT_FALSE(f->Command1->isEnabled());
    f->Text2->setText("02232");
    EXPECT_TRUE(f->Command1->isEnabled());
}

TEST_F(ScaleWindowsTest, TheScaleMenuItsPromptsAndPresets) {
    ChordFinderWindow* f = finder();
    EXPECT_EQ(caption("NumTasi"), "NumeroTasti\t5");
    EXPECT_EQ(caption("TastoMassimo"), "TastoMassimo\t11");
    // A word is no number, so the 5 is kept; the 7 typed next is taken and shows in the caption.
    prompts.type("sette");
    f->item("NumTasi")->trigger();
    EXPECT_EQ(f->scaleSettings.ScaleFrets, 5);
    prompts.type("7");
    f->item("NumTasi")->trigger();
    EXPECT_EQ(caption("NumTasi"), "NumeroTasti\t7");
    prompts.type("");
    f->item("indi")->trigger();
    EXPECT_EQ(caption("indi"), "Indietro\t0");
    EXPECT_EQ(prompts.asked().back().text, "Indietro di");
    // The preset sets both numbers, so it also replaces the 7 just typed with 5.
    f->item("DefaultPerPentatoniche")->trigger();
    EXPECT_EQ(caption("NumNot"), "NumeroNote\t2");
    EXPECT_EQ(caption("NumTasi"), "NumeroTasti\t5");
    EXPECT_TRUE(f->item("notat")->isChecked());
    EXPECT_TRUE(f->item("tuttatast")->isChecked());
    // Triggering a checked item unchecks it, and the setting follows.
    f->item("notat")->trigger();
    EXPECT_FALSE(f->scaleSettings.notat);
    f->item("NumNotePerCordaMnu")->trigger();
    EXPECT_FALSE(f->item("NumNotePerCordaMnu")->isChecked()) << "set through the dialog only";
    prompts.type("0");
    f->item("QuanteAllaVolta")->trigger();
    EXPECT_EQ(caption("QuanteAllaVolta"), "QuanteAllaVolta\t3") << "a group needs a note";
}

TEST_F(ScaleWindowsTest, AClickedScaleEntryIsDrawnAndPlaysUpAndDown) {
    ChordFinderWindow* f = finder();
    // The entry is put in by hand and selected, which draws it without a search. Its three-digit
    // pairs per string tell the window that this is a scale and not a chord.
    f->lists.temporaryArchive = {kMajorFromFret8};
    SetListEntries(f->List1, f->lists.temporaryArchive, 0);
    EXPECT_TRUE(f->Picture2->picture().drawn);
    EXPECT_TRUE(f->Text1->isHidden());
    // Only centred texts are counted, since those are the notes; each true adds one to the sum.
    int markers = 0;
    for (const PictureShape& shape : f->Picture2->picture().shapes)
        markers += shape.kind == PictureShape::Kind::Text && shape.centred;
    EXPECT_EQ(markers, 18);
    EXPECT_TRUE(struck().empty());

    QGuiApplication::clipboard()->setText("before");
    std::int64_t start = clock.nowMs();
    f->item("MemorizzaMusCorrispondente")->trigger();
    std::vector<int> notes = struck();
    // Up through all 18 notes and down again without repeating the highest, which leaves 17 for
    // the way back.
    ASSERT_EQ(notes.size(), 18u + 17u);
    // Fret 8 on the low E string, MIDI note 40 + 8.
    EXPECT_EQ(notes.front(), 48);
    // 36 + 28 is 64, the open high E, and 13 frets more make 77.
    EXPECT_EQ(notes[17], 36 + 28 + 13) << "the highest: fret 13 of the high E";
    EXPECT_EQ(notes.back(), 48);
    // Playing moves the test clock by 36 steps of 300 ms, 10800 in all, one step more than the 35
    // notes struck.
    EXPECT_EQ(clock.nowMs() - start, 36 * 300);
    QString song = QGuiApplication::clipboard()->text();
    EXPECT_EQ(song.size(), 18 * 5) << "the ascending notes only";
    EXPECT_TRUE(song.startsWith(ToQt(MakeSongToken(48, 8, false))));
}

TEST_F(ScaleWindowsTest, AScaleEntryThatDoesNotFitDrawsNothing) {
    ChordFinderWindow* f = finder();
    // Seven groups, one more than the guitar has strings, so there is no string left to draw the
    // last one on.
    f->lists.archive = {"C              01:02:03:04:05:06:07:"};
    // Nothing is selected yet. The drawing is asked for by the change to row 0 below, once the
    // archive is on show.
    SetListEntries(f->List2, f->lists.archive, -1);
    f->showArchive();
    f->List2->setCurrentRow(0);
    EXPECT_FALSE(f->Picture2->picture().drawn);
    EXPECT_TRUE(f->Picture2->picture().shapes.empty());
    EXPECT_EQ(prompts.messages().back(),
              "Impossibile rappresentare l'oggetto con questa accordatura!");
}

TEST_F(ScaleWindowsTest, ElaboratabWritesTheExercise) {
    analyse("Ionico", "0221222");
    ChordFinderWindow* f = finder();
    // Triggered before any scale search, when there are no notes to make an exercise of.
    f->item("Elaboratab")->trigger();
    EXPECT_EQ(text1().find("Intervallo"), std::string::npos) << "no scale notes: nothing";
    calcolaScale([](ScaleOptionsDialog& dialog) { dialog.Check4->setChecked(true); });
    // A known text, so that the comparison below can only succeed if the exercise has replaced it.
    QGuiApplication::clipboard()->setText("before");
    f->item("Elaboratab")->trigger();
    EXPECT_NE(text1().find("Intervallo = 1 , Per 3 note\n\n---"), std::string::npos);
    std::string song = FromQt(QGuiApplication::clipboard()->text());
    EXPECT_EQ(song.substr(0, 15), "c 108d 108e 108");
    // The file gets the same song as the clipboard, with a line end added.
    EXPECT_EQ(ReadBytes(folder / "temp.mus"), song + "\r\n");
    // The log ends its lines with CR LF, while the text area, read above, has plain line feeds.
    EXPECT_NE(log("guitar.tab").find("Intervallo = 1 , Per 3 note\r\n\r\n"), std::string::npos);
}

}  // namespace
}  // namespace velmo::testing
