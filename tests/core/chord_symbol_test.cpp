#include "core/chord_symbol.h"

#include <gtest/gtest.h>

#include "core/notes.h"

namespace velmo {
namespace {

struct SuffixCase {
    IntervalMask mask;
    const char* suffix;
};

TEST(ChordSuffix, NamesChordsByTheOrderedTests) {
    const SuffixCase cases[] = {
        {145, ""},      {1161, "m7"},     {1169, "7"},    {2193, "maj7"},   {657, "6"},
        {1173, "9"},    {585, "\xB0"},    {1097, "\xF8"}, {73, "m5b"},      {273, "aug"},
        {161, "sus4"},  {133, "susadd9"}, {129, "sus"},   {17, "no5 "},     {9, "mno5 "},
        {1, "no5 sus"}, {1185, "sus7/4"}, {1105, "5b/7"}, {213, "4#/add9"}, {2185, "mmaj7"},
        {149, "add9"},  {1683, "9b/6"},   {1717, "13"},
    };
    for (const SuffixCase& c : cases) {
        EXPECT_EQ(ChordSuffix(IntervalsFromMask(c.mask)), c.suffix) << c.mask;
    }
}

TEST(ChordSuffix, ExtensionsDependOnWhatIsAlreadyNamed) {
    // 3, 5, b7, 9, 13 without the eleventh: no "13" set
    EXPECT_EQ(ChordSuffix(IntervalsFromMask(1685)), "9/6");
    // beside a perfect fifth the bit is a flat sixth, without one a sharp fifth
    EXPECT_EQ(ChordSuffix(IntervalsFromMask(1425)), "6b/7");
    EXPECT_EQ(ChordSuffix(IntervalsFromMask(1289)), "m5#/7");
    // both thirds: the minor one is named as a sharp ninth
    EXPECT_EQ(ChordSuffix(IntervalsFromMask(2201)), "maj7/9#");
    // the compound ninth consumes the seventh without noting it
    EXPECT_EQ(ChordSuffix(IntervalsFromMask(1179)), "9b/add9#");
}

TEST(ChordSuffix, EmptyAndNonDigitFormulas) {
    EXPECT_EQ(ChordSuffix(""), "");
    EXPECT_EQ(ChordSuffix("0x4y3"), "");  // non-digits read as 0: a major triad
    EXPECT_EQ(ChordSuffix(" "), "no5 sus");
}

TEST(ChordSuffix, TitleKeepsTheRootCellUntrimmed) {
    EXPECT_EQ(NoteName(0) + ChordSuffix("043"), "C ");
    EXPECT_EQ(NoteName(0) + ChordSuffix("0343"), "C m7");
    EXPECT_EQ(NoteName(6) + ChordSuffix("0433"), "F#7");
}

struct ParseCase {
    const char* symbol;
    IntervalMask mask;
    const char* rest;
};

void ExpectParsed(const ParseCase& c) {
    std::string symbol = c.symbol;
    EXPECT_EQ(ParseChordSymbol(symbol), c.mask) << c.symbol;
    EXPECT_EQ(symbol, c.rest) << c.symbol;
}

TEST(ParseChordSymbol, ReadsTokensAndLeavesTheRest) {
    const ParseCase cases[] = {
        {"", 145, ""},         {"m7", 1161, ""},    {"C#m7", 1161, "C#"}, {"7/9", 1173, "/"},
        {"maj7", 2193, ""},    {"m5b", 73, ""},     {"\xF8", 1097, ""},   {"\xB0", 585, ""},
        {"\xB0\x37", 585, ""}, {"aug", 273, ""},    {"sus4", 161, ""},    {"9", 1173, ""},
        {"add9", 149, ""},     {"6", 657, ""},      {"no 5", 17, ""},     {"min", 137, ""},
        {"M", 145, ""},        {"7maj7", 3217, ""}, {"7/9b", 1171, "/"},  {"9b", 1171, ""},
        {"13", 1681, ""},      {"add9b", 147, ""},  {"11#", 1233, ""},    {"Gm6/9", 1677, "G/"},
    };
    for (const ParseCase& c : cases)
        ExpectParsed(c);
}

TEST(ParseChordSymbol, VocabularyQuirksThatAreKept) {
    // "2" counts like "9": the minor seventh comes with it
    ExpectParsed({"sus2", 1157, ""});
    // the namer's "no5 " is not the parser's "no 5": read back with a fifth
    ExpectParsed({"no5 ", 145, "no5 "});
    // the accidental stands after the number only
    ExpectParsed({"m7b5", 1161, "b5"});
}

TEST(ParseChordSymbol, ReadsBackWhatTheNamerWrites) {
    for (IntervalMask mask : {145, 137, 1161, 1169, 2193, 585, 1097, 273, 161, 1173}) {
        std::string symbol = ChordSuffix(IntervalsFromMask(mask));
        EXPECT_EQ(ParseChordSymbol(symbol), mask) << mask;
    }
}

TEST(FindAndRemove, RemovesTheFirstOccurrenceOnly) {
    std::string text = "ab7cd7";
    EXPECT_EQ(FindAndRemove(text, "7"), 3);
    EXPECT_EQ(text, "abcd7");
    EXPECT_EQ(FindAndRemove(text, "M"), 0);  // case-sensitive
    EXPECT_EQ(FindAndRemove(text, "cd7"), 3);
    EXPECT_EQ(text, "ab");
    EXPECT_EQ(FindAndRemove(text, ""), 0);
    EXPECT_EQ(text, "ab");
}

}  // namespace
}  // namespace velmo
