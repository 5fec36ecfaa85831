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
        {4, "0434", "7 7 9 8 9 7", "E maj7, the fifth in the bass, a second barre"},
        {11, "0432", "7 X 9 8 9 X", "B 6 without the barre of its fuller shape"},
        {0, "0223", "8 7 0 0 8 0", "C add9 up the neck, three open strings"},
        {9, "02142", "X 0 4 5 0 0", "A m6/9, open strings above fretted ones"},
        {4, "0433", "X 7 6 7 5 X", "E 7, closed beside the same shape with an open e"},
        {0, "043", "X 3 2 0 1 0", "the open C"},
        {5, "043", "1 3 3 2 1 1", "the E-shape barre"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Lists(GuitaristPositions(c.root, c.formula), c.frets)) << c.what;
}

// The shape a guitarist names first for a chord leads its list, or is at
// least among the first three entries.
TEST(HandPositions, TheShapeNamedFirstLeadsItsList) {
    struct Case {
        int root;
        const char* formula;
        const char* frets;
        std::size_t within;
    } cases[] = {
        {0, "043", "X 3 2 0 1 0", 1},  {9, "034", "X 0 2 2 1 0", 1},    // C, A m
        {5, "043", "1 3 3 2 1 1", 1},  {7, "043", "3 2 0 0 0 3", 1},    // F barre, G
        {2, "043", "X X 0 2 3 2", 1},  {4, "034", "0 2 2 0 0 0", 1},    // D, E m
        {2, "034", "X X 0 2 3 1", 1},  {6, "034", "2 4 4 2 2 2", 1},    // D m, F# m barre
        {4, "0433", "0 2 0 1 0 0", 1}, {11, "0433", "X 2 1 2 0 2", 1},  // E 7, B 7
        {0, "0433", "X 3 2 3 1 0", 3}, {9, "0343", "X 0 2 0 1 0", 1},   // C 7, A m7
        {0, "0434", "X 3 2 0 0 0", 1}, {2, "052", "X X 0 2 3 3", 1},    // C maj7, D sus4
        {10, "043", "X 1 3 3 3 1", 3},                                  // B b, A-shape barre
    };
    for (const Case& c : cases) {
        PositionList entries = GuitaristPositions(c.root, c.formula);
        auto first = std::find_if(entries.begin(), entries.end(), [&](const std::string& entry) {
            return EntryRest(entry) == "[" + std::string(c.frets) + "]";
        });
        EXPECT_LT(std::size_t(first - entries.begin()), c.within) << c.frets;
    }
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
