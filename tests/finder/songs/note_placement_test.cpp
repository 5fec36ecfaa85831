/*
 * Checks the placing of one note on one string: whether it is allowed, what it costs and which
 * state it leaves for the next note. A test describes the hand before the note by its fret window,
 * last string and group of notes sounding together, and derives the pitch from the wanted fret, so
 * that cases read in frets. An empty result means the string cannot take the note; a costly move
 * is still a result.
 */
#include "finder/songs/note_placement.h"

#include <gtest/gtest.h>

#include <climits>

#include "finder/chords/search_settings.h"

namespace velmo::testing {
namespace {

struct Placing {
    Instrument guitar;
    MelodySettings settings;
    std::string filter = kAllStringsSound;
    std::optional<Placement> place(const NoteToPlace& note, const BeforeNote& before, int s) {
        // The rules are built anew for each call, so settings or a filter changed between two
        // calls count from the next one.
        return PlacementRules(guitar, settings, filter).place(note, before, s);
    }
};

// The pitch of fret `fret` on string s of the standard tuning.
int PitchAt(int s, int fret) {
    return Instrument{}.openPitch(s) + fret;
}

// The state after a single plain note: its string is the only one in the mask, and no fret range
// is held yet.
BeforeNote After(HandWindow window, int string) {
    return {window, string, 1u << string, GroupRange{}};
}

TEST(NotePlacement, Reach) {
    Placing p;
    EXPECT_FALSE(p.place({1, PitchAt(0, 0) - 1}, After({0, 4}, 0), 0)) << "below the open string";
    EXPECT_FALSE(p.place({1, PitchAt(0, 25)}, After({0, 4}, 0), 0));
    // Fret 24 is the last one allowed. It lies 20 frets beyond the window, yet distance alone only
    // costs and never refuses.
    EXPECT_TRUE(p.place({1, PitchAt(0, 24)}, After({0, 4}, 0), 0));
    p.settings.CapoFret = 3;
    EXPECT_FALSE(p.place({1, PitchAt(2, 2)}, After({0, 4}, 0), 2)) << "below the capo";
    EXPECT_TRUE(p.place({1, PitchAt(2, 3)}, After({0, 4}, 0), 2));
    // One character per string: string 1 meets the 0, and string 4 lies past the three characters;
    // both are refused.
    p.filter = "101";
    EXPECT_FALSE(p.place({1, PitchAt(1, 3)}, After({0, 4}, 0), 1));
    EXPECT_FALSE(p.place({1, PitchAt(4, 3)}, After({0, 4}, 0), 4)) << "past the filter's end";
}

TEST(NotePlacement, MovesAcrossTheStrings) {
    Placing p;
    p.settings.VerticalFactor = 3;
    p.settings.OneStringFactor = 5;
    struct Case {
        int from, to, cost;
    };
    // A move of one string costs OneStringFactor, 5; a longer one costs VerticalFactor per string,
    // so 5 to 0 is 5 * 3 = 15. Coming from string 6 is free, though three strings at 3 would make
    // 9. Fret 2 lies inside the window, so no hand shift mixes in.
    const Case cases[] = {{0, 2, 6}, {0, 1, 5}, {3, 2, 5}, {5, 0, 15}, {2, 2, 0}, {6, 3, 0}};
    for (const Case& c : cases) {
        auto placed = p.place({1, PitchAt(c.to, 2)}, After({0, 4}, c.from), c.to);
        ASSERT_TRUE(placed);
        EXPECT_EQ(placed->cost, c.cost) << c.from << " to " << c.to;
    }
}

TEST(NotePlacement, HandShifts) {
    struct Case {
        HandWindow window;
        int fret;
        bool aperte;
        int cost, windowLow;
        HandWindow after;
    };
    // The cost is how far the hand must shift once a window of five frets cannot hold both the old
    // one and the note: from 0..4 to fret 7 it becomes 3..7, three frets. windowLow is the new low
    // edge, or 0 when that edge stays, as in widening 2..4 to 2..6.
    const Case cases[] = {
        {{2, 4}, 3, false, 0, 0, {2, 4}},  // inside the window
        {{2, 4}, 6, false, 0, 0, {2, 6}},  // widens it within five frets
        {{0, 4}, 7, false, 3, 3, {3, 7}},  // shifts up: the window ends at the fret
        {{5, 9}, 2, false, 3, 2, {2, 6}},  // shifts down: the window starts at the fret
        {{5, 7}, 4, false, 0, 4, {4, 7}},  // widens down: the new low is shown
        {{5, 9}, 0, false, 5, 0, {0, 4}},  // an open string counts as fret 0
        {{5, 9}, 0, true, 0, 0, {5, 9}},   // unless Aperte: the hand stays
    };
    for (const Case& c : cases) {
        Placing p;
        p.settings.HorizontalFactor = 1;
        p.settings.Aperte = c.aperte;
        auto placed = p.place({1, PitchAt(3, c.fret)}, After(c.window, 3), 3);
        ASSERT_TRUE(placed);
        EXPECT_EQ(placed->cost, c.cost) << c.fret;
        EXPECT_EQ(placed->windowLow, c.windowLow) << c.fret;
        EXPECT_EQ(placed->after.window, c.after) << c.fret;
    }
    Placing p;
    p.settings.HorizontalFactor = 4;
    EXPECT_EQ(p.place({1, PitchAt(3, 7)}, After({0, 4}, 3), 3)->cost, 12);
    p.settings.HorizontalFactor = 0.5;
    EXPECT_DOUBLE_EQ(p.place({1, PitchAt(3, 7)}, After({0, 4}, 3), 3)->cost, 1.5)
        << "half the cost, not free";
    p.settings.HorizontalFactor = INT_MAX;
    // The expected product is formed in MappingCost, since 3 * INT_MAX does not fit an int.
    EXPECT_EQ(p.place({1, PitchAt(3, 7)}, After({0, 4}, 3), 3)->cost, 3 * MappingCost(INT_MAX))
        << "no overflow";
    // The first examined note never pays for reaching the neck.
    auto first = p.place({0, PitchAt(3, 12), false, true},
                         PlacementRules(p.guitar, p.settings, p.filter).start(), 3);
    // HorizontalFactor is still INT_MAX, so even one charged fret would show.
    EXPECT_EQ(first->cost, 0);
    EXPECT_EQ(first->windowLow, 12);
    // The window is the single fret 12, not five frets, so the next note can widen it either way,
    // down to 8 or up to 16.
    EXPECT_EQ(first->after.window, (HandWindow{12, 12}));
}

TEST(NotePlacement, NotesSoundingTogether) {
    Placing p;
    // With one note in the group the range is {5, 0}: the high end stays 0 until a second fretted
    // note sets it, as fret 7 does below.
    BeforeNote group{{3, 5}, 2, 0b100, GroupRange{5, 0}};  // a note at fret 5 on string 2
    EXPECT_FALSE(p.place({1, PitchAt(2, 7), true}, group, 2)) << "never on a string of the group";
    auto fits = p.place({1, PitchAt(3, 7), true}, group, 3);
    ASSERT_TRUE(fits);
    EXPECT_EQ(fits->after.groupRange, (GroupRange{5, 7}));
    EXPECT_EQ(fits->after.groupStrings, 0b1100u);
    EXPECT_FALSE(p.place({1, PitchAt(3, 10), true}, group, 3)) << "five frets from the group";
    EXPECT_FALSE(p.place({1, PitchAt(3, 10), true}, fits->after, 3));
    // Distance counts from the group's fret 5: fret 1 is four away and fits, fret 0 is five away
    // and does not.
    EXPECT_TRUE(p.place({1, PitchAt(4, 1), true}, group, 4)) << "four frets below";
    EXPECT_FALSE(p.place({1, PitchAt(4, 0), true}, group, 4)) << "an open string is fret 0";
    p.settings.Aperte = true;
    auto open = p.place({1, PitchAt(4, 0), true}, group, 4);
    ASSERT_TRUE(open) << "with Aperte open strings do not count";
    EXPECT_EQ(open->after.groupRange, group.groupRange);
    // A plain note starts a new group.
    EXPECT_EQ(p.place({1, PitchAt(2, 9)}, group, 2)->after.groupStrings, 0b100u);
}

TEST(NotePlacement, ArpeggioAndTapping) {
    Placing p;
    p.settings.ComeArpeggio = true;
    p.settings.VerticalFactor = 1;
    EXPECT_FALSE(p.place({1, PitchAt(2, 3)}, After({0, 4}, 2), 2)) << "the string changes";
    EXPECT_EQ(p.place({1, PitchAt(4, 3)}, After({0, 4}, 2), 4)->cost, 2);
    // Groups hold three notes by default, so note 3 opens the second group and its two-string move
    // costs nothing, while note 1 above paid 2.
    EXPECT_EQ(p.place({3, PitchAt(4, 3)}, After({0, 4}, 2), 4)->cost, 0)
        << "a group's first note moves for free";
    p.settings.ComeTapping = true;  // ignored in arpeggio mode
    EXPECT_FALSE(p.place({1, PitchAt(2, 3)}, After({0, 4}, 2), 2));

    p.settings.ComeArpeggio = false;
    EXPECT_FALSE(p.place({1, PitchAt(3, 3)}, After({0, 4}, 2), 3)) << "inside a group: same string";
    EXPECT_TRUE(p.place({1, PitchAt(2, 3)}, After({0, 4}, 2), 2));
    EXPECT_TRUE(p.place({3, PitchAt(3, 3)}, After({0, 4}, 2), 3)) << "a group starts anywhere";
    auto wide = p.place({1, PitchAt(2, 9)}, After({0, 4}, 2), 2);
    // Fret 9 lies 5 past the window's end at 4. Without tapping the hand would shift to 5..9; here
    // the window only stretches to 0..9, wider than five frets.
    EXPECT_EQ(wide->cost, 5) << "the stretch is paid";
    EXPECT_EQ(wide->after.window, (HandWindow{0, 9})) << "but the hand does not move";
    EXPECT_EQ(wide->windowLow, 0);
}

}  // namespace
}  // namespace velmo::testing
