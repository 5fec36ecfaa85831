/*
 * Turns short songs in the five-character token notation into playing ways and checks the TabScore
 * built from them. ScoreOf loads the text, maps it with run.literal and hands the first written
 * way to BuildTabScore, so pitch, string, fret and rhythm are checked at the end of the whole
 * chain. Song, way and guitar must come from the same run, since the score is built from all
 * three.
 */
#include "finder/songs/way_score.h"

#include <gtest/gtest.h>

#include "mapping_run.h"

namespace velmo::testing {
namespace {

// The first way the search writes for a song, as a score.
TabScore ScoreOf(const std::string& text, MappingRun& run) {
    // The limit has to be in place before literal maps the song: BuildTabScore needs a written
    // way, and firstWrittenWay is dereferenced without a fallback.
    run.settings.MaxDifficulty = 100;
    Song song = run.load(text);
    MappingOutcome outcome = run.literal(song);
    return BuildTabScore(song, *outcome.firstWrittenWay, run.guitar);
}

TEST(WayScore, NotesRestsAndMeasures) {
    MappingRun run;
    // Before the first note and after the last, rests and bar lines are not examined.
    TabScore score =
        ScoreOf("p 002\\ 000e 204f.204p 004\\ 000c 302ea302ga302\\ 000e 200p 002", run);
    EXPECT_EQ(score.divisions, kScoreDivisions);
    EXPECT_EQ(score.tuning, (std::vector<int>{64, 59, 55, 50, 45, 40}));
    ASSERT_EQ(score.measures.size(), 3u);

    // With 96 divisions to a quarter, e 204 is an eighth of 48, f.204 adds half of that for its
    // dot and gives 72, and the rest p 004 takes 48.
    const std::vector<ScoreNote>& first = score.measures[0].notes;
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].midiPitch, 64);
    EXPECT_EQ((std::pair{first[0].string, first[0].fret}), (std::pair{1, 0}));
    EXPECT_EQ(first[0].duration, 48);
    EXPECT_EQ(first[0].type, "eighth");
    EXPECT_TRUE(first[1].dotted);
    EXPECT_EQ(first[1].duration, 72);
    EXPECT_TRUE(first[2].rest);
    EXPECT_EQ(first[2].duration, 48);

    const std::vector<ScoreNote>& chord = score.measures[1].notes;
    ASSERT_EQ(chord.size(), 3u);
    EXPECT_FALSE(chord[0].chord);
    EXPECT_TRUE(chord[1].chord && chord[2].chord);
    EXPECT_EQ(chord[0].type, "quarter");
    EXPECT_EQ(chord[2].duration, 96);
    // The chord's notes keep the order of the song text: c, then the joined e four semitones above
    // it, then g.
    EXPECT_EQ(chord[0].midiPitch + 4, chord[1].midiPitch);

    // A token of no length is a grace note.
    const ScoreNote& last = score.measures[2].notes.at(0);
    EXPECT_TRUE(last.grace);
    EXPECT_EQ(last.duration, 0);
    EXPECT_EQ(score.measures[2].notes.size(), 1u);
}

TEST(WayScore, EveryDurationCodeGetsItsNoteValue) {
    struct Case {
        const char* code;
        const char* type;  // empty: no note value fits
        int duration;      // in divisions of 96 a quarter
        bool triplet;
    };
    // The durations are 192 divided by the code with the fraction dropped: 04 gives 48, 03 gives
    // 64 and 05 gives 38, not 38.4.
    const std::vector<Case> cases{
        {"01", "half", 192, false},  {"02", "quarter", 96, false}, {"04", "eighth", 48, false},
        {"08", "16th", 24, false},   {"16", "32nd", 12, false},    {"32", "64th", 6, false},
        {"03", "quarter", 64, true}, {"12", "16th", 16, true},     {"05", "", 38, false},
        {"07", "", 27, false},
    };
    // Each case adds one token such as e 204 and no bar line, so all notes fall in measure 0 and
    // notes[i] answers to cases[i].
    std::string song;
    for (const Case& c : cases)
        song += std::string("e 2") + c.code;
    MappingRun run;
    TabScore score = ScoreOf(song, run);
    const std::vector<ScoreNote>& notes = score.measures.at(0).notes;
    ASSERT_EQ(notes.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(notes[i].type, cases[i].type) << cases[i].code;
        EXPECT_EQ(notes[i].duration, cases[i].duration) << cases[i].code;
        EXPECT_EQ(notes[i].triplet, cases[i].triplet) << cases[i].code;
    }
}

TEST(WayScore, TripletsAreBracketedInThrees) {
    MappingRun run;
    TabScore score = ScoreOf("e 206f 206g 206a 206b 206e 204", run);
    const std::vector<ScoreNote>& notes = score.measures.at(0).notes;
    ASSERT_EQ(notes.size(), 6u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(notes[i].triplet);
        EXPECT_EQ(notes[i].type, "eighth");
        EXPECT_EQ(notes[i].duration, 32);
    }
    // The five triplets form the brackets 0 to 2 and 3 to 4; the second is one note short because
    // note 5 is a plain eighth.
    EXPECT_TRUE(notes[0].tupletStart && notes[2].tupletStop && notes[3].tupletStart);
    EXPECT_FALSE(notes[1].tupletStart || notes[1].tupletStop);
    EXPECT_TRUE(notes[4].tupletStop) << "an unfinished bracket closes at the next plain note";
    EXPECT_FALSE(notes[5].triplet);
}

TEST(WayScore, OnlyTheExaminedNotes) {
    MappingRun run;
    run.settings.MaxDifficulty = 100;
    Song song = run.load("e 204\\ 000f 204g 204\\ 000a 204");
    // FirstNote counts from zero and passes over bar lines: of e, f, g, a, the window of two from
    // 1 holds f and g. Both lie in the second bar, so the score has a single measure and starts at
    // pitch 65.
    run.settings.FirstNote = 1;
    run.settings.NotesExamined = 2;
    MappingOutcome outcome = run.literal(song);
    TabScore score = BuildTabScore(song, *outcome.firstWrittenWay, run.guitar);
    ASSERT_EQ(score.measures.size(), 1u);
    EXPECT_EQ(score.measures[0].notes.size(), 2u);
    EXPECT_EQ(score.measures[0].notes[0].midiPitch, 65);
}

}  // namespace
}  // namespace velmo::testing
