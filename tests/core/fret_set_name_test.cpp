#include "core/fret_set_name.h"

#include <gtest/gtest.h>

#include "core/tuning.h"

namespace velmo {
namespace {

constexpr int X = kNotPlayed;

// Frets from the lowest string up, as a player reads a position.
FretSetName NameLowestFirst(std::vector<int> frets, std::string_view tuning = kStandardTuningText) {
    Instrument instrument;
    EXPECT_TRUE(ApplyTuningText(instrument, tuning));
    // NameFretSet takes and labels the strings from the highest down, hence the reversal.
    return NameFretSet(instrument, std::vector<int>(frets.rbegin(), frets.rend()));
}

TEST(FretSetName, NoStringPlayedNamesNothing) {
    FretSetName name = NameLowestFirst({X, X, X, X, X, X});
    EXPECT_EQ(name.fretLabels, std::vector<std::string>(6, "X"));
    EXPECT_EQ(name.noteLabels, std::vector<std::string>(6, "X"));
    EXPECT_EQ(name.formula, "");
    EXPECT_EQ(name.titles, "");
}

TEST(FretSetName, TheBassTitleComesFirstThenOnePerNoteFromTheLowestPitchClass) {
    FretSetName name = NameLowestFirst({0, 0, 0, 0, 0, 0});
    EXPECT_EQ(name.noteLabels, (std::vector<std::string>{"E ", "B ", "G ", "D ", "A ", "E "}));
    EXPECT_EQ(name.formula, "22322");  // D E G A B measured from C
    EXPECT_EQ(name.titles, "E m7/4;D susadd9/4/6;G add9/6;A sus11;B m5#/7/4;");
    // Open A minor: named on its bass A, not on C.
    EXPECT_EQ(NameLowestFirst({X, 0, 2, 2, 1, 0}).titles.substr(0, 5), "A m;C");
    // A bass that is also higher up: the lowest sounding string counts.
    EXPECT_EQ(NameLowestFirst({3, 2, 0, 0, 0, 3}).titles.substr(0, 3), "G ;");
}

TEST(FretSetName, TypedShapesSetEveryString) {
    struct Case {
        const char* typed;
        std::optional<std::vector<int>> frets;  // index 0 the highest string
    };
    const Case cases[] = {
        {"x32010", std::vector<int>{0, 1, 0, 2, 3, X}},
        {"X 3 2 0 1 0", std::vector<int>{0, 1, 0, 2, 3, X}},
        {" 8 10 10 9 8 8 ", std::vector<int>{8, 8, 9, 10, 10, 8}},
        {"x3201", std::nullopt},         // five strings for six
        {"x32010 1", std::nullopt},      // fields of different kinds
        {"X 3 2 0 1 25", std::nullopt},  // past the highest fret
        {"x3201a", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseFretShape(c.typed, 6), c.frets) << c.typed;
}

TEST(FretShapeText, IsReadBackAsTheSamePosition) {
    for (const std::vector<int>& frets :
         {std::vector<int>{0, 1, 2, 2, 0, X}, std::vector<int>{8, 8, 9, 10, 10, 8}}) {
        EXPECT_EQ(ParseFretShape(FretShapeText(frets), 6), frets) << FretShapeText(frets);
    }
    EXPECT_EQ(FretShapeText({0, 1, 2, 2, 0, X}), "X 0 2 2 1 0") << "lowest string first";
}

TEST(FretSetName, APitchClassOnTwoStringsCountsOnce) {
    FretSetName name = NameLowestFirst({X, 3, 2, 0, 1, 0});
    EXPECT_EQ(name.fretLabels, (std::vector<std::string>{"0", "1", "0", "2", "3", "X"}));
    EXPECT_EQ(name.noteLabels, (std::vector<std::string>{"E ", "C ", "G ", "E ", "C ", "X"}));
    EXPECT_EQ(name.formula, "043");
    // A major triad has an empty suffix, so its title is just the root cell and the separator.
    EXPECT_EQ(name.titles.substr(0, 3), "C ;");
    EXPECT_EQ(std::count(name.titles.begin(), name.titles.end(), ';'), 3);
}

TEST(FretSetName, StepsOfTenOrMoreGiveOneDigit) {
    // Only the last digit of a step is kept: 11 gives 1, and 10 gives 0 below.
    EXPECT_EQ(NameLowestFirst({X, 2, X, X, X, X}).formula, "1");  // B alone: 11 from C
    EXPECT_EQ(NameLowestFirst({X, 2, X, X, X, X}).titles.substr(0, 2), "B ");
    EXPECT_EQ(NameLowestFirst({8, X, X, X, X, 6}).formula, "00");  // C and A#: 0 and 10
    EXPECT_EQ(NameLowestFirst({24, X, X, X, X, X}).formula, "4");  // two octaves up: E
}

TEST(FretSetName, RowsFollowTheTuning) {
    FretSetName name = NameLowestFirst({0, 0, 0, 0, 0, 0, 0}, "0B 0E 0A 1D 1G 1B 2E");
    EXPECT_EQ(name.noteLabels.size(), 7u);
    EXPECT_EQ(name.noteLabels.back(), "B ");
    // Fret 0 on G and fret 5 on D both sound G, and fret 7 on the upper G sounds D: 2 from C, then
    // 5 more to G.
    EXPECT_EQ(NameLowestFirst({0, 5, 7}, "0G 1D 1G").formula, "25");  // G G D
}

}  // namespace
}  // namespace velmo
