/*
 * Checks the lenient reading of numbers from text and their shortest printed form.
 */
#include "base/text.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

TEST(RealValue, ReadsAsATypedNumber) {
    struct Case {
        const char* text;
        double value;
    };
    // Reading stops at the first character that cannot continue the number: "1,5" gives 1, and
    // "1e" gives 1 because the exponent has no digits. Text without a number gives 0.
    const Case cases[] = {
        {"0.4", 0.4}, {" .5", 0.5},     {"-2.25x", -2.25}, {"+3", 3},     {"1e2", 100},
        {"1e", 1},    {"2.5e-1", 0.25}, {"", 0},           {"abc", 0},    {"-", 0},
        {"1,5", 1},   {".", 0},         {"7.", 7},         {"1e-999", 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(RealValue(c.text), c.value) << c.text;
    EXPECT_GT(RealValue("1e999"), 1e300);
}

TEST(DecimalText, ShortestWithFifteenDigits) {
    EXPECT_EQ(DecimalText(0), "0");
    // Negative zero must not print a sign.
    EXPECT_EQ(DecimalText(-0.0), "0");
    EXPECT_EQ(DecimalText(0.4), "0.4");
    EXPECT_EQ(DecimalText(2.5), "2.5");
    EXPECT_EQ(DecimalText(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(DecimalText(100), "100");
}

}  // namespace
}  // namespace velmo
