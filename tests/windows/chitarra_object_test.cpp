/*
 * Works the main window the way a user does around one current object, a scale or chord with a
 * name in Text2 and a formula in Text4. The tests fill lists and boxes, trigger a button, menu
 * item or toolbar code, and then look at the boxes, the workbench state and the files written to
 * the fixture's folder. Answers and typed input are handed to prompts before the command that asks
 * for them.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "platform/control_properties.h"
#include "platform/list_entries.h"
#include "platform/qt_text.h"
#include "windows/chiarra2.h"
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
    form1->ShowChords();
    // A catalogue entry is the name padded to 15 columns, followed by the formula.
    form1->List4[1]->addItem("Prova          0434");
    // Selecting the row is enough to make the entry the current object; no click is sent.
    form1->List4[1]->setCurrentRow(form1->List4[1]->count() - 1);
    EXPECT_EQ(form1->Text3->text().toStdString(), "C  E  G  B ");
    EXPECT_EQ(form1->Text12->text(), "0434");
    // The digits of a formula are steps in semitones, each counted from the note before: 0, 4, 3,
    // 4 add up to 0, 4, 7, 11, which on C are C, E, G and B.
    EXPECT_EQ(workbench->state().object.notes, (std::vector<int>{0, 4, 7, 11}));
    EXPECT_EQ(form1->Picture2->notes().notes.size(), 4u);
    EXPECT_EQ(ReadBytes(folder / "temp.mus"), "c 104e 104g 104b 104\r\n");
}

TEST_F(CurrentObjectTest, ResultEntriesAreDerivedOnTheirOwnRootAndHeadingsAreNot) {
    form1->List5->addItem("__ heading");
    // A result entry has its root in the first two columns, before the padded name. From D, at 2,
    // the steps 0, 4, 3 reach 2, 6 and 9: D, F# and A.
    form1->List5->addItem(ToQt("D " + PadRight("Maggiore", 15) + "043"));
    // xx is no note name, so this entry has no root of its own and takes the tonality selected in
    // List3.
    form1->List5->addItem(ToQt("xx" + PadRight("Senza radice", 15) + "043"));
    emit form1->List5->itemClicked(form1->List5->item(1));
    EXPECT_EQ(form1->Text3->text().toStdString(), "D  F# A ");
    emit form1->List5->itemClicked(form1->List5->item(0));
    EXPECT_EQ(form1->Text3->text().toStdString(), "D  F# A ");  // a heading changes nothing
    form1->List3->setCurrentRow(2);
    emit form1->List5->itemClicked(form1->List5->item(2));
    EXPECT_EQ(form1->Text3->text().toStdString(), "D  F# A ");  // tonality D plus the first step 0
    // A double click also copies the entry into the edit boxes, and the name keeps its padding.
    emit form1->List5->itemDoubleClicked(form1->List5->item(1));
    EXPECT_EQ(form1->Text2->text().toStdString(), "Maggiore         ");
    EXPECT_EQ(form1->Text4->text().toStdString(), "043");
}

TEST_F(CurrentObjectTest, CatalogueButtonsAskFirstAndEditTheShownList) {
    QListWidget* scales = form1->List4[0];
    int count = scales->count();
    scales->setCurrentRow(2);
    form1->Text2->setText("Nuova");
    form1->Text4->setText("0221");
    // With No the list must stay as it was; the same click is then repeated with Yes.
    prompts.answer(Answer::No);
    form1->Command1->click();
    EXPECT_EQ(scales->count(), count);
    prompts.answer(Answer::Yes);
    form1->Command1->click();
    ASSERT_EQ(scales->count(), count + 1);
    // The new entry goes in at the selected row and moves the later ones down.
    EXPECT_EQ(scales->item(2)->text(), "Nuova          0221");
    EXPECT_EQ(prompts.messages().back(), "Sei sicuro di voler aggiungere un oggetto?");
    scales->setCurrentRow(2);
    prompts.answer(Answer::Yes);
    form1->Command2->click();
    // Modifying pads the formula with blanks at the end, which adding does not do.
    EXPECT_EQ(scales->item(2)->text(), "Nuova          0221           ");
    scales->setCurrentRow(2);
    prompts.answer(Answer::Yes);
    form1->Command3->click();
    EXPECT_EQ(scales->count(), count);
}

TEST_F(CurrentObjectTest, ExportsWriteBesideTheSettingsFile) {
    form1->item("sald")->trigger();
    std::string ads = ReadBytes(folder / "guitar.ads");
    // The first line holds the index of the last scale between two blanks, one less than the
    // number of scales.
    EXPECT_EQ(ads.substr(0, ads.find("\r\n")),
              " " + std::to_string(form1->List4[0]->count() - 1) + " ");
    form1->Label2->send(4);
    EXPECT_NE(ReadBytes(folder / "ChrdPlay.dat").find("Da Velmo-Guitar II"), std::string::npos);
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(CurrentObjectTest, TuningMenuStoresAndChoosesTunings) {
    Instrument& instrument = workbench->state().instrument;
    prompts.type("Mia");
    form1->item("MemorizzaAccordatura")->trigger();
    QMenu* others = form1->menu("AltreAccordature");
    QAction* stored = others->actions().back();
    // The text runs from the lowest string to the highest, each with its octave before the note
    // name, while index 0 of the instrument is the highest string.
    EXPECT_EQ(stored->text(), "Mia\t0E 0A 1D 1G 1B 2E ");
    prompts.type("4");
    form1->item("NumeroCorde")->trigger();
    // lastString is an index from 0, so four strings give 3.
    EXPECT_EQ(instrument.lastString, 3);
    // Neither 0 nor 40 is accepted as a number of strings, and the refused input leaves the
    // instrument unchanged.
    prompts.type("0");
    form1->item("NumeroCorde")->trigger();
    EXPECT_EQ(instrument.lastString, 3);
    prompts.type("40");
    form1->item("NumeroCorde")->trigger();
    EXPECT_EQ(instrument.lastString, 3);
    EXPECT_FALSE(prompts.messages().empty());  // the refusal says why
    // A stored tuning brings back its number of strings as well: six again, so the last index is
    // 5. The checks after it read E, pitch 4, on the lowest string and octave 2 on the highest.
    stored->trigger();
    EXPECT_EQ(instrument.lastString, 5);
    EXPECT_EQ(instrument.openStringPitch[5], 4);
    EXPECT_EQ(instrument.openStringOctave[0], 2);
}

TEST_F(CurrentObjectTest, FretboardCommandShowsTheTablatureWindowAndLogsIt) {
    form1->Text2->setText("Maggiore");
    form1->Text4->setText("0221222");
    form1->item("dis")->trigger();
    workbench->loadTablature();
    Form2* tablature = workbench->form2();
    EXPECT_EQ(tablature->windowTitle(), "Intavolatura di C  Maggiore");
    QString text = tablature->Label1->text();
    // One column per fret with the degree of the scale, or a dash for a note outside it. On the
    // high E string of C major the open string is degree 3, fret 1 is F, degree 4, fret 3 is G,
    // degree 5, and fret 8 is C, degree 1 again.
    EXPECT_TRUE(text.contains("\n2E |34-5-6-71-2-3")) << text.toStdString();
    EXPECT_NE(ReadBytes(folder / "guitar.dat").find("Intavolatura di C  Maggiore"),
              std::string::npos);
}

}  // namespace
}  // namespace velmo::testing
