#include "finder/songs/melody_mapping.h"

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "mapping_run.h"
#include "temp_folder.h"

namespace velmo::testing {
namespace {

const std::string kRule(38, '\xB0');

std::string Block(const std::string& average, const std::vector<std::string>& lines) {
    std::string text = kRule + "\r\n" + average + "\r\n";
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

std::string Repeat(const std::string& token, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += token;
    return text;
}

// Stops the search at its n-th question.
struct StopAfter : RunControl {
    explicit StopAfter(int n) : left(n) {}
    bool keepGoing() override { return --left > 0; }
    int left;
};

TEST(MapMelody, TheFirstWayOfThreeNotesOnTheTopString) {
    MappingRun run;
    Song song = run.load("e 204f 204g 204");
    MappingOutcome outcome = run.literal(song);
    std::string first = Block("0", {"         ", "--0--1--3", "---------", "---------", "---------",
                                    "---------", "---------"}) +
                        "\r\n";
    EXPECT_EQ(run.record.text1.substr(0, first.size()), first);
    EXPECT_EQ(outcome.BestAverage, 0);
    // Once the best average is 0, only ways without cost get through, and
    // only those are counted.
    for (double average : run.record.averages)
        EXPECT_EQ(average, 0);
    EXPECT_EQ(outcome.solutionCaption, std::to_string(outcome.SolutionCount) + "-00.00000");
    EXPECT_EQ(run.record.labels.back(), outcome.solutionCaption);
    EXPECT_EQ(run.record.labels.front(), "1/3") << "the deepest note reached";
    EXPECT_EQ(outcome.firstWrittenWay->notes,
              (std::vector<PlacedNote>{{0, 0, 0, false}, {1, 0, 0, false}, {3, 0, 0, false}}));
}

TEST(MapMelody, OnlyWaysWithinTheMaximumDifficultyAreWritten) {
    MappingRun run;
    run.settings.MaxDifficulty = 0;
    Song song = run.load("e 204b 204e 304");  // the third note needs a shift from open e
    MappingOutcome outcome = run.literal(song);
    ASSERT_GT(outcome.SolutionCount, 0);
    std::size_t written = 0;
    for (std::size_t at = 0; (at = run.record.text1.find(kRule, at)) != std::string::npos; ++at)
        ++written;
    std::size_t withinLimit =
        std::count(run.record.averages.begin(), run.record.averages.end(), 0.0);
    EXPECT_EQ(written, withinLimit);
    EXPECT_LT(written, run.record.averages.size());
}

TEST(MapMelody, NotesOutOfReach) {
    struct Case {
        std::string song;
        int capo;
        std::string message;
    };
    const Case cases[] = {
        {"e 204d 004", 0, "Devi trasporre di 2 semitoni"},        // 2 below the open low E
        {"e 204f 004", 3, "Devi trasporre di 2 semitoni"},        // below the capo
        {"g 404e 204a 404", 0, "Devi trasporre di -5 semitoni"},  // 24 frets above the top E
    };
    for (const Case& c : cases) {
        TempFolder folder;
        MappingRun run;
        run.settings.CapoFret = c.capo;
        run.resultFile = folder / "PosMus.txt";
        MappingOutcome outcome = run.literal(run.load(c.song));
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(run.record.messages, (std::vector<std::string>{c.message}));
        EXPECT_TRUE(run.record.text1.empty());
        EXPECT_EQ(run.record.labels, (std::vector<std::string>{"0-100.00000"}));
        EXPECT_EQ(ReadBytes(folder / "PosMus.txt"), "Analisi di:\r\n\r\n\r\n\r\n");
    }
}

TEST(MapMelody, ExaminedNotes) {
    MappingRun run;
    Song song = run.load("c 204d 204e 204f 204e 204e 404e 204c 304d 304");
    run.settings.FirstNote = 4;
    run.settings.NotesExamined = 3;
    run.settings.MaxDifficulty = 100;
    MappingOutcome outcome = run.literal(song);
    ASSERT_GT(outcome.SolutionCount, 0);
    for (const std::vector<PlacedNote>& way : run.record.ways)
        EXPECT_EQ(way.size(), 3u);
    // The search ends when it steps back past note 4.
    for (int note : run.record.progressNotes)
        EXPECT_GE(note, 4);
    // The first way plays 4..6 on string 0: up 24 frets and down 20 again,
    // and its average divides by the notes counted from note 0.
    EXPECT_DOUBLE_EQ(run.record.averages.front(), 44.0 / 7);

    // Examined notes past the song's end are not there.
    run.settings.FirstNote = 7;
    run.settings.NotesExamined = 16;
    run.record = {};
    run.literal(song);
    EXPECT_EQ(run.record.ways.front().size(), 2u);
    run.settings.FirstNote = 9;
    run.record = {};
    EXPECT_EQ(run.literal(song).solutionCaption, "0-100.00000");
    run.settings.FirstNote = -2;
    run.settings.NotesExamined = 4;
    run.record = {};
    run.literal(song);
    EXPECT_EQ(run.record.ways.front().size(), 2u) << "a negative first note examines from 0";
}

TEST(MapMelody, TappingKeepsTheStringInsideAGroup) {
    MappingRun run;
    run.settings.ComeTapping = true;
    run.settings.MaxDifficulty = 100;
    Song song = run.load("e 204g 204a 204c 304e 304d 304b 204a 204g 204");
    MappingOutcome outcome = run.literal(song);
    ASSERT_GT(outcome.SolutionCount, 0);
    for (const std::vector<PlacedNote>& way : run.record.ways) {
        for (int k : {1, 2, 4, 5, 7, 8})
            EXPECT_EQ(way[std::size_t(k)].string, way[std::size_t(k) - 1].string);
    }
}

TEST(MapMelody, NotesSoundingTogetherShareAColumn) {
    MappingRun run;
    Song song = run.load("c 302ea302ga302");
    run.literal(song);
    ASSERT_FALSE(run.record.ways.empty());
    for (const std::vector<PlacedNote>& way : run.record.ways) {
        EXPECT_NE(way[0].string, way[1].string);
        EXPECT_NE(way[0].string, way[2].string);
        EXPECT_NE(way[1].string, way[2].string);
    }
    // The first way: c cannot stay on string 0 (fret 8) or 1 (fret 13) with e
    // and g within four frets, so it goes to fret 17 of string 2; g, placed
    // last, moves the window down to 15.
    std::string first = Block("0", {" 15", "-15", "-17", "-17", "---", "---", "---"});
    EXPECT_EQ(run.record.text1.substr(0, first.size()), first);
}

TEST(MapMelody, BarLinesAndWindowNumbers) {
    MappingRun run;
    run.settings.MaxDifficulty = 100;
    Song song = run.load("e 204f 204g 204\\ 000b 204\\ 000\\ 000e 404");
    run.literal(song);
    // b shifts the hand 4 frets up (window 3..7), the high e 17 more (20..24):
    // 21 over 5 notes. The bar after note 3 and the empty bar after it draw
    // the number 4 and a blank above their bar lines.
    std::string first = Block(
        "4.2", {"           3  3  4    20", "--0--1--3-|---7-|--|--24", "----------|-----|--|----",
                "----------|-----|--|----", "----------|-----|--|----", "----------|-----|--|----",
                "----------|-----|--|----"});
    EXPECT_EQ(run.record.text1.substr(0, first.size()), first);
}

TEST(MapMelody, LongWaysWrapAndLongResultsComeInBlocks) {
    MappingRun run;
    run.settings.MaxDifficulty = 100;
    Song song = run.load(Repeat("e 204", 30));
    StopAfter stop(400);
    run.literal(song, &stop);
    // 26 columns make a header of 78 characters: the rest goes below.
    std::size_t secondHeader = (kRule + "\r\n0\r\n").size() + 7 * (78 + 2);
    const std::string& text = run.record.text1;
    EXPECT_EQ(text.substr(kRule.size() + 5, 80), std::string(78, ' ') + "\r\n");
    EXPECT_EQ(text.substr(secondHeader, 14), std::string(12, ' ') + "\r\n");
    ASSERT_GT(text.size(), 40000u);
    EXPECT_GE(run.record.appends, 2) << "moved to Text1 in blocks of more than 20000 characters";
    EXPECT_EQ(text.find(kRule, 1), text.size() / run.record.ways.size())
        << "blocks hold whole ways";
}

// Six strings reach the open top string and every way costs nothing: 6^12
// ways to write, far more than any text holds.
TEST(MapMelody, TheWrittenTextIsBounded) {
    TempFolder folder;
    MappingRun run;
    run.resultFile = folder / "PosMus.txt";
    run.settings.MaxDifficulty = 100;
    run.settings.HorizontalFactor = 0;
    run.settings.VerticalFactor = 0;
    Song song = run.load(Repeat("e 204", 12));
    StopAfter stop(400'000);
    MappingOutcome outcome = run.literal(song, &stop);
    const std::string& text = run.record.text1;
    EXPECT_LE(text.size(), kMaxResultTextLength + 100);
    EXPECT_GT(text.size(), kMaxResultTextLength - 1000);
    long written = 0;
    for (std::size_t at = 0; (at = text.find(kRule, at)) != std::string::npos; at += kRule.size())
        ++written;
    ASSERT_LT(written, outcome.SolutionCount);
    EXPECT_TRUE(text.ends_with(TextFullLine(outcome.SolutionCount - written)))
        << text.substr(text.size() - 200);
    EXPECT_EQ(ReadBytes(folder / "PosMus.txt"), "Analisi di:\r\n\r\n\r\n\r\n" + text);
}

TEST(MapMelody, TheResultFile) {
    TempFolder folder;
    MappingRun run;
    run.resultFile = folder / "PosMus.txt";
    run.literal(run.load("e 204f 204g 204"));
    EXPECT_EQ(ReadBytes(folder / "PosMus.txt"), "Analisi di:\r\n\r\n\r\n\r\n" + run.record.text1);

    run.settings.SalvaSuFileMus = false;
    WriteBytes(folder / "PosMus.txt", "old");
    run.literal(run.load("e 204"));
    EXPECT_EQ(ReadBytes(folder / "PosMus.txt"), "old");

    // A file that cannot be written: the run goes on without it.
    run.settings.SalvaSuFileMus = true;
    run.resultFile = folder / "missing" / "PosMus.txt";
    run.record = {};
    EXPECT_GT(run.literal(run.load("e 204")).SolutionCount, 0);
    EXPECT_FALSE(run.record.text1.empty());
}

TEST(MapMelody, StopShowsWhatWasFound) {
    MappingRun run;
    run.settings.MaxDifficulty = 100;
    Song song = run.load(Repeat("e 204g 304", 10));
    StopAfter stop(200);
    MappingOutcome outcome = run.literal(song, &stop);
    EXPECT_TRUE(outcome.stopped);
    EXPECT_GT(outcome.SolutionCount, 0);
    EXPECT_EQ(outcome.solutionCaption, SolutionCaption(outcome.SolutionCount, outcome.BestAverage));
    EXPECT_EQ(int(run.record.ways.size()), outcome.SolutionCount);
    EXPECT_FALSE(run.record.text1.empty());
}

TEST(MapMelody, ProgressAfterTheFirstWay) {
    struct Progress : UnboundedRun {
        void reportProgress(double fraction) override { fractions.push_back(fraction); }
        std::vector<double> fractions;
    } progress;
    MappingRun run;
    Song song = run.load("e 204g 304c 304e 404");
    run.literal(song, &progress);
    const std::vector<int>& notes = run.record.progressNotes;
    ASSERT_FALSE(notes.empty());
    ASSERT_EQ(progress.fractions.size(), notes.size());
    int lowest = 4;
    for (std::size_t n = 0; n < notes.size(); ++n) {
        EXPECT_LT(notes[n], lowest) << "shown only when stepping back below the lowest yet";
        EXPECT_DOUBLE_EQ(progress.fractions[n], 1 - notes[n] / 4.0);
        lowest = notes[n];
    }
}

TEST(SolutionCaption, TheLabelsFormat) {
    EXPECT_EQ(SolutionCaption(3, 0.25), "3-00.25000");
    EXPECT_EQ(SolutionCaption(0, 100), "0-100.00000");
    EXPECT_EQ(SolutionCaption(12, 1.0 / 3), "12-00.33333");
    EXPECT_EQ(SolutionCaption(2, 2.0 / 3), "2-00.66667") << "rounded, not cut";
    EXPECT_EQ(SolutionCaption(1, 12.5), "1-12.50000");
}

}  // namespace
}  // namespace velmo::testing
