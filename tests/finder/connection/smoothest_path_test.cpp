/*
 * These tests cover the choice of one position per chord so that the whole progression costs the
 * least movement. The cost of a step is the movement of the voices plus a factor times the shift
 * of the hand, and SmoothestPath minimises the sum. The small parts are checked on fixed numbers,
 * the minimum against an exhaustive search, and PercorsoMinimo from the chord text to the finished
 * report. The last cases use the guitarist presets and a slash bass that cannot be read.
 */
#include "finder/connection/smoothest_path.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "core/notes.h"
#include "finder/chords/chord_positions.h"
#include "finder/chords/search_presets.h"
#include "finder/connection/path_chords.h"

namespace velmo::testing {
namespace {

TEST(SmoothestPath, VoiceMovement) {
    struct Case {
        std::vector<int> from, to;
        int movement;
    } cases[] = {
        {{10, 20, 30}, {11, 19, 33}, 5},
        {{10, 20}, {10, 20, 25}, 5},  // a voice appears beside its nearest voice
        {{10, 20, 25}, {10, 20}, 5},  // and disappears alike
        {{10, 30}, {10, 29, 31}, 2},  // the pairing keeps the order
        {{0}, {100, 101}, 201},
        // As many voices: paired in order, even where leaving voices out would cost less.
        {{0, 10, 11}, {10, 11, 21}, 21},
    };
    // With unequal counts an extra voice costs its distance to the nearest one: 25 beside 20 costs
    // 5. In the last case pairing in order costs 10 + 1 + 10 = 21, though keeping 10 and 11 and
    // treating 0 and 21 as extra voices would cost 20.
    for (const Case& c : cases)
        EXPECT_EQ(VoiceMovementBetween(c.from, c.to), c.movement);
}

TEST(SmoothestPath, PositionsAndTheHandShift) {
    Instrument guitar;
    struct Case {
        const char* entry;
        int handFret;
    } cases[] = {{"C              [X 3 2 0 1 0]", 1},
                 {"E              [0 0 0 0 0 0]", 0},
                 {"C              [8 10 10 9 8 8]", 8}};
    // The hand fret is the lowest fret above 0, so open strings do not pull it down. It is 0 when
    // no string is fretted.
    for (const Case& c : cases)
        EXPECT_EQ(ReadPathPosition(c.entry, guitar)->handFret, c.handFret) << c.entry;
    // Five items for six strings are refused, and so is a position in which no string sounds.
    EXPECT_FALSE(ReadPathPosition("C   [X 3 2 0 1]", guitar));
    EXPECT_FALSE(ReadPathPosition("C   [X X X X X X]", guitar));
    PathPosition open = *ReadPathPosition(cases[0].entry, guitar);
    PathPosition barre = *ReadPathPosition(cases[2].entry, guitar);
    int voices = VoiceMovementBetween(open.pitches, barre.pitches);
    EXPECT_EQ(StepCost(open, barre, 0), voices);
    // The hand moves from fret 1 to fret 8, so a factor of 2 adds 2 * 7 = 14.
    EXPECT_EQ(StepCost(open, barre, 2), voices + 2 * 7);
}

// Adds up the steps of one path, where chosen[c] is the index of the position taken for chord c.
// The sum starts at the second chord, because nothing is moved to reach the first.
int PathCost(const std::vector<std::vector<PathPosition>>& positions,
             const std::vector<int>& chosen, int factor) {
    int cost = 0;
    for (std::size_t c = 1; c < positions.size(); ++c)
        cost += StepCost(positions[c - 1][chosen[c - 1]], positions[c][chosen[c]], factor);
    return cost;
}

// The least cost over every whole path.
int BruteForce(const std::vector<std::vector<PathPosition>>& positions, int factor) {
    std::vector<int> chosen(positions.size(), 0);
    int best = INT_MAX;
    while (true) {
        best = std::min(best, PathCost(positions, chosen, factor));
        std::size_t c = 0;
        // Counts through the combinations like an odometer: a chord past its last position returns
        // to 0 and carries to the next chord. A carry out of the last chord means all were tried.
        // Each chord needs at least one position, or the indexing above would fail.
        while (c < chosen.size() && ++chosen[c] == int(positions[c].size()))
            chosen[c++] = 0;
        if (c == chosen.size())
            return best;
    }
}

TEST(SmoothestPath, TheProgrammeFindsTheBruteForceMinimum) {
    // The fixed seed repeats the same trials in each run, so a failing trial number can be looked
    // into again.
    std::mt19937 random(13);
    for (int trial = 0; trial < 200; ++trial) {
        // Two to five chords of one to five positions keep the exhaustive search at no more than
        // 5^5 = 3125 paths.
        std::vector<std::vector<PathPosition>> positions(2 + random() % 4);
        for (auto& chord : positions) {
            chord.resize(1 + random() % 5);
            for (PathPosition& position : chord) {
                int voices = 3 + random() % 4;
                int pitch = 4 + random() % 12;
                for (int v = 0; v < voices; ++v)
                    position.pitches.push_back(pitch += 1 + random() % 7);
                position.handFret = random() % 12;
            }
        }
        int factor = trial % 3;
        SmoothPath path = SmoothestPath(positions, factor);
        ASSERT_EQ(path.total, BruteForce(positions, factor)) << trial;
        // Different paths can share the least cost, so the cost of the chosen path is compared and
        // not the choice itself.
        EXPECT_EQ(PathCost(positions, path.chosen, factor), path.total);
        int sum = 0;
        for (int step : path.steps)
            sum += step;
        EXPECT_EQ(sum, path.total);
        EXPECT_EQ(path.steps[0], 0);
    }
}

TEST(SmoothestPath, ChordSymbolsAndChordLists) {
    PathChords read = ReadPathChords("Cmaj7 Am7, Dm7\r\nG7  Bb7 C7/9 F#m");
    ASSERT_TRUE(read.unreadable.empty());
    ASSERT_EQ(read.chords.size(), 7u);
    std::vector<int> roots;
    for (const PathChord& chord : read.chords)
        roots.push_back(chord.root);
    // Blanks, commas and line ends all separate symbols, and flats are read as well: Bb is root
    // 10.
    EXPECT_EQ(roots, (std::vector<int>{0, 9, 2, 7, 10, 0, 6}));
    EXPECT_EQ(read.chords[0].formula, "0434");
    EXPECT_EQ(read.chords[0].caption, "C maj7");
    EXPECT_EQ(read.chords[1].caption, "A m7");
    EXPECT_EQ(read.chords[3].formula, "0433");

    // A line in list form has its name in the first 17 characters and its formula after them. The
    // heading with two underscores yields no chord.
    PathChords list = ReadPathChords("__Accordi della scala\r\nC Maj            043\r\nA#m");
    ASSERT_EQ(list.chords.size(), 2u);
    EXPECT_EQ(list.chords[0].caption, "C Maj");
    EXPECT_EQ(list.chords[0].formula, "043");
    EXPECT_EQ(list.chords[1].root, 10) << "a short line reads as symbols";

    // Symbols first, though the 18th character on are digits.
    PathChords symbols = ReadPathChords("F#7 Cm7 Ebmaj7 Gm7");
    ASSERT_EQ(symbols.chords.size(), 4u);
    EXPECT_EQ(symbols.chords[0].root, 6);
    EXPECT_EQ(symbols.chords[2].root, 3);
    EXPECT_EQ(symbols.chords[2].formula, "0434");
    EXPECT_EQ(symbols.chords[3].formula, "0343");

    for (const char* bad : {"Cm7b5", "Hmaj7", "maj7", "Cdim"}) {
        // The unreadable symbol sits between two good ones and is reported by itself.
        EXPECT_EQ(ReadPathChords(std::string("C ") + bad + " G").unreadable, bad);
    }
}

TEST(SmoothestPath, ThroughAProgressionOfChordSymbols) {
    Instrument guitar;
    SearchSettings search;
    UnboundedRun run;
    PathReport report = PercorsoMinimo("Cmaj7 Am7 Dm7 G7", guitar, search, PathSettings{}, run);
    ASSERT_EQ(report.message, "");
    ASSERT_EQ(report.lines.size(), 4u);
    // The name field is 15 characters wide, which puts the bracket in the 16th.
    EXPECT_EQ(report.lines[0].substr(0, 16), "C maj7         [");
    EXPECT_EQ(report.lines[3].substr(0, 4), "G 7 ");

    std::vector<std::vector<PathPosition>> positions;
    for (const char* symbol : {"Cmaj7", "Am7", "Dm7", "G7"}) {
        PathChord chord;
        // The same candidates are built again here with the same search settings, so the reported
        // total can be compared with an independent minimum.
        ASSERT_TRUE(ReadChordSymbol(symbol, chord));
        positions.emplace_back();
        for (const std::string& entry :
             ChordPositions(guitar, search, chord.caption, chord.formula, chord.root, false, run)
                 .entries)
            positions.back().push_back(*ReadPathPosition(entry, guitar));
    }
    int minimum = BruteForce(positions, PathSettings{}.FattoreSpostamentoMano);
    EXPECT_EQ(report.totalLine, "Movimento totale: " + std::to_string(minimum));
    std::string text = report.text();
    EXPECT_EQ(text.find(report.lines[0] + "\r\n"), 0u);
    EXPECT_NE(text.find(report.totalLine + "\r\n\r\n" + report.tablature), std::string::npos);
    // One line for each of the six strings and one more.
    EXPECT_EQ(std::count(report.tablature.begin(), report.tablature.end(), '\n'), 7);
}

TEST(SmoothestPath, AChordThatCannotBeReadOrPlayedIsNamed) {
    Instrument guitar;
    SearchSettings search;  // four voicing tones at least: a triad has no position
    UnboundedRun run;
    PathReport unknown = PercorsoMinimo("Cmaj7 Xyz G7", guitar, search, PathSettings{}, run);
    EXPECT_EQ(unknown.message, "Accordo non riconosciuto: Xyz");
    EXPECT_TRUE(unknown.lines.empty());
    // F has three tones, below the default minimum of four, so the symbol is readable but has no
    // position.
    PathReport triad = PercorsoMinimo("Cmaj7 F G7", guitar, search, PathSettings{}, run);
    EXPECT_EQ(triad.message, "Nessuna posizione per F");
    EXPECT_TRUE(triad.text().find('[') == std::string::npos);
    EXPECT_EQ(PercorsoMinimo(" \r\n", guitar, search, PathSettings{}, run).message,
              "Nessun accordo nella progressione");
}

}  // namespace
}  // namespace velmo::testing

namespace velmo::testing {
namespace {

// With the guitarist preset the path weighs what each position costs the hand.
TEST(SmoothestPath, TheGuitaristPresetPlaysWhatGuitaristsPlay) {
    Instrument guitar;
    SearchSettings search;
    // The two presets act on different stages: this one decides which positions are found,
    // including those for triads, and the path preset below how they are weighed.
    ApplyGuitaristPreset(search);
    PathSettings path;
    ApplyPathPreset(kGuitaristPreset, path);
    struct Case {
        const char* progression;
        std::vector<std::string> shapes;
    } cases[] = {
        {"C Am F G7", {"[X 3 2 0 1 0]", "[X 0 2 2 1 0]", "[1 3 3 2 1 1]", "[3 2 0 0 0 1]"}},
        {"Cmaj7 Am7 Dm7 G7", {"[X 3 2 0 0 0]", "[X 0 2 0 1 0]", "[X X 0 2 1 1]", "[3 2 0 0 0 1]"}},
    };
    for (const Case& c : cases) {
        UnboundedRun run;
        PathReport report = PercorsoMinimo(c.progression, guitar, search, path, run);
        // The loop indexes both lists together, so their lengths must agree before it starts.
        ASSERT_EQ(report.lines.size(), c.shapes.size()) << c.progression << report.message;
        for (std::size_t i = 0; i < c.shapes.size(); ++i)
            EXPECT_NE(report.lines[i].find(c.shapes[i]), std::string::npos) << report.lines[i];
    }
}

TEST(SmoothestPath, ASlashBassThatIsNoNoteIsNamed) {
    Instrument guitar;
    UnboundedRun run;
    PathReport report = PercorsoMinimo("C G/H", guitar, SearchSettings{}, PathSettings{}, run);
    // The escape is one byte, an accented e in Latin-1. The blank after it is needed to end the
    // escape, since a following hex digit would be read as part of it.
    EXPECT_EQ(report.message, "Basso non riconosciuto in G/H: H non \xE8 una nota");
}

}  // namespace
}  // namespace velmo::testing
