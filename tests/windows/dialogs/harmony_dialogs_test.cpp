/*
 * Drives the harmony commands of the main window through its menu items and checks what they leave
 * in the result list, the text boxes and the harmony settings. A test first sets the object or
 * selects a catalogue entry, then queues dialog steps in modal or typed answers in prompts, and
 * triggers the item last, because the dialog or question runs inside trigger() and takes what is
 * queued by then. Results are fixed-width text lines that the helpers cut by position, so a change
 * of column widths would break most checks here.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

#include "base/text.h"
#include "core/notes.h"
#include "platform/list_entries.h"
#include "platform/qt_text.h"
#include "windows/dialogs/chord_resolution_dialog.h"
#include "windows/dialogs/harmonization_dialog.h"
#include "windows/dialogs/subscale_dialog.h"
#include "windows/main/frame_window.h"
#include "workbench_fixture.h"

namespace velmo::testing {
namespace {

class HarmonyWindowsTest : public WorkbenchTest {
protected:
    std::vector<std::string> results() const { return ListEntries(mainWindow->List5); }
    // A formula starts with 0 for the root, and each further digit is the number of semitones up
    // from the note before. On C, 0434 is C, E (+4), G (+3), B (+4), and 0221222 is the major
    // scale.
    void setObject(const char* name, const char* formula) {
        mainWindow->Text2->setText(name);
        mainWindow->Text4->setText(formula);
    }
    // Selects the catalogue chord whose name part is `name`.
    void selectChord(const std::string& name) {
        QListWidget* chords = mainWindow->List4[1];
        for (int i = 0; i < chords->count(); ++i) {
            // A catalogue entry holds the name padded to 15 characters and then the formula. The
            // whole trimmed name is compared, so asking for "7" does not stop at "maj7".
            if (TrimRight(Mid(FromQt(chords->item(i)->text()), 1, 15)) == name) {
                chords->setCurrentRow(i);
                return;
            }
        }
        // FAIL leaves this helper but not the calling test, which goes on with the selection it
        // had.
        FAIL() << "no chord " << name;
    }
    // A result entry is a catalogue entry with a two-character root in front, so the formula
    // starts at position 2 + 15 + 1 = 18, counted from 1.
    static std::string formulaOf(const std::string& entry) { return Mid(entry, 18); }
};

TEST_F(HarmonyWindowsTest, HarmonizingTheMajorScaleOnCListsTheDegreesFromTheLastDown) {
    setObject("Maggiore", "0221222");
    mainWindow->List5->addItem("earlier result");
    mainWindow->item("armon")->trigger();
    std::vector<std::string> list = results();
    // One heading, seven degrees and the entry that was there before: harmonizing puts its results
    // in front of the old ones instead of replacing them.
    ASSERT_EQ(list.size(), 9u);
    EXPECT_EQ(list[0], "____Armonizzazione___________");
    EXPECT_EQ(list[1].substr(0, 2), "B ");
    EXPECT_EQ(formulaOf(list[1]), "0334");  // half-diminished
    EXPECT_EQ(list[7].substr(0, 2), "C ");
    EXPECT_EQ(formulaOf(list[7]), "0434");  // major seventh
    EXPECT_EQ(list[8], "earlier result");
    std::string scratch = FromQt(mainWindow->Text9->text());
    // The scratch text runs the other way from the list: it starts with the chord on the first
    // degree, 0434, and has one colon for each of the seven degrees.
    EXPECT_EQ(scratch.substr(0, 7), "0434 :0");
    EXPECT_EQ(std::count(scratch.begin(), scratch.end(), ':'), 7);
    // The properties text also begins with the chord on C. The first 17 characters of the entry
    // are its root and padded name, without the formula.
    EXPECT_TRUE(
        FromQt(mainWindow->Text6->text()).starts_with(TrimRight(list[7].substr(0, 17)) + ";"));
    EXPECT_EQ(mainWindow->Text3->text().toStdString(), "C  D  E  F  G  A  B ");
    mainWindow->analysisLog().reopen();
    EXPECT_NE(ReadBytes(folder / "guitar.dat").find("Armonizzazione di:C Maggiore\r\n"),
              std::string::npos);
}

TEST_F(HarmonyWindowsTest, EachRunButtonOfTheDialogRunsItsCommandThroughTheChannel) {
    struct Case {
        // A pointer to member lets the table name a button before a dialog exists; the step
        // applies it to the dialog that the menu item opens.
        QPushButton* HarmonizationDialog::*button;
        const char* command;
        int code;
    };
    for (Case c : {Case{&HarmonizationDialog::Command3, "ChordArm", 10},
                   Case{&HarmonizationDialog::Command2, "armon", 11},
                   Case{&HarmonizationDialog::Command1, "armonizzamask", 12}}) {
        // The spy watches the command's own menu item, not the dialog's button, so it counts
        // commands that really came through from the dialog to the main window.
        QSignalSpy ran(mainWindow->item(c.command), &QAction::triggered);
        for (int time = 0; time < 2; ++time) {
            modal.then([&](QWidget& window) {
                auto& dialog = dynamic_cast<HarmonizationDialog&>(window);
                EXPECT_EQ(dialog.Label4->text(), "Label4");
                (dialog.*c.button)->click();
                EXPECT_TRUE(dialog.isHidden());
            });
            mainWindow->item("Armonizzazioni")->trigger();
        }
        EXPECT_EQ(ran.count(), 2) << c.command;  // the same code twice still runs twice
        // The code stays in the label after the command has run. The second round therefore sends
        // a code equal to the caption already there, which must not be mistaken for no change.
        EXPECT_EQ(mainWindow->Label2->text(), QString::number(c.code));
    }
    // Three cases of two rounds queue six steps; a menu item that opened no dialog would leave one
    // of them unused.
    EXPECT_TRUE(modal.scriptUsedUp());
}

TEST_F(HarmonyWindowsTest, TheDialogShowsTheSettingsAndReturnsTheMaskAsTyped) {
    setObject("Maggiore", "0221222");
    modal.then([&](QWidget& window) {
        auto& dialog = dynamic_cast<HarmonizationDialog&>(window);
        EXPECT_EQ(dialog.windowTitle(), "Armonizzazione");
        QRect frame = workbench->frameWindow()->frameGeometry();
        // The dialog is centred on the frame window, not on the main window inside it; the halves
        // are whole-number divisions, so an odd difference is cut to the pixel.
        EXPECT_EQ(dialog.x(), frame.x() + (frame.width() - dialog.width()) / 2);
        EXPECT_EQ(dialog.y(), frame.y() + (frame.height() - dialog.height()) / 2);
        EXPECT_EQ(dialog.Text1->text(), "4");
        EXPECT_EQ(dialog.Text2->text(), "2");  // the step as stored: 2 stacks thirds
        EXPECT_EQ(dialog.Text3->text(), "357246");
        dialog.Text1->setText("3");
        dialog.Text3->setText("3x5");
        dialog.Command1->click();
    });
    mainWindow->item("Armonizzazioni")->trigger();
    // The mask is stored with its "x" as typed, while the number of notes is stored as a number.
    EXPECT_EQ(workbench->state().harmony.harmonyMask, "3x5");
    EXPECT_EQ(workbench->state().harmony.harmonyNotesPerChord, 3);
    EXPECT_FALSE(workbench->state().dialogCancelled);
    // Triads on every degree, with the mask's "x" taking the degree below.
    std::vector<std::string> list = results();
    // This command writes no heading here, so the seven degrees fill the list and C, the first
    // degree, stands last at index 6.
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(list[6].substr(0, 2), "C ");
    // Three notes per chord are the root and the first two mask places: 3 gives E (+4) and x gives
    // B (+7 from E). The 5 is not reached.
    EXPECT_EQ(formulaOf(list[6]), "047");  // C, E and the B below
}

TEST_F(HarmonyWindowsTest, CancelOrClosingTheHarmonizationDialogKeepsTheSettings) {
    modal.then([](QWidget& window) {
        auto& dialog = dynamic_cast<HarmonizationDialog&>(window);
        dialog.Text3->setText("135");
        dialog.Command4->click();
        EXPECT_EQ(dialog.fields().mask, "135");  // the fields stay as edited
    });
    // Commands chosen in the dialog pass through this label's caption, so a count of zero shows
    // that neither way of leaving the dialog sent one.
    QSignalSpy ran(mainWindow->Label2, &CommandLabel::captionChanged);
    mainWindow->item("Armonizzazioni")->trigger();
    EXPECT_TRUE(workbench->state().dialogCancelled);
    mainWindow->item("Armonizzazioni")->trigger();  // unscripted: closed from the title bar
    EXPECT_TRUE(workbench->state().dialogCancelled);
    // The edited mask must not have reached the state, which still equals a default-constructed
    // HarmonySettings.
    EXPECT_EQ(workbench->state().harmony, HarmonySettings{});
    EXPECT_EQ(ran.count(), 0);
    // Counts the dialogs opened, so the test cannot pass merely because the menu item did nothing.
    EXPECT_EQ(modal.runs(), 2);
}

TEST_F(HarmonyWindowsTest, SubscaleDialogSetsTheSearchAndItsMenuCaptions) {
    mainWindow->List4[0]->setCurrentRow(0);  // "Ionico 0221222": the object's notes
    mainWindow->List5->addItem("earlier result");
    modal.then([](QWidget& window) {
        auto& dialog = dynamic_cast<SubscaleDialog&>(window);
        EXPECT_EQ(dialog.windowTitle(), "Sottoscale");
        // Notes with the root; smallest step + 1; largest step as stored.
        EXPECT_EQ(dialog.fields().noteCount, "5");
        EXPECT_EQ(dialog.fields().minStep, "2");
        EXPECT_EQ(dialog.fields().maxStep, "4");
        dialog.Command1->click();
    });
    mainWindow->item("PentatonicheNellaScala")->trigger();
    std::vector<std::string> list = results();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0], "____Sottoscale___________");
    // 02232 on C is C, D, E, G, A: five notes, as asked, with no step between them above three
    // semitones.
    EXPECT_NE(std::find_if(list.begin(), list.end(),
                           [](const std::string& entry) {
                               return entry.starts_with("C ") && formulaOf(entry) == "02232";
                           }),
              list.end());
    // Unlike harmonizing, the subscale search replaces the earlier results.
    EXPECT_EQ(std::find(list.begin(), list.end(), "earlier result"), list.end());

    modal.then([](QWidget& window) {
        auto& dialog = dynamic_cast<SubscaleDialog&>(window);
        dialog.Text1->setText("4");
        dialog.Text3->setText("5");
        dialog.Command1->click();
    });
    mainWindow->item("PentatonicheNellaScala")->trigger();
    // The dialog counts the notes with the root and the setting counts them without it, so the 4
    // typed is stored as 3.
    EXPECT_EQ(workbench->state().harmony.subscaleNoteCount, 3);
    EXPECT_EQ(workbench->state().harmony.subscaleMaxStep, 5);
    EXPECT_EQ(mainWindow->item("NumeroNote")->text(), "NumeroNote\t4");
    // The dialog takes the largest step as stored, but the menu caption shows one more: 5 typed
    // and stored appears as 6.
    EXPECT_EQ(mainWindow->item("IntervalloMassimo")->text(), "IntervalloMassimo\t6");
}

TEST_F(HarmonyWindowsTest, CancelledSubscaleDialogChangesNeitherSettingsNorResults) {
    mainWindow->List4[0]->setCurrentRow(0);
    mainWindow->List5->addItem("earlier result");
    // Both ways out are tried, the Cancel button and closing the window, each after an edit that
    // has to be dropped.
    for (bool pressCancel : {true, false}) {
        modal.then([pressCancel](QWidget& window) {
            auto& dialog = dynamic_cast<SubscaleDialog&>(window);
            dialog.Text1->setText("3");
            if (pressCancel)
                dialog.Command2->click();
            if (!pressCancel)
                dialog.close();
        });
        mainWindow->item("PentatonicheNellaScala")->trigger();
        EXPECT_TRUE(workbench->state().dialogCancelled);
        EXPECT_EQ(workbench->state().harmony, HarmonySettings{});
        // The old entry must survive: an accepted search replaces the list, so clearing it before
        // the dialog is answered would show up here.
        EXPECT_EQ(results(), std::vector<std::string>{"earlier result"});
    }
}

TEST_F(HarmonyWindowsTest, SettingsAreAskedWithTheirValueAndShownInTheirCaptions) {
    struct Case {
        const char* item;
        const char* prompt;
        const char* offered;
        const char* typed;
        int HarmonySettings::*stored;
        int value;
        const char* caption;  // "" for items without a value caption
    };
    // Notes per chord is stored as typed; the other four settings are stored one lower and offered
    // one higher. For example, harmonyStep starts at 2, is offered as 3, and a typed 4 is stored
    // as 3. IntervalloMassimo offers 5 for the same setting that the subscale dialog shows as 4.
    for (Case c : {
             Case{"noteaccordo", "Quante note per accordo?", "4", "3",
                  &HarmonySettings::harmonyNotesPerChord, 3, ""},
             Case{"Intervalloarm", "Arminizzo con quale intervallo?", "3", "4",
                  &HarmonySettings::harmonyStep, 3, ""},
             Case{"NumeroNote", "Numero note nella sottoscala", "5", "6",
                  &HarmonySettings::subscaleNoteCount, 5, "NumeroNote\t6"},
             Case{"IntervalloMinimo", "Numero minimo di semitoni per intervallo", "2", "3",
                  &HarmonySettings::subscaleMinStep, 2, "IntervalloMinimo\t3"},
             Case{"IntervalloMassimo", "Numero massimo di semitoni per intervallo", "5", "7",
                  &HarmonySettings::subscaleMaxStep, 6, "IntervalloMassimo\t7"},
         }) {
        // This empties the record of questions but not the queued answers, so asked()[0] below
        // belongs to this case.
        prompts.clear();
        prompts.type(c.typed);
        mainWindow->item(c.item)->trigger();
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].text, c.prompt);
        EXPECT_EQ(prompts.asked()[0].defaultValue, c.offered);
        EXPECT_EQ(workbench->state().harmony.*c.stored, c.value) << c.item;
        // Where there is a caption, it shows the number the user typed after a tab, not the stored
        // one: NumeroNote stores 5 and shows 6.
        if (*c.caption) {
            EXPECT_EQ(FromQt(mainWindow->item(c.item)->text()), c.caption);
        }
        prompts.type("");  // cancelled: nothing changes
        mainWindow->item(c.item)->trigger();
        EXPECT_EQ(workbench->state().harmony.*c.stored, c.value) << c.item;
    }
}

TEST_F(HarmonyWindowsTest, ChordsInTheScaleAskForTheLargestChordAndStopBelowTwoNotes) {
    setObject("Maggiore", "0221222");
    mainWindow->List5->addItem("earlier result");
    // A limit of 1 and an empty answer, which stands for a cancelled box, both have to stop the
    // command before it touches the list.
    for (const char* refused : {"1", ""}) {
        prompts.type(refused);
        mainWindow->item("accordidascala")->trigger();
        EXPECT_EQ(results(), std::vector<std::string>{"earlier result"});
    }
    prompts.type("3");
    mainWindow->item("accordidascala")->trigger();
    // The two refused rounds were recorded as well, so the latest question is read with back().
    EXPECT_EQ(prompts.asked().back().text, "Numero massimo di note per accordo");
    EXPECT_EQ(prompts.asked().back().title, "inserisci");
    EXPECT_EQ(prompts.asked().back().defaultValue, "4");
    std::vector<std::string> list = results();
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list[0], "____Accordi_Nella_Scala___________");
    EXPECT_EQ(list[1].substr(0, 2), "C ");
    EXPECT_EQ(formulaOf(list[1]), "07");  // C and G, the first chord of the first degree
}

TEST_F(HarmonyWindowsTest, AnalysesWriteTheirResultsUnderTheirHeadings) {
    struct Case {
        const char* item;
        const char* formula;
        const char* firstResult;
        double fontSize;
    };
    for (Case c : {
             Case{"accosimili", "043", "____Rivolti___________", 8.25},
             Case{"AccordiVicini", "043", "_Accordi_Con_1_Nota_Diversa________", 8.25},
             Case{"ChordArm", "0221222", "____Accordi_Nella_Scala___________", 8.25},
             Case{"EstensioneAccordoSuScala", "0221222", "_Estaensione_Accordi_Su_Scala___________",
                  8.25},  // its inversions' size
         }) {
        mainWindow->List4[0]->setCurrentRow(0);
        selectChord("Maggiore");
        mainWindow->List5->clear();
        // The object is set after the selections, so that the formula of the table is analysed
        // even where selecting an entry changes the object.
        setObject("Oggetto", c.formula);
        mainWindow->item(c.item)->trigger();
        ASSERT_FALSE(results().empty()) << c.item;
        EXPECT_EQ(results()[0], c.firstResult);
        // The font size of the result list depends on the analysis: 8.25 points for these four, 6
        // for the associated scales below.
        EXPECT_EQ(mainWindow->List5->font().pointSizeF(), c.fontSize) << c.item;
    }
    // Associated scales replace the results with catalogue scales and their roots.
    setObject("Maggiore", "043");
    mainWindow->item("Scaleassociate")->trigger();
    std::vector<std::string> list = results();
    // The object 043 on C is C, E, G. All three lie in the major scale on F (F, G, A, B flat, C,
    // D, E), so that scale must be among the results.
    EXPECT_NE(std::find(list.begin(), list.end(), "F Ionico         0221222"), list.end());
    EXPECT_EQ(mainWindow->List5->font().pointSizeF(), 6);
}

// The scales and modes an analysis walks are never left as the object: after
// associated scales and the chords in the scale, the notes shown are still the
// selected entry's, and the subscales are found on them.
TEST_F(HarmonyWindowsTest, AnalysesThatWalkScalesKeepTheSelectedEntryAsTheObject) {
    mainWindow->List4[0]->setCurrentRow(0);  // C Ionico
    // The signal is emitted directly, so no visible window or mouse position is needed to run the
    // double-click handler.
    emit mainWindow->List4[0]->itemDoubleClicked(mainWindow->List4[0]->item(0));
    const QString major = mainWindow->Text3->text();
    // Without this check an empty text would equal itself in all the comparisons below, and the
    // test would prove nothing.
    ASSERT_FALSE(major.isEmpty());
    mainWindow->item("Scaleassociate")->trigger();
    // The same comparison follows each command, so a failure tells which analysis left one of its
    // own scales as the object.
    EXPECT_EQ(mainWindow->Text3->text(), major);
    prompts.type("3");
    mainWindow->item("accordidascala")->trigger();
    EXPECT_EQ(mainWindow->Text3->text(), major);
    modal.then([](QWidget& window) { dynamic_cast<SubscaleDialog&>(window).Command1->click(); });
    mainWindow->item("PentatonicheNellaScala")->trigger();
    std::vector<std::string> list = results();
    ASSERT_GT(list.size(), 1u);
    EXPECT_EQ(list[0], "____Sottoscale___________");
    EXPECT_EQ(mainWindow->Text3->text(), major);
}

TEST_F(HarmonyWindowsTest, ChordConversionsNameTheChordAndReadItsNotes) {
    setObject("", "0434");
    mainWindow->item("accordomenu")->trigger();
    EXPECT_FALSE(mainWindow->Text2->text().isEmpty());
    std::string name = FromQt(mainWindow->Text2->text());
    // The formula is emptied so that the 0434 expected next can come only from the chord name
    // found before.
    mainWindow->Text4->setText("");
    mainWindow->item("CalcolaNumeriDaAccordo")->trigger();
    EXPECT_EQ(mainWindow->Text4->text(), "0434");
    EXPECT_EQ(FromQt(mainWindow->Text2->text()), name);

    mainWindow->List3->setCurrentRow(2);
    mainWindow->Text3->setText("G B D");
    mainWindow->item("CalcolaDaNote")->trigger();
    // The formula is counted from the first note typed, not from the selected tonality: G to B is
    // 4 semitones and B to D is 3.
    EXPECT_EQ(mainWindow->Text4->text(), "043");
    EXPECT_EQ(mainWindow->List3->currentRow(), 2);  // the tonality stays
    // The notes are written back in the program's own layout, two characters for a note and a
    // space between notes.
    EXPECT_EQ(mainWindow->Text3->text().toStdString(), "G  B  D ");
    EXPECT_EQ(results()[0], "____Rivolti___________");

    mainWindow->Text3->setText("C E H");
    mainWindow->item("CalcolaDaNote")->trigger();
    EXPECT_EQ(prompts.messages().back(), "Nota sconosciuta H ,\r\n" + std::string(kNoteNames));
    // An unknown note stops the conversion as a whole: C and E could be read, but the formula of
    // the chord before stays.
    EXPECT_EQ(mainWindow->Text4->text(), "043");
}

TEST_F(HarmonyWindowsTest, ComputeMaskTakesTheScalePositionsOfTheSelectedChord) {
    mainWindow->ShowChords();
    selectChord("maj7");
    setObject("Maggiore", "0221222");
    // The chord maj7 is 0434, on C the notes C, E, G, B. In the major scale these are positions 1,
    // 3, 5 and 7; the mask leaves out the root and becomes 357, while the number of notes counts
    // it and becomes 4.
    mainWindow->item("calcolamask")->trigger();
    EXPECT_EQ(workbench->state().harmony.harmonyMask, "357");
    EXPECT_EQ(workbench->state().harmony.harmonyNotesPerChord, 4);
}

TEST_F(HarmonyWindowsTest, DoubleClickOnACatalogueEntryDescribesItsDegreesAndName) {
    QListWidgetItem* ionian = mainWindow->List4[0]->item(0);
    emit mainWindow->List4[0]->itemDoubleClicked(ionian);
    std::string properties = FromQt(mainWindow->Text6->text());
    // The degree list takes 21 characters and the separator two more, so the check on the size
    // below asks for some text after these 23.
    EXPECT_EQ(properties.substr(0, 23), "T  2  3  4  5  6  7# : ");
    EXPECT_GT(properties.size(), 23u);
    mainWindow->item("GradiDellaScala")->trigger();
    // The menu item appends the degrees to the properties already shown and does not replace them.
    EXPECT_EQ(FromQt(mainWindow->Text6->text()), properties + "T  2  3  4  5  6  7# ");
}

TEST_F(HarmonyWindowsTest, ResolvingASeventhOnGInCMovesItToTheTonic) {
    mainWindow->ShowChords();
    selectChord("7");
    int chordRow = mainWindow->List4[1]->currentRow();
    mainWindow->List5->addItem("earlier result");
    modal.then([&](QWidget& window) {
        auto& dialog = dynamic_cast<ChordResolutionDialog&>(window);
        EXPECT_EQ(dialog.windowTitle(), "Risoluzione accordo");
        EXPECT_EQ(dialog.Combo1->count(), 4);
        EXPECT_EQ(dialog.Combo1->currentText().left(8), "Maggiore");
        // The dialog offers the same chords in the same order as the catalogue list, which is why
        // the selected row can be compared with the combo's index.
        EXPECT_EQ(dialog.Combo3->count(), mainWindow->List4[1]->count());
        EXPECT_EQ(dialog.Combo3->currentIndex(), chordRow);
        EXPECT_EQ(dialog.Combo2->currentText(), "C ");
        // The index counts semitones up from C at 0, so 7 is G.
        dialog.Combo4->setCurrentIndex(7);  // the chord on G
        dialog.Command1->click();
    });
    mainWindow->item("RisolviAccordi")->trigger();
    std::vector<std::string> list = results();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], "____Risolvi_Accordi___________");
    // Both resolutions stand on C with the formula 0223, which is C, D, E, G; row 0 is the
    // heading.
    for (int row : {1, 2}) {
        EXPECT_EQ(list[row].substr(0, 2), "C ");
        EXPECT_EQ(formulaOf(list[row]), "0223");
    }
    mainWindow->item("RisolviAccordi")->trigger();  // closed from the title bar: no results
    EXPECT_EQ(results().size(), 4u);
}

// Fills the result list by hand, so the commands that edit, copy and paste it are tested without
// running an analysis first.
class HarmonicListTest : public HarmonyWindowsTest {
protected:
    void fill(std::initializer_list<const char*> entries) {
        mainWindow->List5->clear();
        for (const char* entry : entries)
            mainWindow->List5->addItem(entry);
    }
};

TEST_F(HarmonicListTest, ClipboardRoundTripRestoresTheList) {
    fill({"C Maggiore       043", "D Minore         034", "__heading"});
    mainWindow->item("DisegnaAccordiInElencoArmonico")->trigger();
    // The last line is ended with \r\n like the others. Pasting relies on that, as the next test
    // shows, and headings are copied like any entry.
    EXPECT_EQ(FromQt(QGuiApplication::clipboard()->text()),
              "C Maggiore       043\r\nD Minore         034\r\n__heading\r\n");
    // The list is emptied first, so what comes back can only be from the clipboard.
    mainWindow->item("pularm")->trigger();
    EXPECT_EQ(mainWindow->List5->count(), 0);
    mainWindow->item("CaricaDaClipBoard")->trigger();
    EXPECT_EQ(results(), (std::vector<std::string>{"C Maggiore       043", "D Minore         034",
                                                   "__heading"}));
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(HarmonicListTest, PastingAnUnendedLastLineKeepsTheLinesBeforeAndSaysSo) {
    fill({"old"});
    QGuiApplication::clipboard()->setText("C Maggiore       043\r\nD Minore 034");
    mainWindow->item("CaricaDaClipBoard")->trigger();
    // The ended line has replaced "old"; the second line has no \r\n, so it is left out and
    // reported.
    EXPECT_EQ(results(), std::vector<std::string>{"C Maggiore       043"});
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{"Non ho trovato dati coerenti!"});
    // This text has no ended line at all, and the list keeps the entry from the paste before.
    QGuiApplication::clipboard()->setText("short");
    mainWindow->item("CaricaDaClipBoard")->trigger();
    EXPECT_EQ(results(), std::vector<std::string>{"C Maggiore       043"});
}

TEST_F(HarmonicListTest, ListCommandsEditTheResults) {
    fill({"b", "a", "c"});
    mainWindow->List5->setCurrentRow(2);
    mainWindow->item("EliminaElementoSelezionato")->trigger();
    EXPECT_EQ(results(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(mainWindow->List5->currentRow(), 1);  // the new last entry
    EXPECT_TRUE(mainWindow->List5->item(1)->isSelected());
    // "B" counts as a duplicate of "b": case is ignored, the first of equal entries is kept, and
    // the order of the rest does not change.
    fill({"b", "a", "B", "a"});
    mainWindow->item("EliminaDuplicati")->trigger();
    EXPECT_EQ(results(), (std::vector<std::string>{"b", "a"}));
    mainWindow->item("OrdinaElementiElencoArmonico")->trigger();
    EXPECT_EQ(results(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(HarmonicListTest, RegisterAddsOnlyNewChordNamesAndTakeAddsTheSelectedEntry) {
    QListWidget* chords = mainWindow->List4[1];
    int count = chords->count();
    // Maggiore is already a catalogue chord, so one of the two entries is new.
    fill({"C Maggiore       043", "D Nuovo          0252"});
    mainWindow->item("registraaccordi")->trigger();
    ASSERT_EQ(chords->count(), count + 1);
    // The new chord goes in before the entry that was last, at the old last index, and loses its
    // root: "D " is cut off and the padded name and formula stay.
    EXPECT_EQ(chords->item(count - 1)->text(), "Nuovo          0252");

    mainWindow->ShowChords();
    selectChord("maj7");
    // Rows of the tonality list count semitones from C, so 9 is A. The entry taken is that root
    // followed by the catalogue text, and it goes to the end of the results.
    mainWindow->List3->setCurrentRow(9);
    mainWindow->item("MemorizzaDaListaAccordi")->trigger();
    EXPECT_EQ(results().back(), "A maj7           0434");
}

}  // namespace
}  // namespace velmo::testing
