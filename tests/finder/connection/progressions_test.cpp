/*
 * These tests cover the search for chord progressions: a melody line and a chord line are read
 * item by item, and each step takes positions from a given list that fit the melody note, the
 * chord, the scale and the string filter. Consecutive steps must also lie close together on the
 * neck. Results go to a text as tablature blocks, to a file text and to event callbacks.
 * ProgressionRun prepares a form that filters nothing, and each case narrows one condition.
 */
#include "finder/connection/progressions.h"

#include <gtest/gtest.h>

#include "base/text.h"

namespace velmo::testing {
namespace {

const std::string kOpenC = "C              [X 3 2 0 1 0]";     // C E G C E, top E2
const std::string kBarreC = "C              [8 10 10 9 8 8]";  // C G C E G C, top C3
const std::string kC7 = "C 7            [X 3 2 3 1 0]";        // C E A# C E: no fifth
const std::string kOpenAm = "A m            [X 0 2 2 1 0]";

TEST(Progressions, MelodyItems) {
    struct Case {
        const char* item;
        int previous;
        std::optional<int> note;
    } cases[] = {
        {"E2", 0, 28},  {"C#3", 0, 37}, {" B2", 0, 35}, {"+2", 28, 30},
        {"-3", 28, 25}, {"0", 12, 12},  {"H2", 0, {}},  {"E", 0, {}},
        {"", 0, {}},    {"A0", 5, 9},   {"Ex", 0, 4},  // a letter for the octave reads as octave 0
    };
    // A note name counts 12 per octave: E2 is 4 + 2 * 12 = 28. A signed number moves from the
    // previous note, and "0" repeats it. A missing octave or an unknown letter gives no note.
    for (const Case& c : cases)
        EXPECT_EQ(MelodyNote(c.item, c.previous), c.note) << c.item;
}

TEST(Progressions, ChordItems) {
    struct Case {
        const char* item;
        int root;
        int mask;
    } cases[] = {
        {"C(145)", 0, 145}, {"(145)", -1, 145}, {"X(9)", -1, 9}, {" F#(137)", 6, 137},
        {"G", 7, 0},        {"C#m", 1, 0},      {"Am", 9, 0},    {"", -1, 0},
    };
    // Root -1 means that the item names no note, and mask 0 that no value stands in brackets. The
    // rest of a name is not interpreted, so "Am" gives root 9 with mask 0.
    for (const Case& c : cases) {
        ProgressionChord chord = ParseProgressionChord(c.item);
        EXPECT_EQ(chord.root, c.root) << c.item;
        EXPECT_EQ(chord.mask, c.mask) << c.item;
    }
}

struct ProgressionRun : ProgressionEvents {
    Instrument guitar;
    SearchSettings search;
    ProgressionSettings settings;
    ProgressionForm form;
    std::string text1;
    std::vector<int> counts;
    std::vector<std::string> messages;

    void countShown(int count) override { counts.push_back(count); }
    void message(const std::string& text) override { messages.push_back(text); }

    ProgressionRun() {
        // Neutral defaults: with all twelve notes in the scale and the melody allowed on any
        // string, these two conditions reject little until a case changes them.
        form.scale.ProgressionScaleMask = 0xFFF;  // every note in the scale
        form.mappingIndex = 2;                    // Any
    }
    ProgressionSearch run(const PositionList& list, const std::string& melody,
                          const std::string& chords, RunControl* control = nullptr) {
        form.melodyLine = melody;
        form.chords = chords;
        // Static, so that the control still exists when the caller uses the returned search.
        static UnboundedRun unbounded;
        ProgressionSearch search(guitar, list, {text1, this}, control ? *control : unbounded);
        search.beginProgressions();
        // The local variable search hides the settings member of the same name, hence
        // this->search.
        search.BuildProgressions(form, this->search, settings);
        return search;
    }
};

TEST(Progressions, AChordValueNeedsItsRootAndEveryTone) {
    ProgressionRun run;
    const std::string noFifth = "C              [X 3 2 X 1 0]";
    // Value 145 asks for tones 0, 4 and 7 above C. The A m entry has another root, and both kC7
    // and noFifth lack the G, so only the open C is left.
    ProgressionSearch search = run.run({kOpenAm, kC7, noFifth, kOpenC}, "E2", "C(145)");
    EXPECT_EQ(search.progressionCount(), 1);
    // String 0 first; the name "C" is one character: no dashes around the cells.
    const std::string block = "-0\r\n-1\r\n-0\r\n-2\r\n-3\r\n--\r\nC \r\n\r\n";
    EXPECT_EQ(run.text1, block);
    EXPECT_EQ(search.fileText(), "Progressione di: E2  C(145)\r\n\r\n\r\n\r\n" + block + "\r\n");
    EXPECT_EQ(run.counts, (std::vector<int>{0, 1}));
}

TEST(Progressions, TheMelodyMapping) {
    struct Case {
        int mapping;
        const char* melody;
        int found;
    } cases[] = {
        {0, "E2", 1},                // High: the open C's top E
        {0, "C3", 1},                // the barre's top C
        {1, "C1", 2},                // Low: both basses
        {1, "E2", 0}, {2, "G1", 2},  // Any: some string plays it
        {2, "D1", 0},
    };
    // Both positions have 12 as their lowest note. Their highest are 28 and 36, and 19 sounds in
    // both, while 14 sounds in neither.
    for (const Case& c : cases) {
        ProgressionRun run;
        run.form.mappingIndex = c.mapping;
        EXPECT_EQ(run.run({kOpenC, kBarreC}, c.melody, "C").progressionCount(), c.found)
            << c.mapping << " " << c.melody;
        EXPECT_EQ(run.settings.MelodyMapping, c.mapping);
    }
}

TEST(Progressions, StepsMoreThanFourFretsApartNeverFollow) {
    ProgressionRun run;
    // Item "0" repeats C1, which both positions contain, so four pairs are possible. The fretted
    // averages are 2 and about 8.8, more than 4 apart, which rules out the two mixed pairs.
    ProgressionSearch search = run.run({kOpenC, kBarreC}, "C1,0", "C,C");
    EXPECT_EQ(search.progressionCount(), 2) << "open then open, barre then barre";
    // One trace line per first step, indented by half the melody read so far.
    EXPECT_EQ(run.text1.substr(0, kOpenC.size() + 3), " " + kOpenC + "\r\n");
    EXPECT_NE(run.text1.find("\r\n " + kBarreC + "\r\n"), std::string::npos);
    const std::string openTwice = "-0-0\r\n-1-1\r\n-0-0\r\n-2-2\r\n-3-3\r\n----\r\nC C \r\n\r\n";
    // The first finished block follows the barre's trace line directly: first steps are tried for
    // the whole list before any progression is written out.
    EXPECT_NE(run.text1.find(" " + kBarreC + "\r\n" + openTwice), std::string::npos);
    EXPECT_NE(search.fileText().find(openTwice), std::string::npos);
}

TEST(Progressions, TheHandJumpIsMeasuredOnTheFrettedStringsOnly) {
    // The averages of the frets above 0: open C 2, "E" 6.5, "F" 5.75; counting
    // the open strings they would be 1.2, 2.17 and 5.75.
    const std::string highWithOpens = "E              [0 7 6 0 0 0]";
    const std::string fretted = "F              [X X 7 5 6 5]";
    struct Case {
        std::string first, second, melody, chords;
        int found;
    } cases[] = {
        {highWithOpens, kOpenC, "E0,C1", "E,C", 0},  // 4.5 frets apart
        {kOpenC, fretted, "C1,C2", "C,F", 1},        // 3.75 frets apart
    };
    // Each case would turn out the other way with open strings counted: 2.17 against 1.2 would be
    // near enough, and 1.2 against 5.75 too far.
    for (const Case& c : cases) {
        ProgressionRun run;
        EXPECT_EQ(run.run({c.first, c.second}, c.melody, c.chords).progressionCount(), c.found)
            << c.first << " then " << c.second;
    }
}

TEST(Progressions, TheScaleAndTheStringFilter) {
    ProgressionRun run;
    // The scale holds C, D, E, G and A, so the A# in kC7 is its one note outside, which the
    // allowance of 1 then admits.
    run.form.scale.ProgressionScaleMask = (1 << 0) | (1 << 2) | (1 << 4) | (1 << 7) | (1 << 9);
    EXPECT_EQ(run.run({kOpenC, kC7}, "C1", "C").progressionCount(), 1) << "A# is out";
    run.form.outsideNotes = "1";
    EXPECT_EQ(run.run({kOpenC, kC7}, "C1", "C").progressionCount(), 2);
    EXPECT_EQ(run.settings.AllowedOutOfScale, 1);
    run.form.stringFilter = "011111";
    EXPECT_EQ(run.run({kOpenC, "C              [X 3 2 0 1 X]"}, "C1", "C").progressionCount(), 1)
        << "string 0 must not sound";
    // The filter is filled up with 1 to 14 characters, so strings the form does not mention stay
    // unrestricted.
    EXPECT_EQ(run.search.StringFilter, "01111111111111");
}

TEST(Progressions, NamesSetTheWidthOfTheirColumns) {
    ProgressionRun run;
    ProgressionSearch search = run.run({kOpenAm}, "A0", "A");
    EXPECT_EQ(search.progressionCount(), 1);
    // "A m": three characters, half of them rounded to 2.
    EXPECT_EQ(run.text1,
              "---0--\r\n---1--\r\n---2--\r\n---2--\r\n---0--\r\n------\r\nA m   \r\n\r\n");
}

TEST(Progressions, AWrongNoteIsToldOnceAndYieldsNothing) {
    ProgressionRun run;
    // The bad item is the second one, and both positions pass the first step, so it could be met
    // twice. The message still appears once.
    ProgressionSearch search = run.run({kOpenC, kBarreC}, "C1,H2", "C,C");
    EXPECT_EQ(search.progressionCount(), 0);
    EXPECT_EQ(run.messages, std::vector<std::string>{kNoteError});
}

TEST(Progressions, EmptyMelodyOrChordsSearchNothing) {
    ProgressionRun run;
    run.settings.MelodyMapping = 1;
    run.form.stringFilter = "0";
    run.form.melodyLine = "";
    run.form.chords = "C";
    UnboundedRun unbounded;
    PositionList list{kOpenC};
    ProgressionSearch search(run.guitar, list, {run.text1, &run}, unbounded);
    // The mapping is not copied to the settings when the search does not start, although the
    // string filter already has been.
    EXPECT_FALSE(search.BuildProgressions(run.form, run.search, run.settings));
    EXPECT_EQ(run.settings.MelodyMapping, 1) << "kept";
    EXPECT_EQ(run.search.StringFilter, "01111111111111") << "taken all the same";
    EXPECT_EQ(search.fileText(), "");
}

TEST(Progressions, StopKeepsWhatWasFound) {
    struct StopAtOnce : RunControl {
        bool keepGoing() override { return false; }
    } stop;
    ProgressionRun run;
    ProgressionSearch search = run.run({kOpenC, kBarreC}, "C1,0", "C,C", &stop);
    EXPECT_EQ(search.progressionCount(), 0) << "no further step starts";
    // The first position is traced before the control is asked, so its line remains, and the barre
    // is never reached.
    EXPECT_EQ(run.text1, " " + kOpenC + "\r\n");
}

}  // namespace
}  // namespace velmo::testing
