// The finder's Funzioni menu: the chord connection with its dialog, the
// progressions with theirs, and the smoothest path.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <sstream>

#include "finder/connection/chord_connection.h"
#include "finder_fixture.h"
#include "platform/readable_text.h"
#include "windows/finder/connection_dialog.h"
#include "windows/finder/progression_dialog.h"

namespace velmo::testing {
namespace {

// The name includes the chord type, as a search for "Maggiore" writes it, so this is not the plain
// "C" of the delivered archive. The padding to 15 columns is the same.
const std::string kOpenC = "C Maggiore     [X 3 2 0 1 0]";

class FinderFunctionsTest : public FinderTest {
protected:
    // The C major positions in List1 (the options dialog lowers the voicing
    // tones to three), then A minor handed to the finder.
    ChordFinderWindow* connectFromOpenC() {
        // The order matters: the search must fill List1 while C major is the analysed chord. Row 9
        // and the second analysis then make A minor the target and leave the found positions in
        // place.
        analyse("Maggiore", "043");
        searchWithOptions();
        mainWindow->List3->setCurrentRow(9);
        analyse("m", "034");
        ChordFinderWindow* f = finder();
        auto at =
            std::find(f->lists.temporaryArchive.begin(), f->lists.temporaryArchive.end(), kOpenC);
        // EXPECT_ and not ASSERT_, because gtest's fatal checks need a function that returns void.
        // The index found here serves as the row in List1, which lists the temporary archive in
        // the same order.
        EXPECT_NE(at, f->lists.temporaryArchive.end());
        f->List1->setCurrentRow(int(at - f->lists.temporaryArchive.begin()));
        return f;
    }
    void confirmConnection(const std::function<void(ConnectionDialog&)>& edit = {}) {
        // `edit` is captured by copy, since this function returns before the dialog opens and a
        // reference would dangle by then. Calling an empty std::function throws, hence the test
        // before the call.
        modal.then([edit](QWidget& window) {
            auto& dialog = dynamic_cast<ConnectionDialog&>(window);
            if (edit)
                edit(dialog);
            dialog.Command1->click();
        });
    }
    int analyses() {
        std::string tab = log("guitar.tab");
        int count = 0;
        // Moving one character past each hit makes find() go on to the next one; without the ++at
        // it would return the same hit for ever. The log keeps growing within a test, so callers
        // that need one run's count take a difference.
        for (std::size_t at = 0; (at = tab.find("Analisi del collegamento", at)) != tab.npos; ++at)
            ++count;
        return count;
    }
};

TEST_F(FinderFunctionsTest, ClickElaboraAccordiConfirmWritesTheConnections) {
    ChordFinderWindow* f = connectFromOpenC();
    confirmConnection([](ConnectionDialog& dialog) {
        EXPECT_FALSE(dialog.Check1->isChecked());
        EXPECT_TRUE(dialog.Check2->isChecked());
        EXPECT_TRUE(dialog.Check3->isChecked());
        EXPECT_EQ(dialog.Text1->text(), "6");
        EXPECT_EQ(dialog.windowTitle(), "Collega Accordi");
    });
    f->item("ElaboraAccordi")->trigger();
    EXPECT_TRUE(modal.scriptUsedUp());
    std::string text = text1();
    // rfind with position 0 can match just at the beginning, so this says that the text starts
    // with the entry.
    EXPECT_EQ(text.rfind(kOpenC + "\n", 0), 0u);
    // The 5 agrees with the frets moved from [X 3 2 0 1 0] to [X 0 2 2 1 0]: 3 on one string and 2
    // on another, with the rest unchanged. The tab row below is the highest string, open in both
    // chords.
    EXPECT_NE(text.find("\nA m [X 0 2 2 1 0] d=5\n   --0--0--\n"), std::string::npos);
    EXPECT_FALSE(f->Text1->isHidden());
    // Its small text, no smaller than the desktop's.
    EXPECT_EQ(f->Text1->font().pointSizeF(), std::max(7.0, DesktopTextSize()));
    EXPECT_TRUE(f->Command2->isHidden());
    // The run leaves the main window on the target's root, and the picture's label still names the
    // starting position.
    EXPECT_EQ(mainWindow->List3->currentRow(), 9);
    EXPECT_EQ(FromQt(f->Label2->text()), kOpenC);
    EXPECT_NE(log("guitar.tab").find("Analisi del collegamento tra " + kOpenC + " e A m"),
              std::string::npos);
}

TEST_F(FinderFunctionsTest, TheConnectionRunsInEveryKeyOnlyByItsOwnMark) {
    ChordFinderWindow* f = connectFromOpenC();
    // The chord options and the connection each have a field of this name. Setting the first must
    // not make the connection run in every key, so one analysis is expected here and twelve, one
    // for each semitone, once Check4 is ticked.
    f->settings.InTutteLeTonalita = true;  // ticked in the chord options
    int before = analyses();
    confirmConnection([](ConnectionDialog& dialog) {
        EXPECT_FALSE(dialog.Check4->isChecked()) << "the connection's own mark";
    });
    f->item("ElaboraAccordi")->trigger();
    int oneKey = analyses() - before;
    EXPECT_EQ(oneKey, 1);
    confirmConnection([](ConnectionDialog& dialog) { dialog.Check4->setChecked(true); });
    f->item("ElaboraAccordi")->trigger();
    EXPECT_EQ(analyses() - before - oneKey, 12);
    EXPECT_TRUE(f->connection.InTutteLeTonalita);
}

TEST_F(FinderFunctionsTest, TheDialogSetsTheCheckMarksAndTheDistance) {
    ChordFinderWindow* f = connectFromOpenC();
    // Check2 and Check3 stand for the AccordoColl and TabAccordoColl items. With both off, neither
    // the positions with their d= nor the tab lines are written.
    confirmConnection([](ConnectionDialog& dialog) {
        dialog.Check2->setChecked(false);
        dialog.Check3->setChecked(false);
        dialog.Text1->setText("2");
    });
    f->item("ElaboraAccordi")->trigger();
    EXPECT_FALSE(f->item("AccordoColl")->isChecked());
    EXPECT_FALSE(f->item("TabAccordoColl")->isChecked());
    // The value follows a tab in the item's text, which Qt menus show in the column for shortcuts.
    EXPECT_EQ(f->item("DistanzaMaxNote")->text(), "DistanzaMaxNote\t2");
    EXPECT_EQ(f->connection.MaxVoiceMove, 2);
    // Names and one empty line per target only.
    EXPECT_EQ(text1().find(" d="), std::string::npos);
    EXPECT_EQ(text1().find("--"), std::string::npos);

    modal.then([](QWidget& window) {
        auto& dialog = dynamic_cast<ConnectionDialog&>(window);
        EXPECT_EQ(dialog.Text1->text(), "2");
        // The 9 is typed but never confirmed: the dialog's fields reach the settings through
        // Command1, while Command3 leaves the 2 in place.
        dialog.Text1->setText("9");
        dialog.Command3->click();
    });
    f->item("ElaboraAccordi")->trigger();
    EXPECT_EQ(f->connection.MaxVoiceMove, 2) << "Cancel keeps the settings";
}

TEST_F(FinderFunctionsTest, NoEntryClickedNothingHappens) {
    analyse("m", "034");
    ChordFinderWindow* f = finder();
    f->Text1->setPlainText("kept");
    // CollegaAccordi runs at once and ElaboraAccordi asks through the dialog first. With no
    // current row in List1 there is no chord to start from, so both must leave the text alone, and
    // without a message.
    f->item("CollegaAccordi")->trigger();
    confirmConnection();
    f->item("ElaboraAccordi")->trigger();
    EXPECT_EQ(text1(), "kept");
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(FinderFunctionsTest, StopEndsTheConnectionInEveryKey) {
    ChordFinderWindow* f = connectFromOpenC();
    f->item("InTutteLeTonalità")->trigger();
    bool stopped = false;
    // trigger() does not return until the run ends, so Stop has to be pressed from inside it, at
    // the first change of text while the button is showing. The flag is set before the click, so a
    // text change caused by the click itself cannot press Stop again.
    QObject::connect(f->Text1, &QPlainTextEdit::textChanged, f, [&] {
        if (!stopped && !f->Command2->isHidden()) {
            stopped = true;
            f->Command2->click();
        }
    });
    f->item("CollegaAccordi")->trigger();
    EXPECT_TRUE(stopped);
    // A full run would log twelve analyses; being stopped at the first text leaves one at most.
    EXPECT_LE(analyses(), 1);
    EXPECT_TRUE(f->Command2->isHidden());
    EXPECT_FALSE(f->searching());
}

TEST_F(FinderFunctionsTest, TheClipboardsChordListIsConnectedAndANonListIsTold) {
    ChordFinderWindow* f = connectFromOpenC();
    // The list form the connection accepts: a line with __Accordi, then on each line a chord name
    // and its intervals. The names alone, as set further down, are answered with kNoChordList.
    QGuiApplication::clipboard()->setText(
        "__Accordi\nA m              034\nE m              034\n");
    f->item("TuttiSelezionati")->trigger();
    EXPECT_FALSE(f->item("TuttiSelezionati")->isChecked()) << "set by the dialog only";
    EXPECT_NE(text1().find("A m [X 0 2 2 1 0] d=5"), std::string::npos);
    EXPECT_NE(text1().find("\nE m "), std::string::npos);
    // The chords come from the clipboard, so the root chosen in the main window stays where it
    // was.
    EXPECT_EQ(mainWindow->List3->currentRow(), 9);

    QGuiApplication::clipboard()->setText("Cmaj7 Am7 Dm7 G7");
    confirmConnection([](ConnectionDialog& dialog) { dialog.Check1->setChecked(true); });
    f->item("ElaboraAccordi")->trigger();
    EXPECT_TRUE(f->item("TuttiSelezionati")->isChecked());
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{kNoChordList});
}

TEST_F(FinderFunctionsTest, TheDistanceAndTheHandShiftAreAsked) {
    ChordFinderWindow* f = finder();
    EXPECT_EQ(f->item("DistanzaMaxNote")->text(), "DistanzaMaxNote\t6");
    EXPECT_EQ(f->item("FattoreSpostamentoMano")->text(), "FattoreSpostamentoMano\t1");
    prompts.type("4");
    f->item("DistanzaMaxNote")->trigger();
    EXPECT_EQ(prompts.asked().back().text, "Distanza Massima tra le note");
    EXPECT_EQ(prompts.asked().back().defaultValue, "6");
    EXPECT_EQ(f->item("DistanzaMaxNote")->text(), "DistanzaMaxNote\t4");
    // An empty answer is what a cancelled prompt gives.
    prompts.type("");
    f->item("FattoreSpostamentoMano")->trigger();
    EXPECT_EQ(f->path.FattoreSpostamentoMano, 1) << "no answer keeps the value";
    // The mark is on at the start, so one trigger switches it off.
    f->item("AccordoColl")->trigger();
    EXPECT_FALSE(f->connection.AccordoColl);
}

// C has two positions and the other chords one each, so a progression that begins on C has a
// choice to make.
const PositionList kProgressionPositions{
    "C              [X 3 2 0 1 0]", "A m            [X 0 2 2 1 0]",
    "D m            [X X 0 2 3 1]", "G              [3 2 0 0 0 3]",
    "F              [1 3 3 2 1 1]", "C              [8 10 10 9 8 8]"};

TEST_F(FinderFunctionsTest, ProgressioniWritesTheSequencesAndTheirFile) {
    ChordFinderWindow* f = finder();
    f->lists.temporaryArchive = kProgressionPositions;
    modal.then([](QWidget& window) {
        auto& dialog = dynamic_cast<ProgressionDialog&>(window);
        // Note names are padded to two characters with a blank between them, hence the double
        // blanks after the plain ones.
        EXPECT_EQ(dialog.Label1->text(), "C  D# F  F# G  A#") << "the blues scale on C";
        EXPECT_EQ(dialog.Combo3->currentIndex(), 0);
        EXPECT_EQ(dialog.Text3->text(), "111111");
        EXPECT_EQ(dialog.Text5->text(), "145");
        dialog.Combo1->setCurrentIndex(0);  // the major scale
        // The melody goes into Text1 and the chords into Text2. A number in brackets gives the
        // chord type as a bit mask: 145 is major and 137 minor.
        dialog.Text1->setText("E2,0,-2,-3");
        dialog.Text2->setText("C(145),A(137),D,G");
        dialog.Combo3->setCurrentIndex(2);
        dialog.Command2->click();
    });
    f->item("Progressioni")->trigger();
    std::string text = text1();
    EXPECT_EQ(f->Label1->text(), "1");
    EXPECT_NE(text.find("\nC A m   D m   G \n"), std::string::npos) << text;
    EXPECT_EQ(text.rfind(" C              [X 3 2 0 1 0]\n", 0), 0u) << "a trace line";
    // The text box separates lines with \n and the file with \r\n, so the same sequence is looked
    // for in two forms. The file's heading repeats the melody and the chords as typed.
    std::string file = ReadBytes(folder / "TabProgr.txt");
    EXPECT_EQ(file.rfind("Progressione di: E2,0,-2,-3  C(145),A(137),D,G\r\n\r\n\r\n\r\n", 0), 0u);
    EXPECT_NE(file.find("\r\nC A m   D m   G \r\n"), std::string::npos);
    EXPECT_EQ(f->progression.MelodyMapping, 2);

    // The dialog keeps its fields; Cancel writes nothing.
    std::filesystem::remove(folder / "TabProgr.txt");
    std::string shownBefore = text1();
    modal.then([](QWidget& window) {
        auto& dialog = dynamic_cast<ProgressionDialog&>(window);
        EXPECT_EQ(dialog.Text1->text(), "E2,0,-2,-3");
        EXPECT_EQ(dialog.Combo3->currentIndex(), 2) << "the mapping remembered";
        dialog.Command5->click();
    });
    f->item("Progressioni")->trigger();
    EXPECT_FALSE(std::filesystem::exists(folder / "TabProgr.txt"));
    EXPECT_EQ(text1(), shownBefore) << "Cancel leaves the finder's text as it was";
}

TEST_F(FinderFunctionsTest, AnEmptyProgressionSaysWhatIsMissingAndKeepsTheText) {
    ChordFinderWindow* f = finder();
    f->lists.temporaryArchive = kProgressionPositions;
    std::string shownBefore = text1();
    // Taken before the dialog opens, so that a text area widened by a refused run would show as a
    // difference.
    QRect textPlace = f->Text1->geometry();
    std::vector<std::string> refusals;
    modal.then([&](QWidget& window) {
        auto& dialog = dynamic_cast<ProgressionDialog&>(window);
        EXPECT_TRUE(f->Command1->isEnabled()) << "nothing runs while the dialog asks";
        EXPECT_EQ(dialog.Label2->text(), "es. C(145),A(137)") << "the format beside the field";
        EXPECT_EQ(dialog.Label3->text(), "es. E2,E2,F2,F2");
        // With both fields empty the first click names the chords alone. The second, with the
        // chords filled in, goes on to the melody, so one refusal is given at a time.
        dialog.Command2->click();
        dialog.Text2->setText("C(145),A(137)");
        dialog.Command2->click();
        // Copied while the dialog is still open, so the list holds what the two clicks produced
        // and nothing from closing the window.
        refusals = prompts.messages();
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays for the missing fields";
        dialog.Command5->click();
    });
    f->item("Progressioni")->trigger();
    EXPECT_EQ(refusals, (std::vector<std::string>{
                            "Mancano gli accordi della progressione (es. C(145),A(137)).",
                            "Manca la linea melodica della voce pi\xF9 acuta "
                            "(es. E2,E2,F2,F2)."}));
    EXPECT_EQ(text1(), shownBefore) << "nothing wiped";
    EXPECT_EQ(f->Text1->geometry(), textPlace) << "the text area not widened over the lists";
    EXPECT_FALSE(std::filesystem::exists(folder / "TabProgr.txt"));
}

TEST_F(FinderFunctionsTest, TheProgressionDialogShowsTheChordValue) {
    modal.then([](QWidget& window) {
        auto& dialog = dynamic_cast<ProgressionDialog&>(window);
        // The value has one bit for each semitone above the root: 0, 3, 7 and 10 give 1 + 8 + 128
        // + 1024 = 1161.
        dialog.Combo4->setCurrentIndex(18);  // m7
        EXPECT_EQ(dialog.Text5->text(), "1161");
        // The digits are steps from one note to the next: 0, 4, 3, 4 reach the semitones 0, 4, 7
        // and 11, so the value is 1 + 16 + 128 + 2048 = 2193.
        dialog.Combo4->setEditText("x              0434");
        EXPECT_EQ(dialog.Text5->text(), "2193");
        // Row 9 is A. The blues scale keeps its steps 0, 3, 5, 6, 7 and 10, now counted from A.
        dialog.Combo2->setCurrentIndex(9);
        EXPECT_EQ(dialog.Label1->text(), "A  C  D  D# E  G ");
        dialog.Command5->click();
    });
    finder()->item("Progressioni")->trigger();
    EXPECT_TRUE(modal.scriptUsedUp());
}

TEST_F(FinderFunctionsTest, PercorsoMinimoWritesTheSmoothestPath) {
    ChordFinderWindow* f = finder();
    // Here plain chord names are enough, unlike the clipboard list of the connection.
    QGuiApplication::clipboard()->setText("Cmaj7 Am7 Dm7 G7");
    f->item("PercorsoMinimo")->trigger();
    std::vector<std::string> lines;
    std::istringstream in(text1());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // Four positions and the total make 5 lines, one line follows, and the tab takes 7: six
    // strings and the row of names, which is therefore lines[12]. The check comes first because
    // the indexes below would otherwise run past the end.
    ASSERT_GE(lines.size(), 5u + 1 + 7);
    EXPECT_EQ(lines[0].substr(0, 16), "C maj7         [");
    // The first chord has no position before it to move from, so its distance is 0.
    EXPECT_NE(lines[0].find("] d=0"), std::string::npos);
    EXPECT_EQ(lines[3].substr(0, 4), "G 7 ");
    EXPECT_EQ(lines[4].rfind("Movimento totale: ", 0), 0u);
    EXPECT_EQ(lines[12], "C maj7  A m7  D m7  G 7   ");
    EXPECT_TRUE(prompts.messages().empty());

    std::string written = text1();
    // The first name is valid and the second is not. The text must stay as it was, so the names
    // are checked before the first line is written.
    QGuiApplication::clipboard()->setText("Cmaj7 Xyz");
    f->item("PercorsoMinimo")->trigger();
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{"Accordo non riconosciuto: Xyz"});
    EXPECT_EQ(text1(), written) << "nothing written";
}

}  // namespace
}  // namespace velmo::testing

namespace velmo::testing {
namespace {

// The Chitarrista menu: the preset searches the finder's chord at once,
// easiest first, and the order is remembered in the settings file.
TEST_F(FinderFunctionsTest, TheGuitaristPresetListsTheOpenChordFirst) {
    // Row and analysis come before the preset because it searches at once, with the chord that the
    // main window holds at that moment.
    mainWindow->List3->setCurrentRow(9);
    analyse("Minore", "034");
    ChordFinderWindow* f = finder();
    EXPECT_FALSE(f->item("OrdinePerGiocabilita")->isChecked());
    f->item("PresetChitarrista")->trigger();
    EXPECT_TRUE(f->item("OrdinePerGiocabilita")->isChecked());
    EXPECT_TRUE(f->item("PosizioniDellaMano")->isChecked());
    // section() with the tab takes what follows it, the value, and leaves the accented label out
    // of the comparison.
    EXPECT_EQ(f->item("FattoreGiocabilita")->text().section('\t', 1), "3");
    // Stops the test here if the search found nothing, since entry 0 is read next.
    ASSERT_FALSE(f->lists.temporaryArchive.empty());
    EXPECT_EQ(f->lists.temporaryArchive[0], "A Minore       [X 0 2 2 1 0]");
    EXPECT_EQ(shown(f->List1), f->lists.temporaryArchive) << "the list box shows the order";
    EXPECT_EQ(settings->read("Settings", "OrdinePerGiocabilita"), "1");

    f->List1->setCurrentRow(0);
    f->drawEntry(f->lists.temporaryArchive[0]);
    const std::vector<PictureShape>& shapes = f->Picture2->picture().shapes;
    EXPECT_TRUE(std::any_of(shapes.begin(), shapes.end(), [](const PictureShape& shape) {
        // \xE0 is the accented a as a single byte; the blank that follows ends the hex escape and
        // separates the word from the value.
        return shape.text.rfind("difficolt\xE0 ", 0) == 0;
    })) << "the drawn position shows its difficulty";

    // The item toggles: a second trigger clears the mark and writes 0 to the settings file at
    // once, without waiting for the program to close.
    f->item("OrdinePerGiocabilita")->trigger();
    EXPECT_FALSE(f->settings.OrdinePerGiocabilita);
    EXPECT_EQ(settings->read("Settings", "OrdinePerGiocabilita"), "0");
}

TEST_F(FinderFunctionsTest, ThePlayabilityFactorIsAsked) {
    ChordFinderWindow* f = finder();
    // The item is looked up by a name without the accent, while its visible text has it; fromUtf8
    // decodes the bytes of the literal.
    EXPECT_EQ(f->item("FattoreGiocabilita")->text(), QString::fromUtf8("FattoreGiocabilità\t0"));
    prompts.type("5");
    f->item("FattoreGiocabilita")->trigger();
    EXPECT_EQ(f->path.FattoreGiocabilita, 5);
    prompts.type("");
    f->item("FattoreGiocabilita")->trigger();
    EXPECT_EQ(f->path.FattoreGiocabilita, 5) << "no answer keeps the value";
}

}  // namespace
}  // namespace velmo::testing

namespace velmo::testing {
namespace {

// Starts the program with a settings file that already holds the order, as if an earlier run had
// left it.
class RememberedOrderTest : public FinderTest {
protected:
    void prepareFolder() override {
        FinderTest::prepareFolder();
        // The same section and key that the menu item writes. It has to be on disk before the
        // finder is created, because the test changes nothing afterwards.
        SettingsFile(folder / "VelmoGtr.INI").write("Settings", "OrdinePerGiocabilita", "1");
    }
};

TEST_F(RememberedOrderTest, TheOrderChosenLastTimeIsOn) {
    // The stored 1 must reach both the setting that the search uses and the mark in the menu; if
    // they differed, the next click would toggle from the wrong state.
    EXPECT_TRUE(finder()->settings.OrdinePerGiocabilita);
    EXPECT_TRUE(finder()->item("OrdinePerGiocabilita")->isChecked());
}

}  // namespace
}  // namespace velmo::testing
