#include "finder/songs/best_way.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <tuple>

#include "finder/songs/note_placement.h"
#include "mapping_run.h"

namespace velmo::testing {
namespace {

// The lowest total of every complete way, tried one by one.
struct BruteForce {
    const PlacementRules& rules;
    const Song& song;
    const MelodySettings& settings;
    ExaminedNotes notes;
    std::optional<MappingCost> best;

    void from(int k, const BeforeNote& before, MappingCost total) {
        if (k > notes.last) {
            if (!best || total < *best)
                best = total;
            return;
        }
        int value = song.SongNotes[std::size_t(k)];
        NoteToPlace note{k, MappedPitch(value, settings), IsJoined(value), k == notes.first};
        for (int s = 0; s <= rules.instrument().lastString; ++s) {
            if (auto placed = rules.place(note, before, s))
                from(k + 1, placed->after, total + placed->cost);
        }
    }
};

std::optional<MappingCost> BruteForceBest(const MappingRun& run, const Song& song) {
    PlacementRules rules(run.guitar, run.settings, run.StringFilter);
    BruteForce search{rules, song, run.settings, ExaminedRange(song, run.settings), {}};
    search.from(search.notes.first, rules.start(), 0);
    return search.best;
}

// The total of a way, placed note by note under the rules.
std::optional<MappingCost> TotalOf(const MappingRun& run, const Song& song,
                                   const std::vector<PlacedNote>& way) {
    PlacementRules rules(run.guitar, run.settings, run.StringFilter);
    ExaminedNotes notes = ExaminedRange(song, run.settings);
    BeforeNote before = rules.start();
    MappingCost total = 0;
    for (int k = notes.first; k <= notes.last; ++k) {
        int value = song.SongNotes[std::size_t(k)];
        const PlacedNote& placed = way[std::size_t(k - notes.first)];
        auto again =
            rules.place({k, MappedPitch(value, run.settings), IsJoined(value), k == notes.first},
                        before, placed.string);
        if (!again || again->fret != placed.fret || again->windowLow != placed.windowLow)
            return std::nullopt;
        total += again->cost;
        before = again->after;
    }
    return total;
}

// A random song within the standard tuning's reach; about one note in four
// sounds with the one before.
std::string RandomSong(std::mt19937& random, int notes, bool chords) {
    std::string text;
    for (int i = 0; i < notes; ++i) {
        int note = 4 + int(random() % 40);
        bool joined = chords && i > 0 && random() % 4 == 0;
        text += std::string(1, "cCdDefFgGaAb"[note % 12]) + (joined ? "a" : " ") +
                char('0' + note / 12) + "04";
    }
    return text;
}

// The settings the random songs are mapped with: each rule of the test in turn.
std::vector<MappingRun> Variants() {
    std::vector<MappingRun> runs(9);
    runs[1].settings.VerticalFactor = 2;
    runs[1].settings.OneStringFactor = 1;
    runs[2].settings.HorizontalFactor = 3;
    runs[2].settings.PositionFrets = 3;
    runs[3].settings.Aperte = true;
    runs[3].settings.CapoFret = 2;
    runs[4].settings.ComeArpeggio = true;
    runs[4].settings.GroupSize = 2;
    runs[5].settings.ComeTapping = true;
    runs[6].StringFilter = "101101";
    runs[7].settings.MelodyTransposition = 5;
    runs[7].settings.GroupFretSpan = 2;
    runs[8].settings.FirstNote = 2;
    runs[8].settings.Aperte = true;
    return runs;
}

TEST(MapMelodyBest, MatchesEveryWayTriedOneByOne) {
    std::mt19937 random(11);
    for (MappingRun run : Variants()) {
        for (int trial = 0; trial < 12; ++trial) {
            Song song = ParseSong(RandomSong(random, 3 + trial % 5, trial % 2 == 1));
            run.settings.NotesExamined = song.SongNoteCount();
            std::optional<MappingCost> expected = BruteForceBest(run, song);
            BestWayOutcome outcome = run.best(song);
            ASSERT_EQ(outcome.way.has_value(), expected.has_value()) << song.text;
            if (!expected)
                continue;
            EXPECT_EQ(outcome.total, *expected) << song.text;
            EXPECT_EQ(TotalOf(run, song, outcome.way->notes), *expected) << song.text;
        }
    }
}

TEST(MapMelodyBest, NeverWorseThanTheSearchThatPrunes) {
    std::mt19937 random(5);
    for (MappingRun run : Variants()) {
        for (int trial = 0; trial < 6; ++trial) {
            Song song = ParseSong(RandomSong(random, 8, trial % 2 == 1));
            run.settings.NotesExamined = song.SongNoteCount();
            run.settings.MaxDifficulty = 0;
            MappingOutcome literal = run.literal(song);
            BestWayOutcome best = run.best(song);
            ASSERT_EQ(best.way.has_value(), literal.SolutionCount > 0) << song.text;
            if (!best.way)
                continue;
            EXPECT_LE(best.way->average, literal.BestAverage + 1e-12) << song.text;
            // Every way the pruned search completes costs what the rules say.
            for (std::size_t w = 0; w < run.record.ways.size(); ++w) {
                ASSERT_EQ(TotalOf(run, song, run.record.ways[w]),
                          run.record.averages[w] * (song.SongNoteCount()))
                    << song.text;
            }
            run.record = {};
        }
    }
}

// The states a melody of single notes leaves after each note, each counted
// once: the hand window and the string, which the next note's test reads;
// after the last note, one state that ends every way.
std::vector<std::int64_t> StatesPerNote(const MappingRun& run, const Song& song) {
    PlacementRules rules(run.guitar, run.settings, run.StringFilter);
    ExaminedNotes notes = ExaminedRange(song, run.settings);
    using Key = std::tuple<int, int, int>;
    std::set<Key> layer{{30, 0, run.guitar.lastString + 1}};
    std::vector<std::int64_t> counts;
    for (int k = notes.first; k <= notes.last; ++k) {
        int value = song.SongNotes[std::size_t(k)];
        NoteToPlace note{k, MappedPitch(value, run.settings), IsJoined(value), k == notes.first};
        std::set<Key> next;
        for (auto [low, high, string] : layer) {
            BeforeNote before{{low, high}, string, 0, {}};
            for (int s = 0; s <= run.guitar.lastString; ++s) {
                if (auto placed = rules.place(note, before, s))
                    next.insert({placed->after.window.low, placed->after.window.high, s});
            }
        }
        layer = std::move(next);
        counts.push_back(k < notes.last ? std::int64_t(layer.size()) : !layer.empty());
    }
    return counts;
}

TEST(MapMelodyBest, KeepsOneEntryPerStateWhileItsTableGrows) {
    // A scale over an octave and a half with the hand covering eight frets:
    // the states of one note outgrow the table (64 slots, then 128) while
    // the earlier ones are in it.
    MappingRun run;
    run.settings.PositionFrets = 8;
    Song song = run.load("c 204d 204e 204f 204g 204a 204b 204c 304d 304e 304f 304g 304");
    std::vector<std::int64_t> states = StatesPerNote(run, song);
    ASSERT_GT(*std::max_element(states.begin(), states.end()), 64);
    BestWayOutcome best = run.best(song);
    ASSERT_TRUE(best.way);
    EXPECT_EQ(best.statesKept, std::accumulate(states.begin(), states.end(), std::int64_t(0)));
}

TEST(MapMelodyBest, FindsTheWayThePruningCuts) {
    // The cheapest way pays 2 for its second note and nothing after it; by
    // the time the search that prunes tries that start, its best average is
    // 0.25, and 2 over two notes is more than four times that.
    MappingRun run;
    Song song = run.load("C 104b 104g 104b 104g 104b 104g 104g 104g 104b 104a 104b 104");
    MappingOutcome literal = run.literal(song);
    BestWayOutcome best = run.best(song);
    ASSERT_TRUE(best.way);
    EXPECT_DOUBLE_EQ(literal.BestAverage, 0.25);
    EXPECT_DOUBLE_EQ(best.way->average, 2.0 / 12);
    EXPECT_EQ(best.total, BruteForceBest(run, song));
}

TEST(MapMelodyBest, WritesOneBlock) {
    MappingRun run;
    Song song = run.load("e 204f 204g 204");
    BestWayOutcome best = run.best(song);
    ASSERT_TRUE(best.way);
    std::string block = std::string(38, '\xB0') +
                        "\r\n0\r\n         \r\n--0--1--3\r\n---------\r\n---------\r\n"
                        "---------\r\n---------\r\n---------\r\n\r\n";
    EXPECT_EQ(run.record.text1, block);
    EXPECT_EQ(best.solutionCaption, "1-00.00000");
    EXPECT_EQ(run.record.labels.back(), best.solutionCaption);
}

TEST(MapMelodyBest, TheTranspositionRaisesTheMelody) {
    // E F G two semitones up: F# G A, two frets higher on the top string.
    MappingRun run;
    run.settings.MelodyTransposition = 2;
    BestWayOutcome best = run.best(run.load("e 204f 204g 204"));
    ASSERT_TRUE(best.way);
    std::vector<std::pair<int, int>> frets;
    for (const PlacedNote& note : best.way->notes)
        frets.push_back({note.string, note.fret});
    EXPECT_EQ(frets, (std::vector<std::pair<int, int>>{{0, 2}, {0, 3}, {0, 5}}));
}

TEST(MapMelodyBest, NoWayOutOfReachAndStop) {
    MappingRun run;
    BestWayOutcome outcome = run.best(run.load("e 204d 004"));
    EXPECT_EQ(outcome.message, "Devi trasporre di 2 semitoni");
    EXPECT_FALSE(outcome.way);
    EXPECT_EQ(outcome.solutionCaption, "0-100.00000");

    // Two notes sounding together on a one-string instrument: no way at all.
    run.guitar.lastString = 0;
    outcome = run.best(run.load("e 204ga204"));
    EXPECT_FALSE(outcome.way);
    EXPECT_FALSE(outcome.message);
    EXPECT_EQ(outcome.solutionCaption, "0-100.00000");

    struct StopNow : RunControl {
        bool keepGoing() override { return false; }
    } stop;
    run.guitar = Instrument{};
    outcome = run.best(run.load("e 204f 204g 204"), &stop);
    EXPECT_TRUE(outcome.stopped);
    EXPECT_FALSE(outcome.way);
}

}  // namespace
}  // namespace velmo::testing
