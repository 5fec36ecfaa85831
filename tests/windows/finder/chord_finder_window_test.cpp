/*
 * Drives the finder window as a user would and reads back what it shows. An object is handed over
 * with analyse, a search is started through the options dialog or with Command1, and the results
 * are read from the lists, labels, picture and logs. The order matters, since the search works on
 * the formula that analyse put into Text2. A search call comes back only when the search has
 * ended, so tests that act during one get in from inside it, through a row inserted into List1 or
 * a callback on the test clock. Prompts, MIDI messages and the clipboard show the effects outside
 * the window.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "base/text.h"
#include "finder_fixture.h"
#include "midi/song_token.h"
#include "platform/readable_text.h"
#include "windows/main/fretboard_text_window.h"

namespace velmo::testing {
namespace {

class FinderWindowTest : public FinderTest {};

// The text area of text diagrams and tablature: fixed pitch, never smaller
// than the desktop's text, zoomed by the user, the zoom kept when a search
// asks for a size of its own.
TEST_F(FinderWindowTest, TheTextAreaIsReadableAndKeepsTheUsersZoom) {
    QPlainTextEdit* text = finder()->Text1;
    auto size = [text] { return text->font().pointSizeF(); };
    analyse("Maggiore", "043");
    searchWithOptions();
    EXPECT_TRUE(QFontInfo(text->font()).fixedPitch());
    EXPECT_GE(size(), DesktopTextSize());
    EXPECT_GE(size(), 8.25) << "the size the search asks for";
    // Measured after a search, so the factors below refer to the size that search left, with no
    // zoom applied yet.
    double normal = size();
    // An angle delta of 120 is one notch, so 240 is two. Each notch adds a tenth of the normal
    // size, which makes 1.2. The event goes to the viewport because a scroll area gets its wheel
    // events there.
    QWheelEvent wheel(QPointF(5, 5), text->viewport()->mapToGlobal(QPointF(5, 5)), {}, {0, 240},
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(text->viewport(), &wheel);
    EXPECT_NEAR(size(), normal * 1.2, 0.01) << "two notches of the wheel with Ctrl";
    // The key needs a focused text in an active window if it is handled as a shortcut. Three steps
    // take 1.2 down to 0.9, so the steps add up in tenths of the normal size; multiplying by 0.9
    // three times would end near 0.875.
    QApplication::setActiveWindow(workbench->frameWindow());
    text->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(text, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_NEAR(size(), normal * 0.9, 0.01) << "Ctrl+minus";
    searchWithOptions();
    EXPECT_NEAR(size(), normal * 0.9, 0.01) << "the next search keeps the zoom";
    QTest::keyClick(text, Qt::Key_0, Qt::ControlModifier);
    EXPECT_NEAR(size(), normal, 0.01) << "Ctrl+0";
    finder()->Text1Size->askSize(5);  // a size smaller than the desktop's
    EXPECT_NEAR(size(), DesktopTextSize(), 0.01);
}

TEST_F(FinderWindowTest, AnalizzaHandsTheObjectOverAndShowsTheFinder) {
    // Rows of List3 count semitones from C, so row 2 makes the object a D chord.
    mainWindow->List3->setCurrentRow(2);
    // The trailing blanks tell the trimmed uses from the untrimmed one: the finder shows "D Maj7"
    // and "0434", while AnalysedTitle keeps all six blanks after the name.
    analyse("Maj7      ", "0434  ");
    ChordFinderWindow* f = finder();
    EXPECT_EQ(f->accordodo->text(), "D Maj7");
    EXPECT_EQ(f->Text3->text(), "D Maj7");
    EXPECT_EQ(f->Text2->text(), "0434");
    EXPECT_TRUE(finderChild()->isVisible());
    EXPECT_EQ(workbench->frameWindow()->mdiArea()->activeSubWindow(), finderChild());
    EXPECT_TRUE(mainWindow->item("MostraAnalisiPrecedente")->isEnabled());
    EXPECT_EQ(mainWindow->AnalysedTitle, "D Maj7      ");
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(FinderWindowTest, AnalizzaRefusesAnEmptyFormulaAndARunningSearch) {
    analyse("Vuoto", "");
    EXPECT_EQ(prompts.messages().back(),
              "E' necessarion definire una scala o un accordo da eleborare!");
    analyse("Maj7", "0434");
    ChordFinderWindow* f = finder();
    // Set by the handler on the first inserted row. It keeps later rows of the same search from
    // repeating the request, and after the search it proves that the handler ran; otherwise its
    // expectations would pass by never being reached.
    bool asked = false;
    // Analizza while the search lists its first position.
    QObject::connect(f->List1->model(), &QAbstractItemModel::rowsInserted, f, [&] {
        if (asked)
            return;
        asked = true;
        analyse("Maggiore", "043");
        EXPECT_EQ(prompts.messages().back(),
                  "E' in atto un'analisi, per non alterarne i valori seleziona "
                  "MostraAnalisiPrecedente");
        EXPECT_EQ(f->Text2->text(), "0434");  // the running search keeps its object
    });
    // The handler above runs inside this call, while the search is still on the stack.
    searchWithOptions();
    EXPECT_TRUE(asked);
}

TEST_F(FinderWindowTest, OptionsConfirmedWithOkListAndDrawTheMajorSevenths) {
    analyse("Maj7", "0434");
    searchWithOptions([](ChordOptionsDialog& dialog) {
        EXPECT_EQ(dialog.Text3->text(), "4");
        EXPECT_EQ(dialog.Text8->text(), "6");
    });
    ChordFinderWindow* f = finder();
    // A copy, so that the steps further down compare with what the search found even if the window
    // changes its own archive.
    std::vector<std::string> found = f->lists.temporaryArchive;
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(shown(f->List1), found);
    for (const std::string& entry : found)
        EXPECT_EQ(entry.substr(0, 15), "C Maj7         ") << entry;
    EXPECT_EQ(f->windowTitle(), "Accordi Velmo Guitar-soft");
    EXPECT_TRUE(f->Command2->isHidden());
    EXPECT_TRUE(f->Command1->isEnabled());
    EXPECT_TRUE(mainWindow->item("boxac")->isEnabled());
    EXPECT_EQ(f->Command3->text(), "100%");
    EXPECT_EQ(f->Command3->width(), 1815 / 15);
    // The counter starts with the number of entries found and a slash; a search without results
    // starts with "0/".
    EXPECT_TRUE(FromQt(f->testo->text()).starts_with(std::to_string(found.size()) + "/"));
    EXPECT_EQ(f->Label1->text(), f->testo->text()) << "the counters as the search left them";
    EXPECT_EQ(f->NumElementiInLista->text(), QString::number(found.size()));
    // Only the part of the first line from its first blank on is compared, because what stands
    // before the blank depends on the position found.
    std::string heading = text1().substr(0, text1().find('\n'));
    EXPECT_EQ(heading.substr(heading.find(' ')),
              " C Maj7");  // the first position's lowest fret first
    EXPECT_NE(log("guitar.dat").find(" 0 " + found[0]), std::string::npos);
    EXPECT_NE(log("guitar.tab").find("Ricerca delle posizioni di C Maj7"), std::string::npos);

    // Selecting a row draws it: the label takes the entry and the picture replaces the text area.
    // A double click on the picture brings the text back.
    f->List1->setCurrentRow(0);
    EXPECT_EQ(FromQt(f->Label2->text()), found[0]);
    EXPECT_TRUE(f->Text1->isHidden());
    EXPECT_TRUE(f->Picture2->picture().drawn);
    EXPECT_FALSE(f->Picture2->picture().shapes.empty());
    emit f->Picture2->doubleClicked();
    EXPECT_FALSE(f->Text1->isHidden());
}

TEST_F(FinderWindowTest, StopEndsTheSearchAtOnceAndTheWindowIsIdleAgain) {
    analyse("Maj7", "0434");
    ChordFinderWindow* f = finder();
    // Zero until Stop is clicked, so it also serves as the handler's guard. The window must put an
    // entry into the archive before it inserts the row; with the row first, the size read here
    // would be 0 and the assertion after the search would fail.
    std::size_t listedAtStop = 0;
    QObject::connect(f->List1->model(), &QAbstractItemModel::rowsInserted, f, [&] {
        if (listedAtStop > 0)
            return;
        EXPECT_EQ(f->windowTitle(), "sto pensando ...");
        EXPECT_FALSE(f->Command2->isHidden());
        EXPECT_FALSE(f->Command1->isEnabled());
        listedAtStop = f->lists.temporaryArchive.size();
        // Clicked from within the insertion, so the search finds the request as soon as the
        // handler returns. Not one entry more may be listed, which is why the sizes below must be
        // equal and not merely close.
        f->Command2->click();
    });
    searchWithOptions();
    ASSERT_GT(listedAtStop, 0u);
    EXPECT_EQ(f->lists.temporaryArchive.size(), listedAtStop) << "listed after Stop";
    EXPECT_EQ(std::size_t(f->List1->count()), listedAtStop);
    EXPECT_EQ(f->windowTitle(), "Accordi Velmo Guitar-soft");
    EXPECT_TRUE(f->Command1->isEnabled());
}

// The longest chord search the window runs, a seven-tone chord in every key
// with inversions, lets events run as it lists: a click meanwhile is
// answered, and Stop ends the search there with what it found.
TEST_F(FinderWindowTest, AClickDuringTheLongestSearchIsAnsweredAndStopEndsIt) {
    analyse("13", "0432334");
    ChordFinderWindow* f = finder();
    // These settings are written directly and the search is started with Command1, so no options
    // dialog comes between.
    f->settings.InTutteLeTonalita = true;
    f->settings.Rivolti = true;
    f->settings.MinVoicingTones = 3;
    // Each reading of the clock now moves it on by one. Time thus counts how often the search
    // looks at the clock, and the result does not depend on the speed of the machine.
    clock.tickOnEveryReading(1);
    // The -1 stays if the callback is never run, and the comparison with due then fails.
    std::int64_t due = clock.nowMs() + 100, answered = -1;
    bool busy = false;
    clock.callAfter(100, [&] {
        answered = clock.nowMs();
        // Read before the click, because Stop brings the idle title back.
        busy = f->windowTitle() == "sto pensando ...";
        QTest::mouseClick(f->Command2, Qt::LeftButton);
    });
    f->Command1->click();
    clock.tickOnEveryReading(0);
    ASSERT_GE(answered, due) << "no event ran during the search";
    // A click due at 1100 has to be answered before 1250. A longer gap means that some stretch of
    // the search reads the clock without letting events run.
    EXPECT_LT(answered - due, 150) << "clock readings before the click was answered";
    EXPECT_TRUE(busy);
    EXPECT_EQ(f->windowTitle(), "Accordi Velmo Guitar-soft");
    EXPECT_TRUE(f->Command1->isEnabled());
    // Stopped within the first key: nothing of the next ones.
    for (const std::string& entry : f->lists.temporaryArchive)
        EXPECT_EQ(entry.substr(0, 2), "C ") << entry;
}

// Closing the main window ends the program and unloads the finder; asked
// while a search runs (it lets events run), it stops the search first and
// unloads the finder once the search has ended, not under it.
TEST_F(FinderWindowTest, ClosingTheMainWindowDuringASearchStopsItFirst) {
    analyse("13", "0432334");
    // A QPointer turns null when its object is destroyed, so the unloading can be seen without
    // touching a deleted window.
    QPointer<ChordFinderWindow> f = finder();
    f->settings.InTutteLeTonalita = true;
    f->settings.Rivolti = true;
    f->settings.MinVoicingTones = 3;
    clock.tickOnEveryReading(1);
    bool keptDuringTheSearch = false;
    clock.callAfter(100, [&] {
        // The parent of the main window is its MDI subwindow, and closing that is what the user's
        // close box does. The search is still running beneath this callback.
        mainWindow->parentWidget()->close();
        keptDuringTheSearch = !f.isNull();
    });
    f->Command1->click();
    clock.tickOnEveryReading(0);
    // Ends the test if the finder was destroyed under the running search or if the callback never
    // ran; the lines after it read through f.
    ASSERT_TRUE(keptDuringTheSearch);
    for (const std::string& entry : f->lists.temporaryArchive)
        EXPECT_EQ(entry.substr(0, 2), "C ") << "stopped within the first key: " << entry;
    // The close came during the search and the unloading was put off, so one retry interval has to
    // pass on the test clock before the finder goes.
    clock.waitMs(MainWindow::kUnloadRetryMs);
    EXPECT_TRUE(f.isNull()) << "unloaded once the search ended";
    EXPECT_FALSE(mainWindow->analysisLog().isOpen());
}

TEST_F(FinderWindowTest, StartWithTheLoadDefaultsFindsNoTriadAndKeepsTheKey) {
    mainWindow->List3->setCurrentRow(5);
    analyse("Maggiore", "043");
    // Start is pressed without the options dialog, which would have proposed a minimum of three
    // tones for "043". The settings therefore still ask for the four they were loaded with.
    finder()->Command1->click();
    EXPECT_TRUE(
        finder()->lists.temporaryArchive.empty());  // four voicing tones are asked of a triad
    EXPECT_EQ(finder()->testo->text().toStdString().substr(0, 2), "0/");
    EXPECT_EQ(mainWindow->List3->currentRow(), 5);
    EXPECT_EQ(finder()->accordodo->text(), "F Maggiore");
}

TEST_F(FinderWindowTest, CancelledOptionsAreKeptAndSearchNothing) {
    analyse("Maj7", "0434");
    // The script has to be queued before the command is triggered, because the trigger does not
    // return until the modal dialog is closed.
    modal.then([](QWidget& window) {
        auto& dialog = dynamic_cast<ChordOptionsDialog&>(window);
        dialog.Text2->setText("5");
        dialog.Check7->setChecked(true);
        dialog.Command3->click();
    });
    finder()->item("CalcolaAccordi")->trigger();
    EXPECT_EQ(finder()->settings.FretSpan, 4);
    EXPECT_EQ(finder()->settings.ExtraSpan, 10);
    // Cancel gives up the search but not the fields: the ticked Check7 reaches the settings and
    // the mark in the menu.
    EXPECT_TRUE(finder()->settings.Rivolti);
    EXPECT_TRUE(finder()->item("Rivolti")->isChecked());
    EXPECT_TRUE(finder()->lists.temporaryArchive.empty());
    EXPECT_EQ(finder()->Command3->text(), "");
    EXPECT_TRUE(workbench->frameWindow()
                    ->findChildren<ChordOptionsDialog*>()
                    .isEmpty());  // unloaded after use
}

TEST_F(FinderWindowTest, ToolbarCodesRunTheirCommandsOnceEachAndOthersNothing) {
    // The order counts: entry i is the command of toolbar code i + 1, so code 8 runs
    // DisegnaPosizione at index 7.
    const char* commands[] = {"CalcolaAccordi",
                              "CalcolaScale",
                              "Accordatura",
                              "DisegnaGrafici",
                              "AttivaInterfacciaMus",
                              "DescriviNoteAccordo",
                              "DisegnaAccordi",
                              "DisegnaPosizione",
                              "MidiMus",
                              "ElaboraOggettoAttuale",
                              "OpenMus",
                              "ClipboardMus",
                              "EditaMus",
                              "SuonaMus"};
    // A QSignalSpy is a QObject and can be neither copied nor moved, so the vector holds pointers.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const char* name : commands)
        spies.push_back(std::make_unique<QSignalSpy>(finder()->item(name), &QAction::triggered));
    // Codes outside 1 to 14 are sent first, with the spies already listening. A command run by one
    // of them would show as a wrong count in the loop below.
    for (int code : {0, 15, 99, -1})
        finder()->Label3->send(code);
    // After each code the whole row is checked. After code 3, for instance, indices 0 to 2 stand
    // at 1 and the rest at 0, so a code that runs a second command or the wrong one is noticed at
    // once.
    for (int code = 1; code <= 14; ++code) {
        finder()->Label3->send(code);
        for (int i = 0; i < 14; ++i)
            EXPECT_EQ(spies[i]->count(), i < code ? 1 : 0) << commands[i] << " after " << code;
    }
    finder()->Label3->send(8);
    EXPECT_EQ(spies[7]->count(), 2);  // the same code sent twice runs twice
}

TEST_F(FinderWindowTest, FretboardMapOfTheMainObjectGoesToTheTablatureWindow) {
    analyse("Maj7", "0434");
    finder()->Label3->send(8);
    workbench->loadTablature();
    FretboardTextWindow* tablature = workbench->fretboardTextWindow();
    EXPECT_EQ(tablature->windowTitle(), "Intavolatura di C  0434");
    // The high E string, one column per fret from the open string on, each digit being the tone's
    // place in the formula. Open E is the 2nd tone, fret 3 is G (3), fret 7 is B (4), fret 8 is C
    // (1), and from fret 12 on the pattern repeats.
    EXPECT_TRUE(tablature->Label1->text().contains("\n0E |2--3---41---2--3---41--"))
        << tablature->Label1->text().toStdString();
    EXPECT_EQ(mainWindow->Text3->text().toStdString(), "C  E  G  B ");
    EXPECT_NE(log("guitar.dat").find("Intavolatura di C  0434\r\n   |0123456789|123456789|12\r\n"),
              std::string::npos);
}

TEST_F(FinderWindowTest, ActivationEnablesStartAndTheParametersOnlyWithAFormula) {
    ChordFinderWindow* f = finder();
    QMdiArea* area = workbench->frameWindow()->mdiArea();
    auto activateFinder = [&] {
        // Activating a subwindow that is already active changes nothing, so the main window is
        // made active first and the finder then gets a real activation.
        area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(mainWindow->parentWidget()));
        area->setActiveSubWindow(finderChild());
    };
    f->restore();
    f->Text2->setText("");
    activateFinder();
    EXPECT_FALSE(f->Command1->isEnabled());
    EXPECT_FALSE(f->menu("Accor")->isEnabled());
    // Activation also puts the finder at its fixed height in the frame, 3150 / 15 = 210 pixels
    // from the top.
    EXPECT_EQ(finderChild()->y(), 3150 / 15);
    f->Text2->setText("0434");
    EXPECT_TRUE(f->Command1->isEnabled());  // editing the formula enables Start at once
    activateFinder();
    EXPECT_TRUE(f->menu("Accor")->isEnabled());
}

TEST_F(FinderWindowTest, AMaximisedFinderFillsTheFrameAndStaysMaximised) {
    analyse("Maj7", "0434");
    finderChild()->showMaximized();
    // The change of state may leave events in the queue; they are run before the geometry is read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(finderChild()->isMaximized());
    EXPECT_EQ(finderChild()->geometry(), workbench->frameWindow()->mdiArea()->viewport()->rect());
    finderChild()->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(finderChild()->y(), 3150 / 15);
}

TEST_F(FinderWindowTest, TheCloseBoxHidesTheFinderAndKeepsItsResults) {
    analyse("Maj7", "0434");
    searchWithOptions();
    std::size_t found = finder()->lists.temporaryArchive.size();
    QPointer<ChordFinderWindow> kept = finder();
    // close() returns false because the close is refused; the finder is only hidden.
    EXPECT_FALSE(finderChild()->close());
    // If the window had been destroyed, the pointer would be null and the lines below could not
    // read through it.
    ASSERT_TRUE(kept);
    EXPECT_FALSE(finderChild()->isVisible());
    EXPECT_EQ(kept->lists.temporaryArchive.size(), found);
    mainWindow->item("MostraAnalisiPrecedente")->trigger();
    EXPECT_TRUE(finderChild()->isVisible());
    EXPECT_EQ(kept->List1->count(), int(found));
}

TEST_F(FinderWindowTest, ClosingTheFrameUnloadsTheFinderAndSavesItsArchive) {
    analyse("Maj7", "0434");
    // Filled by hand so that the saved file has known contents: each entry becomes one line ended
    // by CR LF, with the blanks of the name column kept.
    finder()->lists.archive = {"C              [X 3 2 0 1 0]"};
    finder()->item("Exit")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(workbench->chordFinderWindow(), nullptr);
    EXPECT_EQ(ReadBytes(folder / "Archivi" / "Accordi.ads"), "C              [X 3 2 0 1 0]\r\n");
}

TEST_F(FinderWindowTest, EveryOtherActivationOfTheMainWindowMinimisesTheFinder) {
    analyse("Maj7", "0434");
    // Four rounds show the alternation, true and false in turn or the other way round. Which of
    // the two comes first is left open.
    std::vector<bool> minimised;
    for (int i = 0; i < 4; ++i) {
        // Undoes the round before; otherwise a finder still minimised from it would be counted as
        // minimised again.
        finderChild()->showNormal();
        mainWindow->onActivated();
        minimised.push_back(finderChild()->isMinimized());
    }
    EXPECT_EQ(minimised[0], !minimised[1]);
    EXPECT_EQ(minimised[0], minimised[2]);
    EXPECT_EQ(minimised[1], minimised[3]);
}

TEST_F(FinderWindowTest, MenuItemsCarryTheSearchSettings) {
    ChordFinderWindow* f = finder();
    EXPECT_EQ(f->item("NumNot")->text(), "NumeroNote\t1");
    EXPECT_EQ(f->item("TrasponiMusmnu")->text(), "Trasposizione\t-12");
    EXPECT_TRUE(f->element("Masck", 7)->isChecked());
    f->element("Masck", 4)->trigger();
    // Bit i of the mask belongs to element i of Masck. Element 7 is on from the start (128), and
    // triggering element 4 adds 16, which makes 144.
    EXPECT_EQ(f->settings.VoicingMask, 128 + 16);
    f->item("Rivolti")->trigger();
    EXPECT_TRUE(f->settings.Rivolti);
    // The answer is queued first, since the prompt opens and closes within the trigger.
    prompts.type("3");
    f->item("NumMaxCordeDaPremere")->trigger();
    EXPECT_TRUE(f->item("NumMaxCordeDaPremere")->isChecked());
    EXPECT_EQ(f->settings.MaxPressedStrings, 3);
    f->item("NumMaxCordeDaPremere")->trigger();  // unchecking asks nothing
    EXPECT_FALSE(f->settings.NumMaxCordeDaPremere);
    EXPECT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text,
              "Inserisci il numero massimo di corde da premere per ciascun accordo");
    EXPECT_FALSE(f->menu("AzioniSugliArchivi")->menuAction()->isVisible());
}

TEST_F(FinderWindowTest, MarkerStylesExcludeEachOtherAndChangeThePicture) {
    ChordFinderWindow* f = finder();
    f->item("DisegnaNote")->trigger();
    for (const char* other : {"DisegnaGradi", "DisegnaNumeroTasti", "DisegnaPallini"})
        EXPECT_FALSE(f->item(other)->isChecked()) << other;
    EXPECT_TRUE(f->item("DisegnaNote")->isChecked());
    // Drawn after the style is chosen, so that the picture carries note names. The position sounds
    // C E G C E, and its silent string is marked with an x.
    f->drawEntry("C              [X 3 2 0 1 0]");
    std::vector<std::string> texts;
    for (const PictureShape& shape : f->Picture2->picture().shapes) {
        if (shape.kind == PictureShape::Kind::Text)
            texts.push_back(shape.text);
    }
    for (const char* note : {"x", "C", "E", "G"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), note), texts.end()) << note;
    // ChordFrets runs against the order of the entry: the leftmost string is index 5, where X is
    // stored as -1, and the 3 beside it is index 4.
    EXPECT_EQ(f->ChordFrets[5], -1);
    EXPECT_EQ(f->ChordFrets[4], 3);
}

TEST_F(FinderWindowTest, PlayCommandsStrikeTheSelectedPositionAndOneCopiesItsSong) {
    ChordFinderWindow* f = finder();
    f->lists.temporaryArchive = {"C              [X 3 2 0 1 0]"};
    SetListEntries(f->List1, f->lists.temporaryArchive, 0);
    EXPECT_TRUE(midi->messages().empty());  // a click draws and plays nothing
    // Returns the notes struck since the last call and clears the record, so that each command is
    // judged by its own notes. The status 0x90 is a note-on in the first channel.
    auto struck = [this] {
        std::vector<int> notes;
        for (const RecordedMessage& message : midi->messages()) {
            if (message.status == 0x90)
                notes.push_back(message.data1);
        }
        midi->clear();
        return notes;
    };
    // The position gives the notes 48, 52, 55, 60 and 64, and the command strikes it five times,
    // which makes 25 notes.
    std::vector<int> strikes;
    for (int time = 0; time < 5; ++time)
        strikes.insert(strikes.end(), {48, 52, 55, 60, 64});
    // A known text in the clipboard shows that playing alone leaves it as it was; only the second
    // command replaces it.
    QGuiApplication::clipboard()->setText("before");
    f->item("SuonaComeScala")->trigger();
    EXPECT_EQ(struck(), strikes);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
    f->item("MemorizzaMusCorrispondente")->trigger();
    EXPECT_EQ(struck(), strikes);
    QString song = QGuiApplication::clipboard()->text();
    // One token of five characters for each of the 25 notes.
    EXPECT_EQ(song.size(), 25 * 5);
    EXPECT_TRUE(song.startsWith(ToQt(MakeSongToken(48, 8, false) + MakeSongToken(52, 8, false))));
    // Setting the row that is already current would signal no change, so the selection is removed
    // first to have the position drawn again.
    f->List1->setCurrentRow(-1);
    f->List1->setCurrentRow(0);
    EXPECT_TRUE(struck().empty());  // the request ends with its drawing
}

TEST_F(FinderWindowTest, PopUpsOfTheFormulaAndTheTextArea) {
    ChordFinderWindow* f = finder();
    f->show();
    QTest::mousePress(f->Text2, Qt::RightButton);
    EXPECT_TRUE(f->menu("Funzioni")->isVisible());
    // Closed first, so that no open pop-up stands in the way of the next press.
    f->menu("Funzioni")->hide();
    f->showArchive();
    // With the archive on show, a right click in the text area goes back to the list of results.
    // The press is sent to the viewport, which gets the mouse events of a scroll area.
    QTest::mousePress(f->Text1->viewport(), Qt::RightButton);
    EXPECT_FALSE(f->lists.archiveShown);
    EXPECT_FALSE(f->List1->isHidden());
    EXPECT_EQ(f->Text1->width(), 2535 / 15);
}

}  // namespace
}  // namespace velmo::testing
