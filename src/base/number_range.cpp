/*
 * Tests a typed text against a range, words the refusal, and can pull a value into the range
 * instead. admits checks the shape before the value, while bounded skips the shape check and
 * clamps whatever the parser returns.
 */
#include "base/number_range.h"

#include <algorithm>
#include <cctype>

#include "base/text.h"

namespace velmo {

namespace {

// A plain decimal number: an optional sign, digits, and (when allowed) one
// decimal point with digits.
bool IsNumber(std::string_view text, bool whole) {
    std::string trimmed = Trim(text);
    std::size_t i = 0;
    if (i < trimmed.size() && (trimmed[i] == '-' || trimmed[i] == '+'))
        ++i;
    bool digits = false, point = false;
    // "5." and ".5" pass when whole is false; "", "-", "." and "1e3" do not.
    for (; i < trimmed.size(); ++i) {
        // isdigit is undefined for negative char values, which bytes above 127 can be.
        unsigned char c = static_cast<unsigned char>(trimmed[i]);
        if (std::isdigit(c)) {
            digits = true;
        } else if (c == '.' && !whole && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

std::string NumberText(double value, bool whole) {
    return whole ? std::to_string(long(value)) : DecimalText(value);
}

}  // namespace

bool NumberRange::admits(std::string_view text) const {
    if (!IsNumber(text, whole))
        return false;
    double value = RealValue(text);
    return value >= lowest && value <= highest;
}

std::string NumberRange::refusal() const {
    return name + ": " + (whole ? "un numero intero" : "un numero") + " da " +
           NumberText(lowest, whole) + " a " + NumberText(highest, whole) + ".";
}

double NumberRange::bounded(std::string_view text) const {
    double value = whole ? double(NumericValue(text)) : RealValue(text);
    // Needs lowest <= highest, as std::clamp demands. In a range from 0 to 24 a parsed 99999
    // becomes 24.
    return std::clamp(value, lowest, highest);
}

bool StringDigits::admits(std::string_view text, int strings) const {
    std::string trimmed = Trim(text);
    if (trimmed.empty() || int(trimmed.size()) > strings)
        return false;
    // Holds for highestDigit 0 to 9, since one character stands for one string. With 3, "0132"
    // passes for six strings and "014" does not.
    char highest = char('0' + highestDigit);
    return std::all_of(trimmed.begin(), trimmed.end(),
                       [highest](char c) { return c >= '0' && c <= highest; });
}

std::string StringDigits::refusal(int strings) const {
    std::string digits = "da 1 a " + std::to_string(strings) + " cifre, una per corda";
    if (highestDigit == 1)
        return name + ": " + digits + " (1 la corda suona, 0 no).";
    return name + ": " + digits + ", ciascuna da 0 a " + std::to_string(highestDigit) + ".";
}

}  // namespace velmo
