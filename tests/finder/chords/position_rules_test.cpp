#include "finder/chords/position_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace velmo::testing {
namespace {

// A fret list from the lowest string up, "X" muted, as a working copy.
Fingering Position(const std::string& list) {
    Fingering working{};
    int s = 5;
    for (std::size_t at = 0; at < list.size();) {
        std::size_t blank = std::min(list.find(' ', at), list.size());
        std::string item = list.substr(at, blank - at);
        working[s--] = item == "X" ? 100 : std::stoi(item);
        at = blank + 1;
    }
    return working;
}

int MinFretOf(const Fingering& working) {
    int least = 30;
    for (int s = 0; s < 6; ++s)
        least = std::min(least, working[s]);
    return least;
}

TEST(PositionRules, OptionalTones) {
    struct Case {
        int present, covered;
    };
    auto bits = [](std::initializer_list<int> semitones) {
        int mask = 0;
        for (int k : semitones)
            mask |= 1 << k;
        return mask;
    };
    const Case cases[] = {
        {bits({4}), bits({0, 4, 7})},
        {bits({1}), bits({0, 1, 4, 7, 10})},
        {bits({3, 4}), bits({0, 3, 4, 7, 10})},
        {bits({5, 3}), bits({0, 3, 5, 7, 11})},
        {bits({5}), bits({0, 5, 7, 10})},
        {bits({6}), bits({0, 4, 6, 7})},
        {bits({8}), bits({0, 4, 7, 8, 10})},
        {bits({8, 11}), bits({0, 4, 7, 8, 11})},
        // The fourth with the minor third makes the major seventh optional,
        // which then spares the augmented fifth's minor seventh.
        {bits({3, 5, 8}), bits({0, 3, 4, 5, 7, 8, 11})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithOptionalTones(c.present), c.covered) << c.present;
    }
}

TEST(PositionRules, CountFingers) {
    struct Case {
        const char* position;
        int fingers;
    };
    const Case cases[] = {
        {"X 3 2 0 1 0", 3}, {"1 3 3 2 1 1", 4},  // F barre
        {"X 3 5 5 5 3", 4},                      // a muted lowest string keeps the barre
        {"3 5 X 3 3 3", 2},                      // damped by the fretted string below it
        {"3 X 3 3 3 3", 5},                      // a gap over a barre-fret string breaks it
        {"3 3 2 0 1 3", 5},                      // an open string rules the barre out
    };
    for (const Case& c : cases) {
        Fingering working = Position(c.position);
        EXPECT_EQ(CountFingers(working, 5, MinFretOf(working)), c.fingers) << c.position;
    }
}

TEST(PositionRules, DropTwo) {
    Instrument guitar;
    SearchChord cmaj7 = BuildSearchChord(0, "0434");
    EXPECT_TRUE(IsDropTwo(Position("X 3 5 4 5 X"), guitar, cmaj7));
    EXPECT_TRUE(IsDropTwo(Position("X X 10 12 12 12"), guitar, cmaj7));
    EXPECT_FALSE(IsDropTwo(Position("X 3 2 4 1 X"), guitar, cmaj7));  // close voicing
    EXPECT_FALSE(IsDropTwo(Position("X 3 5 4 5 3"), guitar, cmaj7));  // a fifth voice
    EXPECT_FALSE(IsDropTwo(Position("X X X X X X"), guitar, cmaj7));
    EXPECT_FALSE(IsDropTwo(Position("X 3 5 4 5 X"), guitar, BuildSearchChord(0, "043")));
}

TEST(PositionRules, StrummableAndOnePlusThree) {
    struct Case {
        const char* position;
        bool strummable, onePlusThree;
    };
    const Case cases[] = {
        {"X 3 2 0 1 0", true, false},
        {"3 X 2 0 1 0", true, false},  // damped by the fretted
                                       // string below
        {"0 X 2 0 1 0", false, false},
        {"3 X 5 5 5 X", true, true},
        {"3 X 5 5 5 5", true, false},
        {"3 X 5 5 X 5", true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsStrummable(Position(c.position), 5), c.strummable) << c.position;
        EXPECT_EQ(IsOnePlusThree(Position(c.position), 5), c.onePlusThree) << c.position;
    }
}

}  // namespace
}  // namespace velmo::testing
