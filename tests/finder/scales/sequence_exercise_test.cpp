/*
 * Checks the exercises built from the notes of a scale: groups that start one note later each
 * time, first rising, then falling. Build() makes one from seven notes on string 0, where the fret
 * equals the note's number, so SongOf() and Group() can spell out the expected song and tablature
 * as plain fret lists. The last tests cover the settings typed into an input box and an exercise
 * made from a real scale search.
 */
#include "finder/scales/sequence_exercise.h"

#include <gtest/gtest.h>

#include "scale_run.h"

namespace velmo::testing {
namespace {

// Scale notes 1..7: frets 1..7 of string 0.
const std::vector<PositionNote> kSevenNotes{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}};

std::string SongOf(const std::vector<int>& frets) {
    Instrument guitar;
    std::string song;
    for (int fret : frets)
        song += ScaleNoteToken(guitar, {fret, 0});
    return song;
}

// A group's tablature on string 0, and on every other string.
std::string Group(const std::vector<int>& frets) {
    // Two dashes stand before each fret and two close the group: 1 2 3 becomes --1--2--3--.
    std::string line;
    for (int fret : frets)
        line += "--" + std::to_string(fret);
    return line + "--";
}

Exercise Build(int step, int group, VectorLogSink& log,
               const std::vector<PositionNote>& notes = kSevenNotes) {
    Instrument guitar;
    return BuildExercise(notes, guitar, {step, group}, "C ", "0221222", log);
}

TEST(SequenceExercise, GroupsOfThreeUpThenDown) {
    VectorLogSink log;
    Exercise exercise = Build(1, 3, log);
    ASSERT_TRUE(exercise.built);
    EXPECT_EQ(exercise.song, SongOf({1, 2, 3, 2, 3, 4, 3, 4, 5, 4, 5, 6, 5, 6, 7, 6,
                                     7, 7, 6, 5, 6, 5, 4, 5, 4, 3, 4, 3, 2, 3, 2, 1}))
        << "the tokens of the incomplete group 6 7 stay";
    // The tablature holds complete groups only, six to a block, so the first falling group 7 6 5
    // still lands in the first block. The song also keeps the leftover 6 7, giving 15 + 2 + 15 =
    // 32 tokens.
    const std::string up = Group({1, 2, 3}) + Group({2, 3, 4}) + Group({3, 4, 5}) +
                           Group({4, 5, 6}) + Group({5, 6, 7}) + Group({7, 6, 5});
    const std::string down =
        Group({6, 5, 4}) + Group({5, 4, 3}) + Group({4, 3, 2}) + Group({3, 2, 1});
    std::string others(up.size(), '-');
    std::vector<std::string> expected{"",
                                      "C :0221222",
                                      "Intervallo = 1 , Per 3 note",
                                      "",
                                      up,
                                      others,
                                      others,
                                      others,
                                      others,
                                      others,
                                      ""};
    expected.push_back(down);
    for (int s = 1; s <= 5; ++s)
        expected.push_back(std::string(down.size(), '-'));
    expected.push_back(exercise.song);
    EXPECT_EQ(log.lines, expected);
    EXPECT_EQ(exercise.text.substr(0, 31), "Intervallo = 1 , Per 3 note\r\n\r\n");
    EXPECT_NE(exercise.text.find("\r\n\r\n" + down + "\r\n"), std::string::npos);
}

TEST(SequenceExercise, GroupsOfOneAndWiderSteps) {
    VectorLogSink log;
    EXPECT_EQ(Build(1, 1, log).song, SongOf({1, 2, 3, 4, 5, 6, 7, 7, 6, 5, 4, 3, 2, 1}));
    // The step is the distance between the notes of a group, while the groups still start one note
    // apart. The sixth would need note 8, so it leaves a lone 6, and the falling groups begin with
    // 7 5.
    EXPECT_EQ(Build(2, 2, log).song,
              SongOf({1, 3, 2, 4, 3, 5, 4, 6, 5, 7, 6, 7, 5, 6, 4, 5, 3, 4, 2, 3, 1}));
    // Step 0 is allowed: it repeats one note for the whole group and still moves on.
    EXPECT_EQ(Build(0, 2, log).song, SongOf({1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7,
                                             7, 7, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1}));
}

TEST(SequenceExercise, NothingWithoutNotesOrWithGroupsThatNeverEnd) {
    // A group needs at least one note and the step must not be negative. Otherwise nothing is
    // built, and the log stays untouched, without even the heading.
    for (auto [step, group] : {std::pair{1, 0}, {1, -2}, {-1, 3}}) {
        VectorLogSink log;
        EXPECT_FALSE(Build(step, group, log).built) << step << " " << group;
        EXPECT_TRUE(log.lines.empty());
    }
    VectorLogSink log;
    EXPECT_FALSE(Build(1, 3, log, {}).built);
    EXPECT_TRUE(log.lines.empty());
}

TEST(SequenceExercise, SettingsByInputBox) {
    ExerciseSettings settings;
    EXPECT_EQ(ExercisePrompt(ExerciseItem::IntervalloTraLeNote, settings),
              (InputPrompt{"Ogni quante note ne seleziono una?", "", "1"}));
    EXPECT_EQ(ExercisePrompt(ExerciseItem::QuanteAllaVolta, settings),
              (InputPrompt{"Quante note formano un gruppo?", "", "3"}));
    ApplyExerciseAnswer(ExerciseItem::QuanteAllaVolta, "4", settings);
    ApplyExerciseAnswer(ExerciseItem::IntervalloTraLeNote, " 2", settings);
    EXPECT_EQ(settings.ExerciseGroup, 4);
    EXPECT_EQ(settings.ExerciseStep, 2);
    // Answers that are no number or out of range leave the earlier 4 and 2 in place, as does
    // having no answer at all. The leading blank in " 2" above does no harm.
    for (const char* kept : {"", "tre", "0", "-1", "100", "2147483647"})
        ApplyExerciseAnswer(ExerciseItem::QuanteAllaVolta, kept, settings);
    for (const char* kept : {"-3", "100"})
        ApplyExerciseAnswer(ExerciseItem::IntervalloTraLeNote, kept, settings);
    ApplyExerciseAnswer(ExerciseItem::IntervalloTraLeNote, std::nullopt, settings);
    EXPECT_EQ(settings.ExerciseGroup, 4);
    EXPECT_EQ(settings.ExerciseStep, 2);
}

TEST(SequenceExercise, FromTheNotesOfTheLastScaleSearch) {
    ScaleRun run;
    run.scale.notat = true;
    run.start("C ", kMajor, 0);
    VectorLogSink log;
    Exercise exercise = BuildExercise(run.notes, run.guitar, ExerciseSettings{}, "C ", kMajor, log);
    EXPECT_EQ(exercise.song.substr(0, 15), "c 108d 108e 108");
    // 18 notes give 18 - 3 + 1 = 16 complete groups of three each way, and the rising half adds
    // the two tokens of its incomplete group. At five characters a token that makes 5 * 98 = 490.
    EXPECT_EQ(exercise.song.size(), 5u * (3 * 16 + 2 + 3 * 16));
}

}  // namespace
}  // namespace velmo::testing
