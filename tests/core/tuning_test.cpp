/*
 * Checks how tuning texts are read into an Instrument and written back. ApplyTuningText takes a
 * text in groups of three characters, an octave digit and a two-character note cell, and fills the
 * strings from the last index down to 0; TuningText and StringLabel go the other way. A refused
 * text or string count leaves the strings as they were.
 */
#include "core/tuning.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

using Strings = std::array<int, kMaxStrings>;

TEST(ApplyTuningText, TheBuiltInEntrySetsTheStandardTuning) {
    Instrument instrument;
    instrument.lastString = 2;
    // Zeroed so that whole arrays can be compared: Strings fills its missing slots with 0, and
    // reading six groups leaves the slots past the sixth alone.
    instrument.openStringPitch.fill(0);
    ASSERT_TRUE(ApplyTuningText(instrument, TuningTextOfEntry(StandardTuningEntry())));
    EXPECT_EQ(instrument.lastString, 5);
    EXPECT_EQ(instrument.openStringPitch, (Strings{4, 11, 7, 2, 9, 4}));
    EXPECT_EQ(instrument.openStringOctave, (Strings{2, 1, 1, 1, 0, 0}));
}

TEST(ApplyTuningText, ReadsGroupsLowestStringFirst) {
    Instrument instrument;
    // The second group is one character short and still counts: 0D# goes to string 1 and 0A to
    // string 0.
    ASSERT_TRUE(ApplyTuningText(instrument, "0D#0A"));
    EXPECT_EQ(instrument.lastString, 1);
    EXPECT_EQ(instrument.openStringPitch[1], 3);
    EXPECT_EQ(instrument.openStringOctave[1], 0);
    EXPECT_EQ(instrument.openStringPitch[0], 9);
    EXPECT_EQ(instrument.openStringPitch[2], 7);  // past the last string: kept
}

TEST(ApplyTuningText, StringCountFollowsTheLength) {
    const struct {
        const char* text;
        int strings;
    } cases[] = {
        {"0E 0A 1D 1G 1B 2E", 6},
        {"0E 0A 1D 1G 1B 2E ", 6},
        {"0E 0A 1D 1G 1B 2", 5},
        {"0E", 1},
    };
    // The counts agree with (length + 1) / 3 in whole numbers: 17 and 18 characters give 6, 16
    // gives 5 and 2 gives 1.
    for (const auto& c : cases) {
        Instrument instrument;
        ASSERT_TRUE(ApplyTuningText(instrument, c.text)) << c.text;
        EXPECT_EQ(instrument.stringCount(), c.strings) << c.text;
    }
}

TEST(ApplyTuningText, RefusesTextsWithNoStringOrTooManyStrings) {
    for (std::string text : {std::string(), std::string("0"), std::string(15 * 3, 'x')}) {
        Instrument instrument;
        EXPECT_FALSE(ApplyTuningText(instrument, text)) << text.size();
        EXPECT_EQ(instrument.lastString, 5);
        EXPECT_EQ(instrument.openStringPitch, Instrument{}.openStringPitch);
    }
    Instrument instrument;
    EXPECT_TRUE(ApplyTuningText(instrument, std::string(14 * 3, 'x')));
    EXPECT_EQ(instrument.stringCount(), 14);
}

TEST(PitchFromTuningCell, UnknownCellsGivePitchClassZero) {
    const struct {
        const char* cell;
        int pitch;
    } cases[] = {
        {"C ", 0}, {"C#", 1}, {"B ", 11}, {"E ", 4}, {"xy", 0},
        {"e ", 0}, {"  ", 0}, {"#D", 2},  // found between two cells: halfway values round to even
        {" F", 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PitchFromTuningCell(c.cell), c.pitch) << c.cell;
    Instrument instrument;
    ASSERT_TRUE(ApplyTuningText(instrument, "xQ?0E "));
    EXPECT_EQ(instrument.openStringPitch[1], 0);
    EXPECT_EQ(instrument.openStringOctave[1], 0);
    EXPECT_EQ(instrument.openStringPitch[0], 4);
}

TEST(TuningText, WritesEveryGroupInThreeCharacters) {
    Instrument standard;
    EXPECT_EQ(TuningText(standard), "0E 0A 1D 1G 1B 2E ");
    EXPECT_EQ(StringLabel(standard, 0), "2E ");
    std::string entry = TuningEntry("Mia", TuningText(standard));
    EXPECT_EQ(entry, "Mia\t0E 0A 1D 1G 1B 2E ");
    Instrument readBack;
    // A default instrument already has the standard pitches, so they are cleared to prove that
    // reading restores them.
    readBack.openStringPitch.fill(0);
    ASSERT_TRUE(ApplyTuningText(readBack, TuningTextOfEntry(entry)));
    EXPECT_EQ(readBack.openStringPitch, standard.openStringPitch);
    EXPECT_EQ(readBack.openStringOctave, standard.openStringOctave);
    EXPECT_EQ(TuningTextOfEntry("0D 0A"), "0D 0A");  // no TAB: the whole text
}

TEST(SetStringCount, ZeroChangesNothingAndTooManyIsRefused) {
    const struct {
        const char* answer;
        bool changed;
        bool refused;
        int strings;
    } cases[] = {
        {"7", true, false, 7},  {" 4", true, false, 4}, {"14", true, false, 14},
        {"0", false, false, 6}, {"", false, false, 6},  {"sei", false, false, 6},
        {"15", false, true, 6}, {"-2", false, true, 6}, {"99999999999", false, true, 6},
    };
    for (const auto& c : cases) {
        Instrument instrument;
        // There are three outcomes: changed, refused with a text, or neither. An answer without a
        // number counts as 0 and does nothing, while a negative or oversized one is refused.
        StringCountResult result = SetStringCount(instrument, c.answer);
        EXPECT_EQ(result.changed, c.changed) << c.answer;
        EXPECT_EQ(!result.refusal.empty(), c.refused) << c.answer;
        EXPECT_EQ(instrument.stringCount(), c.strings) << c.answer;
    }
    Instrument instrument;
    SetStringCount(instrument, "7");
    EXPECT_EQ(StringLabel(instrument, 6), "0C ");  // never tuned
}

}  // namespace
}  // namespace velmo
