#include "finder/chords/hand_positions.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "finder/chords/chord_positions.h"
#include "finder/chords/playability.h"
#include "finder/chords/search_presets.h"

namespace velmo::testing {
namespace {

PositionList GuitaristPositions(int root, const std::string& formula, int bass = -1) {
    Instrument guitar;
    SearchSettings settings;
    ApplyGuitaristPreset(settings);
    UnboundedRun run;
    return SlashChordPositions(guitar, settings, "C", formula, root, bass, run).entries;
}

bool Lists(const PositionList& entries, const std::string& frets) {
    return std::any_of(entries.begin(), entries.end(), [&](const std::string& entry) {
        return EntryRest(entry) == "[" + frets + "]";
    });
}

// Shapes the Part's own search leaves out and chord books print.
TEST(HandPositions, TheGuitaristPresetListsTheShapesChordBooksPrint) {
    struct Case {
        int root;
        const char* formula;
        const char* frets;
        const char* what;
    } cases[] = {
        {5, "043", "8 8 10 10 10 8", "F, the fifth in the bass, a second barre"},
        {1, "02233", "4 4 3 4 4 4", "C# 9"},
        {3, "033", "X X 1 2 X 2", "D# dim, a muted inner string"},
        {0, "0223", "X 3 0 0 3 0", "C add9, open strings above fretted ones"},
        {5, "02233", "X X 3 2 4 3", "F 9 on four strings"},
        {0, "043", "X 3 2 0 1 0", "the open C"},
        {5, "043", "1 3 3 2 1 1", "the E-shape barre"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Lists(GuitaristPositions(c.root, c.formula), c.frets)) << c.what;
}

TEST(HandPositions, EveryListedShapeIsHeldByTheHandAndEasiestFirst) {
    Instrument guitar;
    PositionList entries = GuitaristPositions(0, "043");
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(EntryRest(entries[0]), "[X 3 2 0 1 0]");
    int previous = 0;
    for (const std::string& entry : entries) {
        int score = EntryPlayability(entry, guitar);
        EXPECT_LE(score, SearchSettings{}.DifficoltaMassima) << entry;
        EXPECT_GE(score, previous) << entry;
        previous = score;
    }
}

TEST(HandPositions, ASlashChordSoundsItsBassLowest) {
    Instrument guitar;
    for (const std::string& entry : GuitaristPositions(7, "043", 11))
        EXPECT_EQ(EntryBass(entry, guitar), 11) << entry;
    // C/Bb: the bass is no tone of the triad; it joins the chord.
    PositionList withBass = GuitaristPositions(0, "043", 10);
    ASSERT_FALSE(withBass.empty());
    for (const std::string& entry : withBass)
        EXPECT_EQ(EntryBass(entry, guitar), 10) << entry;
}

TEST(HandPositions, EssentialTones) {
    struct Case {
        std::vector<int> tones;
        IntervalMask essential;
    } cases[] = {
        {{0, 4, 7}, 0b10010001},                           // a triad: all three
        {{0, 4, 7, 10}, (1 << 0) | (1 << 4) | (1 << 10)},  // a seventh chord: no fifth
        {{0, 4, 7, 10, 2}, (1 << 0) | (1 << 4) | (1 << 10) | (1 << 2)},
        {{0, 4, 7, 10, 2, 9}, (1 << 0) | (1 << 4) | (1 << 10) | (1 << 9)},  // 13: no ninth
        {{0, 3, 7, 9, 2}, (1 << 0) | (1 << 3) | (1 << 9) | (1 << 2)},       // m6/9 keeps its ninth
    };
    for (const Case& c : cases)
        EXPECT_EQ(EssentialTones(c.tones), c.essential);
}

}  // namespace
}  // namespace velmo::testing
