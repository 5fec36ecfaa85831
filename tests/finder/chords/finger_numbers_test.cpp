#include "finder/chords/finger_numbers.h"

#include <gtest/gtest.h>

#include "finder/chords/fingering.h"

namespace velmo::testing {
namespace {

// Fret lists and finger lists are written as the entries write them: lowest
// string first, blanks between.
std::string Fingers(const std::string& fretList) {
    std::vector<int> frets = *ChordEntryFrets("[" + fretList + "]", 6);
    std::vector<int> fingers = FingerNumbers(frets);
    std::string text;
    for (auto f = fingers.rbegin(); f != fingers.rend(); ++f)
        text += (text.empty() ? "" : " ") + (*f == kNoFinger ? "?" : std::to_string(*f));
    return text;
}

std::string Shifted(const std::string& shape, int by) {
    std::string list;
    for (std::size_t start = 0; start < shape.size();) {
        std::size_t blank = std::min(shape.find(' ', start), shape.size());
        std::string item = shape.substr(start, blank - start);
        list +=
            (list.empty() ? "" : " ") + (item == "X" ? item : std::to_string(std::stoi(item) + by));
        start = blank + 1;
    }
    return list;
}

struct Case {
    const char* frets;
    const char* fingers;
};

TEST(FingerNumbers, OpenChords) {
    const Case cases[] = {
        {"X 3 2 0 1 0", "0 3 2 0 1 0"},  // C
        {"X 0 2 2 2 0", "0 0 1 2 3 0"},  // A
        {"0 2 2 1 0 0", "0 2 3 1 0 0"},  // E
        {"X X 0 2 3 2", "0 0 0 1 3 2"},  // D
        {"X 0 2 2 1 0", "0 0 2 3 1 0"},  // A m
        {"0 2 2 0 0 0", "0 1 2 0 0 0"},  // E m
        {"X X 0 2 3 1", "0 0 0 2 3 1"},  // D m
        {"0 2 0 1 0 0", "0 2 0 1 0 0"},  // E 7
        {"X 0 2 0 2 0", "0 0 1 0 2 0"},  // A 7
        {"X X 0 2 1 2", "0 0 0 2 1 3"},  // D 7
        {"X 2 1 2 0 2", "0 2 1 3 0 4"},  // B 7
        {"0 0 0 0 0 0", "0 0 0 0 0 0"}, {"X X X X X X", "0 0 0 0 0 0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fingers(c.frets), c.fingers) << c.frets;
}

// Where fret number = finger number would be wrong: a finger twice on one fret
// across open strings, fingers out of fret order, a stretch a hand avoids.
TEST(FingerNumbers, PositionsWhoseFingeringIsNotTheFretNumbers) {
    const Case cases[] = {
        {"3 2 0 0 0 3", "2 1 0 0 0 3"},  // G
        {"3 2 0 0 3 3", "2 1 0 0 3 4"},  // G with the third on the B string
        {"3 2 0 0 0 1", "3 2 0 0 0 1"},  // G 7
        {"X 3 2 3 1 0", "0 3 2 4 1 0"},  // C 7
        {"X 3 2 0 3 3", "0 2 1 0 3 4"},  // C add9
        {"X X 3 2 1 1", "0 0 3 2 1 1"},  // small F: the index lies across two strings
        {"X 5 7 7 6 5", "0 1 3 4 2 1"},  // D m, A shape
        {"X X 7 9 10 9", "0 0 1 2 4 3"},
        {"8 7 9 X 8 7", "2 1 4 0 3 1"},  // the finger on the D string damps the G under the barre
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fingers(c.frets), c.fingers) << c.frets;
}

TEST(FingerNumbers, BarreShapesOfEveryRoot) {
    for (int fret = 1; fret <= 12; ++fret) {
        EXPECT_EQ(Fingers(Shifted("0 2 2 1 0 0", fret)), "1 3 4 2 1 1") << "E shape at " << fret;
        EXPECT_EQ(Fingers(Shifted("0 2 2 0 0 0", fret)), "1 3 4 1 1 1") << "E m shape at " << fret;
        EXPECT_EQ(Fingers(Shifted("X 0 2 2 2 0", fret)), "0 1 3 3 3 1") << "A shape at " << fret;
        EXPECT_EQ(Fingers(Shifted("X 0 2 2 1 0", fret)), "0 1 3 4 2 1") << "A m shape at " << fret;
    }
}

// Partial barres with one finger, a muted string under the barre, a second
// barre of the ring finger, and a finger arching over a lower one.
TEST(FingerNumbers, ShapesChordBooksPrint) {
    const Case cases[] = {
        {"0 2 2 0 2 2", "0 1 1 0 2 3"},     // E m6/9: the index across two strings
        {"1 X 3 2 3 1", "1 0 3 2 4 1"},     // F without its A string
        {"6 4 X 5 6 4", "3 1 0 2 4 1"},     // the muted D string under the barre
        {"8 8 10 10 10 8", "1 1 3 3 3 1"},  // F with the fifth in the bass
        {"7 7 9 8 9 7", "1 1 3 2 4 1"},     // E maj7
        {"X X 3 2 4 3", "0 0 2 1 4 3"},     // F 9 on four strings
        {"8 10 8 7 8 10", "2 3 2 1 2 4"},   // the middle finger arches over the index
        {"11 10 X 12 10 11", "2 1 0 4 1 3"}, {"X X 1 2 X 2", "0 0 1 2 0 3"},  // D# dim
        {"7 X 9 8 9 X", "1 0 3 2 4 0"},  // B 6: no barre, the index damps the A string
        {"X 7 6 7 5 X", "0 3 2 4 1 0"},  // E 7 on four strings
        {"8 7 0 0 8 0", "2 1 0 0 3 0"},  // C add9 high, open strings between
        {"X 0 4 5 0 0", "0 0 1 2 0 0"},  // A m6/9
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fingers(c.frets), c.fingers) << c.frets;
}

TEST(FingerNumbers, BeyondTheHand) {
    const Case cases[] = {
        {"1 2 3 4 5 X", "? ? ? ? ? 0"},  // five fingers needed, no barre can help
        {"1 X X X X 6", "? 0 0 0 0 ?"},  // five frets apart
        {"1 X X X X 5", "1 0 0 0 0 4"},  // four frets apart: the widest stretch
        // An open string under the only barre that could hold the fret-1 notes.
        {"1 0 3 2 1 1", "? 0 ? ? ? ?"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fingers(c.frets), c.fingers) << c.frets;
}

}  // namespace
}  // namespace velmo::testing
