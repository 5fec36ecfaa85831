/*
 * Drives the two windows that name a chord from its notes: one from frets set on sliders, the
 * other from notes dragged on a staff. The fretboard tests set sliders, type shapes or send keys
 * and wheel events, then read the labels beside the strings and the chord names. The staff tests
 * move note handles or pick accidentals and follow the result into the main window, the clipboard
 * and the shared state. Fretboard rows run from the highest string down while shapes are written
 * from the lowest up, so indexes are often reversed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "core/tuning.h"
#include "finder_fixture.h"
#include "platform/control_properties.h"
#include "windows/main/chord_from_frets_window.h"
#include "windows/main/chord_from_staff_window.h"

namespace velmo::testing {
namespace {

class FretboardChordTest : public FinderTest {
protected:
    // Goes through the main window's menu, so a second call also shows the window again with the
    // current handedness.
    ChordFromFretsWindow* open() {
        mainWindow->item("DescrizioneAccordoSuTastiera")->trigger();
        return workbench->chordFromFretsWindow();
    }
    // Frets from the lowest string up, "X" not played, as the sliders set them.
    static void setFrets(ChordFromFretsWindow* f, std::vector<int> lowestFirst) {
        // The last slider is the lowest string, and a slider's value is the fret plus one. In {X,
        // 3, 2, 0, 1, 0} on six strings, X sets slider 5 to 0 and fret 3 sets slider 4 to 4. A
        // shorter list leaves the higher strings as they are; a longer one would index past the
        // sliders.
        for (std::size_t i = 0; i < lowestFirst.size(); ++i)
            f->HScroll1[f->HScroll1.size() - 1 - i]->setValue(lowestFirst[i] + 1);
    }
    static std::vector<std::string> texts(const std::vector<QLabel*>& labels) {
        std::vector<std::string> out;
        for (QLabel* label : labels)
            out.push_back(FromQt(label->text()));
        return out;
    }
};

// Plus one, this gives 0, the slider's lowest value, which is shown as "X".
constexpr int X = -1;

TEST_F(FretboardChordTest, NamesTheChordOfThePositionSet) {
    ChordFromFretsWindow* f = open();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    ASSERT_EQ(f->HScroll1.size(), 6u);
    EXPECT_EQ(texts(f->Label3), std::vector<std::string>(6, "X"));
    EXPECT_EQ(FromQt(f->Label2->text()), "");
    setFrets(f, {X, 3, 2, 0, 1, 0});
    // The labels read from the highest string, so the shape appears reversed.
    EXPECT_EQ(texts(f->Label1), (std::vector<std::string>{"0", "1", "0", "2", "3", "X"}));
    EXPECT_EQ(texts(f->Label3), (std::vector<std::string>{"E ", "C ", "G ", "E ", "C ", "X"}));
    // The sounding notes C, E, G, C, E reduce to three: 0 for the root, 4 semitones to E and 3
    // more to G.
    EXPECT_EQ(FromQt(f->Label2->text()), "043");
    EXPECT_EQ(FromQt(f->Text1->text()).substr(0, 3), "C ;");
    setFrets(f, {0, 0, 0, 0, 0, 0});
    std::string titles = FromQt(f->Text1->text());
    std::string roots;
    // Takes the first letter of each title. The loop relies on a closing ';' after the last title:
    // `at` then equals the size and the loop ends, while a failed `find` would wrap `at` back to
    // 0. The open strings give E, then D, G, A, B in pitch order from C.
    for (std::size_t at = 0; at < titles.size(); at = titles.find(';', at) + 1)
        roots += titles.substr(at, 1);
    EXPECT_EQ(roots, "EDGAB") << "the bass E first, then from the lowest pitch class";
    // The top value stands for fret 24, so the slider reaches 25.
    f->HScroll1[0]->setValue(f->HScroll1[0]->maximum());
    EXPECT_EQ(FromQt(f->Label1[0]->text()), "24");
}

TEST_F(FretboardChordTest, AsAGuitaristUsesIt) {
    ChordFromFretsWindow* f = open();
    EXPECT_EQ(texts(f->Label4),
              (std::vector<std::string>{"2E ", "1B ", "1G ", "1D ", "0A ", "0E "}))
        << "each row carries its string's name";
    // A compact shape sets every string; open A minor is named on its bass.
    for (const char* typed : {"x02210", "X 0 2 2 1 0"}) {
        f->Text2->setText(typed);
        QTest::keyClick(f->Text2, Qt::Key_Return);
        EXPECT_EQ(texts(f->Label1), (std::vector<std::string>{"0", "1", "2", "2", "0", "X"}))
            << typed;
        // The notes A, C and E are named on the bass A first, then on C.
        EXPECT_EQ(FromQt(f->Text1->text()).substr(0, 5), "A m;C") << typed;
    }
    f->Text2->setText("x0221");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    ASSERT_EQ(prompts.messages().size(), 1u) << "a shape of five strings for six is told";
    EXPECT_EQ(texts(f->Label1)[0], "0") << "and changes nothing";

    // The arrow keys and the wheel move one fret.
    QScrollBar* low = f->HScroll1[5];
    low->setValue(1);  // the open string
    QTest::keyClick(low, Qt::Key_Right);
    EXPECT_EQ(FromQt(f->Label1[5]->text()), "1");
    // The box is written from the lowest string, so the changed string comes first here although
    // its label has index 5.
    EXPECT_EQ(FromQt(f->Text2->text()), "1 0 2 2 1 0") << "the box follows the strings";
    // Qt reports 120 for one notch of a wheel. A scroll bar moves by several steps a notch under
    // Qt's usual setting, so the window has to provide the single fret expected here.
    QWheelEvent up({10, 5}, low->mapToGlobal(QPoint(10, 5)), {}, {0, 120}, Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(low, &up);
    EXPECT_EQ(FromQt(f->Label1[5]->text()), "2") << "one fret a notch";
    // From fret 2 the slider goes 3, 2, 1, 0: two steps reach the open string and the third
    // silences it.
    QTest::keyClick(low, Qt::Key_Left);
    QTest::keyClick(low, Qt::Key_Left);
    QTest::keyClick(low, Qt::Key_Left);
    EXPECT_EQ(FromQt(f->Label1[5]->text()), "X");
}

TEST_F(FretboardChordTest, ALeftHandedNeckMirrorsTheRows) {
    ChordFromFretsWindow* right = open();
    // Taken before the switch to left-handed, as the reference for the mirrored places.
    QRect name = right->Label4[0]->geometry(), slider = right->HScroll1[0]->geometry(),
          note = right->Label3[0]->geometry();
    EXPECT_LT(name.right(), slider.left());
    mainWindow->item("Mancino")->trigger();
    ChordFromFretsWindow* f = open();
    int width = f->Rows->widget()->width();
    for (std::size_t s : {0u, 5u}) {
        // `right()` is the last pixel inside a rectangle, hence the extra 1. In rows 200 wide, a
        // label at x 10 and 20 wide has `right()` 29 and mirrors to x 170, leaving the same 10
        // pixels at the other edge.
        EXPECT_EQ(f->Label4[s]->x(), width - name.right() - 1) << "the name at the nut, right";
        EXPECT_EQ(f->HScroll1[s]->x(), width - slider.right() - 1);
        EXPECT_EQ(f->Label3[s]->x(), width - note.right() - 1);
        EXPECT_TRUE(f->HScroll1[s]->invertedAppearance()) << "the frets rise to the left";
    }
    EXPECT_EQ(texts(f->Label4)[5], "0E ") << "the strings keep their order and names";
    QScrollBar* low = f->HScroll1[5];
    low->setValue(1);
    // From the open string, the left key now raises the fret instead of silencing the string.
    QTest::keyClick(low, Qt::Key_Left);
    EXPECT_EQ(FromQt(f->Label1[5]->text()), "1") << "left is towards the body";
    mainWindow->item("Mancino")->trigger();
    // Hidden first, so that the next call is a new showing, where the layout is taken up. `f` is
    // still used afterwards: the window is hidden and shown, not replaced.
    f->parentWidget()->hide();
    open();
    EXPECT_EQ(f->Label4[0]->geometry(), name) << "right-handed again at the next showing";
    EXPECT_FALSE(f->HScroll1[0]->invertedAppearance());
}

TEST_F(FretboardChordTest, RowsFollowTheStringsOfTheInstrument) {
    ChordFromFretsWindow* f = open();
    f->Command1->click();  // Exit hides it
    EXPECT_FALSE(f->parentWidget()->isVisible());
    ASSERT_TRUE(ApplyTuningText(workbench->state().instrument, "0B 0E 0A 1D 1G 1B 2E"));
    // `lastString` is an index, so 6 means seven strings, matching the seven names of the tuning
    // just applied.
    workbench->state().instrument.lastString = 6;
    finder()->item("DisegnaAccordi")->trigger();
    EXPECT_TRUE(f->parentWidget()->isVisible());
    ASSERT_EQ(f->HScroll1.size(), 7u);
    EXPECT_EQ(FromQt(Tag(f->HScroll1[6])), FromQt(Tag(f->HScroll1[0])));
    // One entry sets just the lowest string, the added B in row 6; the others stay silent.
    setFrets(f, {0});
    EXPECT_EQ(FromQt(f->Label3[6]->text()), "B ");
    EXPECT_EQ(FromQt(f->Label2->text()), "1");  // B alone: 11 written as one digit
}

TEST_F(FretboardChordTest, ManyStringsScrollWhereTheFrameIsLow) {
    // A low screen: the frame's area holds fewer rows than the instrument has strings.
    workbench->frameWindow()->mdiArea()->setFixedHeight(300);
    Instrument& instrument = workbench->state().instrument;
    instrument.lastString = kMaxStrings - 1;
    ChordFromFretsWindow* f = open();
    ASSERT_EQ(int(f->HScroll1.size()), kMaxStrings);
    EXPECT_LT(f->Rows->height(), f->Rows->widget()->height());
    EXPECT_LE(f->parentWidget()->height(),
              workbench->frameWindow()->mdiArea()->viewport()->height());
    // Asks whether the bar would show within `f`, which does not depend on the frame itself being
    // on screen.
    EXPECT_TRUE(f->Rows->verticalScrollBar()->isVisibleTo(f));
}

class StaffChordTest : public FinderTest {
protected:
    // This window is reached from the finder's menu, not from the main window's.
    ChordFromStaffWindow* open() {
        finder()->item("DescriviNoteAccordo")->trigger();
        return workbench->chordFromStaffWindow();
    }
    static std::vector<std::string> listed(ChordFromStaffWindow* f) {
        return ListEntries(f->List1);
    }
    // Drags note handle `k` (1-based) by `dy` pixels with the mouse.
    static void drag(ChordFromStaffWindow* f, int k, int dy) {
        // Handles count from 1, while the entries of `listed` and the picture's notes count from
        // 0. A positive `dy` moves down the picture and so lowers the note. The move is made in
        // two parts between press and release, as a real drag would be.
        QLabel* handle = f->Label1[k];
        QPoint grip = handle->rect().center();
        QTest::mousePress(handle, Qt::LeftButton, {}, grip);
        QTest::mouseMove(handle, grip + QPoint(0, dy / 2));
        QTest::mouseMove(handle, grip + QPoint(0, dy));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(0, dy));
    }
    // One staff step in the picture's pixels.
    static int step() { return int(StaffView::kPixelsPerTwip * kStaffSpace / 2); }
};

TEST_F(StaffChordTest, OpensWithTheDefaultChordWrittenIntoTheMainWindow) {
    // Starts away from row 0, so that the later check for row 0 shows that the window moved the
    // selection.
    mainWindow->List3->setCurrentRow(5);
    ChordFromStaffWindow* f = open();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->noteCount(), 4);
    EXPECT_EQ(listed(f), (std::vector<std::string>{"1C ", "1E ", "1G ", "1B "}));
    EXPECT_EQ(FromQt(QGuiApplication::clipboard()->text()), "c 101ea101ga101ba101");
    // The steps from C: 4 to E, 3 to G, 4 to B.
    EXPECT_EQ(FromQt(mainWindow->Text4->text()), "0434");
    EXPECT_EQ(FromQt(mainWindow->Text6->text()), "C maj7;E m6b;G no5 4/6;B sus5#/add9b/4;");
    EXPECT_EQ(mainWindow->List3->currentRow(), 0) << "the chord's root, so all views agree";
    EXPECT_EQ(FromQt(mainWindow->Text2->text()), "maj7");
    EXPECT_EQ(FromQt(mainWindow->Text3->text()), "C  E  G  B ");
    EXPECT_EQ(mainWindow->List5->font().pointSizeF(), 8.25);
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(f->Label1[k]->isVisibleTo(f)) << k;
    EXPECT_FALSE(f->Label1[5]->isVisibleTo(f));
    EXPECT_FALSE(f->menu("file")->menuAction()->isVisible());  // a pop-up only
    EXPECT_EQ(f->parentWidget()->x(), finderChild()->x() + 240 / 15);
}

TEST_F(StaffChordTest, DraggingANoteWithTheMouseMovesItByWholeSteps) {
    ChordFromStaffWindow* f = open();
    // Two steps up from B pass C and end on D, and crossing C raises the octave digit from 1 to 2.
    drag(f, 4, -2 * step());  // B up a third: D
    EXPECT_EQ(listed(f).back(), "2D ");
    // The formula sorts the notes within one octave whatever their height on the staff: 2 from C
    // to D, 2 to E, 3 to G.
    EXPECT_EQ(FromQt(mainWindow->Text4->text()), "0223");  // C D E G
    // A third of a step rounds to no step at all.
    drag(f, 1, step() / 3);                                // a little: C stays
    EXPECT_EQ(listed(f).front(), "1C ");
    drag(f, 1, 3 * step());  // C down a fourth: G of octave 0, now the lowest
    EXPECT_EQ(listed(f), (std::vector<std::string>{"0G ", "1E ", "1G ", "2D "}));
    // A drop outside the picture changes nothing.
    drag(f, 2, -40 * step());
    EXPECT_EQ(listed(f)[1], "1E ");
}

TEST_F(StaffChordTest, TheRightButtonGivesANoteItsAccidental) {
    ChordFromStaffWindow* f = open();
    // The press chooses the note the accidental will go to; the menu it pops up is hidden before
    // the entry is triggered directly.
    QTest::mousePress(f->Label1[3], Qt::RightButton);  // G
    f->menu("file")->hide();
    f->element("Alterazioni", 3)->trigger();  // "#"
    EXPECT_EQ(listed(f)[2], "1G#");
    // In the song text the sharp turns the letter into a capital: "ga" becomes "Ga".
    EXPECT_EQ(FromQt(QGuiApplication::clipboard()->text()), "c 101ea101Ga101ba101");
    EXPECT_EQ(f->Picture1->picture().notes[2].glyphs.front().glyph, StaffGlyph::Sharp);
    // No new press is needed, as the note stays chosen. The double flat counts from the written G,
    // not from G#: two semitones down give F, while from G# they would give F#. The natural then
    // brings the G back.
    f->element("Alterazioni", 0)->trigger();  // the same note, "bb"
    EXPECT_EQ(listed(f)[2], "1F ");
    EXPECT_EQ(f->element("Alterazioni", 2)->text(), "bequadro") << "not a blank line";
    f->element("Alterazioni", 2)->trigger();
    EXPECT_EQ(listed(f)[2], "1G ");
    QTest::mousePress(f->Label1[4], Qt::RightButton);  // B
    f->menu("file")->hide();
    f->element("Alterazioni", 1)->trigger();  // "b": C E G Bb, a dominant seventh
    EXPECT_EQ(FromQt(mainWindow->Text4->text()), "0433");
    EXPECT_EQ(FromQt(mainWindow->Text2->text()), "7") << "the name follows the formula";
    EXPECT_EQ(FromQt(mainWindow->Text3->text()), "C  E  G  A#") << "and so do the notes";
    // Pitch classes count from C as 0, so B flat is 10; it is listed as A# above.
    EXPECT_EQ(workbench->state().object.notes[3], 10);
}

TEST_F(StaffChordTest, NuovoAccordoAsksForACountOfAtMostNine) {
    ChordFromStaffWindow* f = open();
    // Moves a note first, so that the new chord has to start again from the default notes.
    drag(f, 4, -2 * step());
    // One trigger uses both answers: 12 is over the limit and the question is asked again, then 9
    // is taken.
    prompts.type("12");
    prompts.type("9");
    f->item("NuovoAccordo")->trigger();
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[0].text, "Massimo 9!");
    EXPECT_EQ(prompts.asked()[0].title, "Quante Note?");
    EXPECT_EQ(prompts.asked()[0].defaultValue, "4");
    EXPECT_EQ(f->noteCount(), 9);
    std::vector<std::string> nine = listed(f);
    ASSERT_EQ(nine.size(), 9u);
    EXPECT_EQ(nine[0], "1C ");
    EXPECT_EQ(nine[1], "1C ");  // the ninth slot repeats the C
    // Nine notes hold seven different pitch classes, the scale of C, so the formula has seven
    // digits: 0, then the steps 2 2 1 2 2 2.
    EXPECT_EQ(FromQt(mainWindow->Text4->text()), "0221222");
    // An empty, non-numeric or zero answer leaves the chord as it was.
    for (const char* kept : {"", "abc", "0"}) {
        prompts.type(kept);
        f->item("NuovoAccordo")->trigger();
        EXPECT_EQ(f->noteCount(), 9) << kept;
    }
    prompts.type("2");
    f->item("NuovoAccordo")->trigger();
    // Two notes are the first two of the default chord.
    EXPECT_EQ(listed(f), (std::vector<std::string>{"1C ", "1E "}));
}

TEST_F(StaffChordTest, CalcolaTabHandsTheChordToTheFinderAsASong) {
    ChordFromStaffWindow* f = open();
    QSignalSpy clipboard(finder()->item("ClipboardMus"), &QAction::triggered);
    QSignalSpy convert(finder()->item("AttivaInterfacciaMus"), &QAction::triggered);
    // The spies count the triggers; this list also records the sequence of the command codes, and
    // the comparison allows no extra ones.
    std::vector<int> order;
    QObject::connect(finder()->Label3, &CommandLabel::command,
                     [&](int code) { order.push_back(code); });
    f->item("CalcolaTab")->trigger();
    EXPECT_EQ(clipboard.count(), 1);
    EXPECT_EQ(convert.count(), 1);
    EXPECT_EQ(order, (std::vector<int>{0, 12, 0, 5}));
}

}  // namespace
}  // namespace velmo::testing
