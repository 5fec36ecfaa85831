// Practising the song: the song options dialog's practice fields, remembered
// in the settings file, and the finder playing by them with the bar and
// the column being played shown.
#include <gtest/gtest.h>

#include <QTest>

#include "finder_fixture.h"
#include "windows/songs/song_options_dialog.h"

namespace velmo::testing {
namespace {

// Two bars of 2/4: c d | e f.
constexpr const char* kTwoBars = "c 302d 302\\ 000e 302f 302\\ 000";

class FinderPracticeTest : public FinderTest {
protected:
    PracticeSettings& practice() { return workbench->state().practice; }
    MidiOutput& output() { return workbench->midiOutput(); }
    void withOptions(const std::function<void(SongOptionsDialog&)>& step) {
        modal.then([step](QWidget& window) { step(dynamic_cast<SongOptionsDialog&>(window)); });
        finder()->item("AttivaInterfacciaMus")->trigger();
    }
    // The notes and clicks struck since `from`, as (ms, status, note).
    std::vector<std::array<std::int64_t, 3>> struck(std::int64_t from) const {
        std::vector<std::array<std::int64_t, 3>> notes;
        for (const RecordedMessage& m : midi->messages()) {
            if ((m.status & 0xF0) == 0x90 && m.data2 > 0)
                notes.push_back({m.timeMs - from, m.status, m.data1});
        }
        return notes;
    }
};

TEST_F(FinderPracticeTest, TheFieldsTakeEffectAtOnceAndAreRemembered) {
    withOptions([this](SongOptionsDialog& dialog) {
        std::vector<QString> shown;
        for (QLineEdit* field : dialog.PracticeText)
            shown.push_back(field->text());
        EXPECT_EQ(shown, (std::vector<QString>{"100", "0", "", "1", "0"}));
        dialog.PracticeText[0]->setText("80");
        EXPECT_EQ(output().songSpeedPercent, 80) << "the speed changes while a song plays";
        dialog.PracticeText[0]->setText("8");  // on the way to 85: out of range, not applied
        EXPECT_EQ(output().songSpeedPercent, 80);
        dialog.PracticeText[0]->setText("85");
        dialog.PracticeText[2]->setText("2-3");
        dialog.Check3->setChecked(true);
        dialog.Command5->click();  // Cancel keeps them: they took effect as typed
    });
    EXPECT_EQ(settings->read("Settings", "PracticeSpeed"), "85");
    EXPECT_EQ(settings->read("Settings", "PracticeLoop"), "2-3");
    EXPECT_EQ(settings->read("Settings", "PracticeMetronome"), "1");

    workbench.reset();
    startIn(folder.path());
    finder();
    EXPECT_EQ(practice().PracticeSpeed, 85);
    EXPECT_EQ(std::pair(practice().loopFirstBar, practice().loopLastBar), std::pair(2, 3));
    EXPECT_TRUE(practice().PracticeMetronome);
    withOptions([](SongOptionsDialog& dialog) {
        EXPECT_EQ(dialog.PracticeText[2]->text(), "2-3");
        EXPECT_TRUE(dialog.Check3->isChecked());
        dialog.Command5->click();
    });
}

TEST_F(FinderPracticeTest, PlaysACountInThenTheLoopedBar) {
    finder();  // loading it reads the practice settings
    workbench->state().melodyLine = kTwoBars;
    practice().PracticeCountIn = 1;
    practice().loopFirstBar = practice().loopLastBar = 2;
    practice().PracticeTimes = 2;
    midi->clear();
    std::int64_t start = clock.nowMs();
    finder()->item("SuonaMus")->trigger();
    // Two clicks of the 2/4 count-in, then e f twice (an octave down at window load).
    EXPECT_EQ(struck(start), (std::vector<std::array<std::int64_t, 3>>{{0, 0x99, kAccentClickNote},
                                                                       {500, 0x99, kBeatClickNote},
                                                                       {1000, 0x90, 64},
                                                                       {1500, 0x90, 65},
                                                                       {2000, 0x90, 64},
                                                                       {2500, 0x90, 65}}));
    EXPECT_EQ(FromQt(finder()->Label1->text()), "Battuta 2/2 - giro 2");

    // A loop until Stop ends with Esc.
    practice().PracticeTimes = 0;
    start = clock.nowMs();
    clock.callAfter(5000, [this] { QTest::keyClick(mainWindow, Qt::Key_Escape); });
    finder()->item("SuonaMus")->trigger();
    EXPECT_LT(clock.nowMs() - start, 5000 + 100 + 400);

    midi->clear();
    practice().loopFirstBar = practice().loopLastBar = 3;
    finder()->item("SuonaMus")->trigger();
    EXPECT_EQ(prompts.messages().back(), "Il brano ha 2 battute: la battuta 3 non esiste.");
    EXPECT_TRUE(midi->messages().empty()) << "nothing played";
}

TEST_F(FinderPracticeTest, TheColumnPlayedIsMarkedInTheTablature) {
    ChordFinderWindow* f = finder();
    workbench->state().melodyLine = "e 204f 204g 204";
    f->item("ElaboraOggettoAttuale")->trigger();
    f->item("Mus2Tab")->trigger();
    practice().PracticeFollow = true;
    std::vector<std::string> marked;
    // The second note (f, fret 1 on the top string) sounds from 250 ms to 500 ms.
    clock.callAfter(300, [&] {
        for (const QTextEdit::ExtraSelection& selection : f->Text1->extraSelections())
            marked.push_back(FromQt(selection.cursor.selectedText()));
    });
    f->item("SuonaMus")->trigger();
    EXPECT_EQ(marked, (std::vector<std::string>{"   ", "--1", "---", "---", "---", "---", "---"}));
    EXPECT_TRUE(f->Text1->extraSelections().isEmpty()) << "the mark goes when the song ends";
}

}  // namespace
}  // namespace velmo::testing
