#include "core/mode_name.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

TEST(ModeName, NamesTheNearestReferenceMode) {
    const struct {
        const char* intervals;
        const char* name;
    } cases[] = {
        {"0221222", "Ionico "},
        {"0222122", "Lidio "},
        {"0212213", "Min Armonica "},
        {"0221213", "Ionico 6b "},  // harmonic major: ties with Min Armonica, the first wins
        {"0221212", "Misolidio 6b "},
        {"0131212", "Frigio 3# "},
        {"0221222 ", "Ionico "},  // trailing blanks are not counted
        {" 221222", "Ionico "},   // a leading blank counts as a character of value 0
        {"1221222", "Lidio 1# 2# 3# 5# 6# 7# "},  // running totals: nearly every degree differs
        {"0x21222", "Ionico 2b 3b 4b 5b 6b 7b "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ModeName(c.intervals), c.name) << c.intervals;
}

TEST(ModeName, EveryReferenceModeNamesItself) {
    for (const ReferenceMode& mode : kReferenceModes) {
        EXPECT_EQ(ModeName(mode.intervals), std::string(mode.name) + " ");
    }
}

TEST(ModeName, OtherLengthsAreNamedAsChords) {
    EXPECT_EQ(ModeName("043"), "");
    EXPECT_EQ(ModeName("0343"), "m7");
    EXPECT_EQ(ModeName(""), "");
    EXPECT_EQ(ModeName("02212221"), "maj7/9/4/6");
}

}  // namespace
}  // namespace velmo
