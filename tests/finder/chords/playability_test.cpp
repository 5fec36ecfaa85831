/*
 * Checks the difficulty score of chord shapes, where a lower score is easier and kUnplayable marks
 * what cannot be held. MeasurePlayability scores parsed frets against a wanted bass note,
 * EntryPlayability does so for a list entry, taking the bass from the chord name unless one is
 * given, and OrderByPlayability sorts entries by it. The tests mostly compare scores with each
 * other, so the weights can change as long as the order holds.
 */
#include "finder/chords/playability.h"

#include <gtest/gtest.h>

#include "finder/chords/fingering.h"

namespace velmo::testing {
namespace {

// The list must parse as exactly six strings, because the optional is dereferenced unchecked.
int Difficulty(const std::string& fretList, int wantedBass) {
    Instrument guitar;
    return MeasurePlayability(*ChordEntryFrets("[" + fretList + "]", 6), guitar, wantedBass).score;
}

// Pairs of well-known shapes of one chord, the easier first.
TEST(Playability, EasierShapesScoreLower) {
    // The root is a pitch class with C as 0, passed as the wanted bass of both shapes. The last
    // pair compares an A with an F, which share no root, so it passes -1.
    struct Case {
        const char* easier;
        const char* harder;
        int root;
        const char* why;
    } cases[] = {
        {"X 3 2 0 1 0", "X 3 5 5 5 3", 0, "open C before the A-shape barre"},
        {"X 3 5 5 5 3", "8 10 10 9 8 8", 0, "a barre low on the neck before one up it"},
        {"0 2 2 0 0 0", "0 2 2 1 0 0", 4, "two fingers before three"},
        {"3 2 0 0 0 1", "X X 0 0 0 1", 7, "the root in the bass before an inversion"},
        {"X X 0 2 3 2", "X 5 4 2 3 2", 2, "the open D before a five-finger stretch"},
        {"X 0 2 2 1 0", "X 0 2 X 1 0", 9, "no muted string inside the shape"},
        {"1 3 3 2 1 1", "1 3 3 2 1 X", 5, "the strumming hand need not stop short"},
        {"5 7 7 6 5 5", "1 3 3 2 1 1", -1, "frets are narrower up the neck"},
    };
    for (const Case& c : cases)
        EXPECT_LT(Difficulty(c.easier, c.root), Difficulty(c.harder, c.root)) << c.why;
}

TEST(Playability, OnlyOpenStringsPlayThemselves) {
    // The lowest open string is E, pitch class 4, so wanting E costs nothing while wanting C below
    // adds a penalty.
    EXPECT_EQ(Difficulty("0 0 0 0 0 0", 4), 0);
    EXPECT_GT(Difficulty("0 0 0 0 0 0", 0), 0) << "the bass is not the wanted note";
}

TEST(Playability, WhatNoHandHoldsIsTheWorst) {
    // In turn: five fingers needed, a stretch of five frets, an open string under the barre, and
    // no sounding string at all.
    for (const char* list : {"1 2 3 4 5 X", "1 X X X X 6", "1 0 3 2 1 1", "X X X X X X"})
        EXPECT_EQ(Difficulty(list, -1), kUnplayable) << list;
    Instrument guitar;
    EXPECT_EQ(EntryPlayability("C              [X 3 2]", guitar), kUnplayable);
    EXPECT_EQ(EntryPlayability("nothing", guitar), kUnplayable);
}

TEST(Playability, AnEntryWantsTheRootOfItsName) {
    Instrument guitar;
    // C\E names an inversion of C: its bass is not the root.
    EXPECT_EQ(EntryPlayability("C\\E            [0 3 2 0 1 0]", guitar),
              Difficulty("0 3 2 0 1 0", 0));
    // The explicit bass 4 replaces the C read from the name, so the same frets are now scored as
    // wanting E.
    EXPECT_EQ(EntryPlayability("C\\E            [0 3 2 0 1 0]", guitar, 4),
              Difficulty("0 3 2 0 1 0", 4));
    EXPECT_EQ(EntryPlayability("C#             [X 4 6 6 6 4]", guitar),
              Difficulty("X 4 6 6 6 4", 1));
}

TEST(Playability, TheOrderIsEasiestFirstWithTiesInPlace) {
    Instrument guitar;
    PositionList list = {
        "G              [3 2 0 0 0 3]",  // kept before the order's start
        "C              [8 10 10 9 8 8]", "C              [X 3 2 0 1 0]",
        "C              [X 3 2 0 1 0 9]",  // no position of six strings: last
        "C              [X 3 5 5 5 3]",
    };
    // The order starts at index 1, so the G entry keeps its place whatever its score.
    OrderByPlayability(list, 1, guitar);
    EXPECT_EQ(list, (PositionList{"G              [3 2 0 0 0 3]", "C              [X 3 2 0 1 0]",
                                  "C              [X 3 5 5 5 3]", "C              [8 10 10 9 8 8]",
                                  "C              [X 3 2 0 1 0 9]"}));
}

}  // namespace
}  // namespace velmo::testing
