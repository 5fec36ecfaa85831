// Every long job of the finder lets events run as it works: a click made
// while it runs is answered within the time budget, the progress shows, and
// Stop or Esc ends the job there, keeping what it found.
#include <gtest/gtest.h>

#include <QTest>

#include "finder_fixture.h"
#include "windows/finder/progression_dialog.h"

namespace velmo::testing {
namespace {

class LongWorkTest;

struct LongJob {
    const char* name;
    // What the job needs before it runs (earlier searches run here, untimed).
    std::function<void(LongWorkTest&, ChordFinderWindow&)> prepare;
    std::function<void(LongWorkTest&, ChordFinderWindow&)> start;
    // How many clock readings into the job the click comes.
    int clickAfter;
    bool stoppedByEscape;
};

void PrintTo(const LongJob& job, std::ostream* out) {
    *out << job.name;
}

class LongWorkTest : public FinderTest, public ::testing::WithParamInterface<LongJob> {
public:
    using FinderTest::analyse;
    using FinderTest::searchWithOptions;
    ScriptedModalRunner& dialogs() { return modal; }
    SharedState& shared() { return workbench->state(); }
};

// Twenty-one notes: more than the literal search finishes within its cap.
std::string LongMelody() {
    std::string line;
    for (int i = 0; i < 7; ++i)
        line += "e 204f 204g 204";
    return line;
}

const LongJob kJobs[] = {
    {"LiteralTablatureSearch",
     [](LongWorkTest& test, ChordFinderWindow& f) {
         test.shared().melodyLine = LongMelody();
         f.item("ElaboraOggettoAttuale")->trigger();
     },
     [](LongWorkTest&, ChordFinderWindow& f) { f.item("Mus2Tab")->trigger(); }, 100, false},
    {"Progressions",
     [](LongWorkTest& test, ChordFinderWindow&) {
         test.analyse("Maggiore", "043");
         test.searchWithOptions();
     },
     [](LongWorkTest& test, ChordFinderWindow& f) {
         test.dialogs().then([](QWidget& window) {
             auto& dialog = dynamic_cast<ProgressionDialog&>(window);
             dialog.Combo1->setCurrentIndex(0);
             dialog.Text1->setText("E2,0,-2,-3,0,2,4,5");
             dialog.Text2->setText("C,C,C,C,C,C,C,C");
             dialog.Command2->click();
         });
         f.item("Progressioni")->trigger();
     },
     30, true},
};

TEST_P(LongWorkTest, AClickWhileItRunsIsAnsweredAndStopEndsItKeepingWhatItFound) {
    const LongJob& job = GetParam();
    ChordFinderWindow* f = finder();
    job.prepare(*this, *f);
    clock.tickOnEveryReading(1);
    std::int64_t started = clock.nowMs();
    job.start(*this, *f);
    std::int64_t whole = clock.nowMs() - started;

    started = clock.nowMs();
    std::int64_t due = started + job.clickAfter, answered = -1;
    bool busy = false;
    clock.callAfter(job.clickAfter, [&] {
        answered = clock.nowMs();
        busy = f->searching() && !f->Command2->isHidden();
        if (job.stoppedByEscape)
            QTest::keyClick(f->Text1, Qt::Key_Escape);
        else
            QTest::mouseClick(f->Command2, Qt::LeftButton);
    });
    job.start(*this, *f);
    std::int64_t ended = clock.nowMs();
    clock.tickOnEveryReading(0);
    ASSERT_GE(answered, due) << "no event ran during the job";
    EXPECT_LT(answered - due, 150) << "clock readings before the click was answered";
    EXPECT_TRUE(busy) << "the job was over before the click";
    EXPECT_LT(ended - started, whole) << "the job ran to its end";
    EXPECT_LT(ended - answered, 150) << "readings between the stop and the job's end";
    EXPECT_FALSE(f->searching());
    EXPECT_TRUE(f->Command2->isHidden());
    EXPECT_TRUE(f->Command1->isEnabled());
    EXPECT_FALSE(text1().empty()) << "what the job wrote before the stop stays";
}

INSTANTIATE_TEST_SUITE_P(FinderJobs, LongWorkTest, ::testing::ValuesIn(kJobs),
                         [](const ::testing::TestParamInfo<LongJob>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace velmo::testing
