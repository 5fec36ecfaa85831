/*
 * Checks how the main window turns a scale or chord entry into notes, and what its catalogue,
 * tuning, export and fretboard commands change. An entry holds a padded name and a formula of
 * semitone steps; selecting it fills the text boxes and the shared object state, from which the
 * staff, the melody file and the tablature are made. Questions are answered from a queue, so
 * `answer` or `type` has to come before the click or trigger that asks.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "platform/control_properties.h"
#include "platform/list_entries.h"
#include "platform/qt_text.h"
#include "windows/main/fretboard_text_window.h"
#include "workbench_fixture.h"

namespace velmo::testing {
namespace {

class CurrentObjectTest : public WorkbenchTest {
protected:
    int rowOf(QListWidget* list, const QString& prefix) {
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->text().startsWith(prefix))
                return i;
        }
        return -1;
    }
};

TEST_F(CurrentObjectTest, ClickingAMajorSeventhOnCShowsItsNotesAndWritesTheMelody) {
    mainWindow->ShowChords();
    // The name field is 15 characters wide and the formula starts right after it; a different
    // padding would shift where the formula is read.
    mainWindow->List4[1]->addItem("Prova          0434");
    mainWindow->List4[1]->setCurrentRow(mainWindow->List4[1]->count() - 1);
    EXPECT_EQ(mainWindow->Text3->text().toStdString(), "C  E  G  B ");
    EXPECT_EQ(mainWindow->Text12->text(), "0434");
    // Running sums of the formula's digits: 0, then 0+4, 4+3 and 7+4.
    EXPECT_EQ(workbench->state().object.notes, (std::vector<int>{0, 4, 7, 11}));
    EXPECT_EQ(mainWindow->Picture2->notes().notes.size(), 4u);
    EXPECT_EQ(ReadBytes(folder / "temp.mus"), "c 104e 104g 104b 104\r\n");
}

TEST_F(CurrentObjectTest, DoubleClickingTheHighlightedEntryShowsItsNotesToo) {
    mainWindow->ShowChords();
    // Leaves a chord's notes on show, so the scale's notes below cannot be left over from an
    // earlier selection.
    mainWindow->List4[1]->setCurrentRow(1);  // a chord: its notes shown
    mainWindow->ShowScales();
    QListWidget* scales = mainWindow->List4[0];
    {
        // With its signals blocked, the list highlights row 0 without telling the window, which
        // still shows the chord. The double click then has to derive the notes itself, as no
        // change of row will follow. The blocker ends with this block, before the click is
        // emitted.
        QSignalBlocker highlightedBefore(scales);  // selected earlier: no click now
        scales->setCurrentRow(0);
    }
    QListWidgetItem* ionian = scales->item(0);
    emit scales->itemDoubleClicked(ionian);
    // Skips the 15 characters of the name.
    std::string formula = FromQt(ionian->text()).substr(15);
    EXPECT_EQ(FromQt(mainWindow->Text4->text()), formula);
    ObjectNotes expected = DeriveNotes(formula, -1, mainWindow->List3->currentRow());
    EXPECT_EQ(FromQt(mainWindow->Text3->text()), expected.composition);
    EXPECT_EQ(workbench->state().object.notes, expected.notes);
}

TEST_F(CurrentObjectTest, ResultEntriesAreDerivedOnTheirOwnRootAndHeadingsAreNot) {
    mainWindow->List5->addItem("__ heading");
    // Result entries carry a root in two characters before the padded name. D with 043 gives D,
    // four semitones up F#, three more A.
    mainWindow->List5->addItem(ToQt("D " + PadRight("Maggiore", 15) + "043"));
    mainWindow->List5->addItem(ToQt("xx" + PadRight("Senza radice", 15) + "043"));
    emit mainWindow->List5->itemClicked(mainWindow->List5->item(1));
    EXPECT_EQ(mainWindow->Text3->text().toStdString(), "D  F# A ");
    emit mainWindow->List5->itemClicked(mainWindow->List5->item(0));
    EXPECT_EQ(mainWindow->Text3->text().toStdString(), "D  F# A ");  // a heading changes nothing
    // "xx" is no root, so the note chosen in List3 is used instead; row 2, counted from C, is D.
    mainWindow->List3->setCurrentRow(2);
    emit mainWindow->List5->itemClicked(mainWindow->List5->item(2));
    EXPECT_EQ(mainWindow->Text3->text().toStdString(),
              "D  F# A ");  // tonality D plus the first step 0
    emit mainWindow->List5->itemDoubleClicked(mainWindow->List5->item(1));
    // A double click also copies the entry into the edit boxes, the name with its trailing blanks.
    EXPECT_EQ(mainWindow->Text2->text().toStdString(), "Maggiore         ");
    EXPECT_EQ(mainWindow->Text4->text().toStdString(), "043");
}

TEST_F(CurrentObjectTest, CatalogueButtonsAskFirstAndEditTheShownList) {
    QListWidget* scales = mainWindow->List4[0];
    int count = scales->count();
    scales->setCurrentRow(2);
    mainWindow->Text2->setText("Nuova");
    mainWindow->Text4->setText("0221");
    // Refused, the command leaves the list as it was; the same click with a yes then adds the
    // entry.
    prompts.answer(Answer::No);
    mainWindow->Command1->click();
    EXPECT_EQ(scales->count(), count);
    prompts.answer(Answer::Yes);
    mainWindow->Command1->click();
    ASSERT_EQ(scales->count(), count + 1);
    // The entry goes in at the selected row, not at the end of the list.
    EXPECT_EQ(scales->item(2)->text(), "Nuova          0221");
    EXPECT_EQ(prompts.messages().back(), "Sei sicuro di voler aggiungere un oggetto?");
    // Selected again before the next command, as replacing and deleting act on the selected row.
    scales->setCurrentRow(2);
    prompts.answer(Answer::Yes);
    mainWindow->Command2->click();
    // Replacing writes the entry anew, with blanks after the formula as well as after the name.
    EXPECT_EQ(scales->item(2)->text(), "Nuova          0221           ");
    scales->setCurrentRow(2);
    prompts.answer(Answer::Yes);
    mainWindow->Command3->click();
    EXPECT_EQ(scales->count(), count);
}

TEST_F(CurrentObjectTest, ExportsWriteBesideTheSettingsFile) {
    mainWindow->item("sald")->trigger();
    std::string ads = ReadBytes(folder / "guitar.ads");
    // The first line holds the index of the last scale, one less than their number, between
    // blanks.
    EXPECT_EQ(ads.substr(0, ads.find("\r\n")),
              " " + std::to_string(mainWindow->List4[0]->count() - 1) + " ");
    mainWindow->Label2->send(4);
    EXPECT_NE(ReadBytes(folder / "ChrdPlay.dat").find("Da Velmo-Guitar II"), std::string::npos);
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(CurrentObjectTest, TuningMenuStoresAndChoosesTunings) {
    Instrument& instrument = workbench->state().instrument;
    prompts.type("Mia");
    mainWindow->item("MemorizzaAccordatura")->trigger();
    QMenu* others = mainWindow->menu("AltreAccordature");
    // A stored tuning is added at the end of the menu; its text is the name, a tab and the strings
    // from the lowest up.
    QAction* stored = others->actions().back();
    EXPECT_EQ(stored->text(), "Mia\t0E 0A 1D 1G 1B 2E ");
    mainWindow->item("sald")->trigger();
    EXPECT_NE(ReadBytes(folder / "guitar.ads").find("\r\nMia\t0E 0A 1D 1G 1B 2E \r\n\r\n"),
              std::string::npos)
        << "a stored tuning is exported too, before the spare line";
    prompts.type("4");
    mainWindow->item("NumeroCorde")->trigger();
    // The user types a number of strings, while the state keeps the index of the last one: 4
    // becomes 3.
    EXPECT_EQ(instrument.lastString, 3);
    // Both 0 and 40 are out of range and leave the earlier count in place.
    prompts.type("0");
    mainWindow->item("NumeroCorde")->trigger();
    EXPECT_EQ(instrument.lastString, 3);
    prompts.type("40");
    mainWindow->item("NumeroCorde")->trigger();
    EXPECT_EQ(instrument.lastString, 3);
    EXPECT_FALSE(prompts.messages().empty());  // the refusal says why
    // Choosing the stored tuning brings back six strings after the change to four.
    stored->trigger();
    EXPECT_EQ(instrument.lastString, 5);
    // The arrays run from the highest string, the reverse of the menu text: index 5 is the low E,
    // pitch 4 counted from C, and index 0 the high E of octave 2.
    EXPECT_EQ(instrument.openStringPitch[5], 4);
    EXPECT_EQ(instrument.openStringOctave[0], 2);
}

TEST_F(CurrentObjectTest, FretboardCommandShowsTheTablatureWindowAndLogsIt) {
    mainWindow->Text2->setText("Maggiore");
    mainWindow->Text4->setText("0221222");
    mainWindow->item("dis")->trigger();
    workbench->loadTablature();
    FretboardTextWindow* tablature = workbench->fretboardTextWindow();
    EXPECT_EQ(tablature->windowTitle(), "Intavolatura di C  Maggiore");
    QString text = tablature->Label1->text();
    // After the bar there is one character a fret from the open string, with the degree of the
    // scale or a dash. On the E string of C major, E is 3, F at fret 1 is 4, fret 2 is a dash, G
    // at fret 3 is 5, and C at fret 8 is 1.
    EXPECT_TRUE(text.contains("\n2E |34-5-6-71-2-3")) << text.toStdString();
    EXPECT_NE(ReadBytes(folder / "guitar.dat").find("Intavolatura di C  Maggiore"),
              std::string::npos);
}

TEST_F(CurrentObjectTest, ALeftHandedNeckMirrorsTheFretboardText) {
    mainWindow->Text2->setText("Maggiore");
    mainWindow->Text4->setText("0221222");
    mainWindow->item("Mancino")->trigger();
    EXPECT_EQ(settings->read("Settings", "LeftHanded"), "1") << "remembered";
    mainWindow->item("dis")->trigger();
    workbench->loadTablature();
    QString text = workbench->fretboardTextWindow()->Label1->text();
    // Read from the right, the digits are the last figures of the fret numbers, and a bar stands
    // for frets 10 and 20; the line ends on the left at fret 22. The open string is now beside the
    // string's name on the right.
    EXPECT_TRUE(text.startsWith("21|987654321|9876543210|   \n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\n2-17-6-5-43-2-17-6-5-43|2E \n")) << text.toStdString();
    mainWindow->item("Mancino")->trigger();
    // The fretboard is drawn anew by the command; the window loaded above takes the new text
    // without being loaded again.
    mainWindow->item("dis")->trigger();
    EXPECT_TRUE(workbench->fretboardTextWindow()->Label1->text().contains("\n2E |34-5-6-71-2-3"));
    EXPECT_EQ(settings->read("Settings", "LeftHanded"), "0");
}

}  // namespace
}  // namespace velmo::testing
