/*
 * Small text helpers without shared state: reading and writing numbers, trimming and cutting,
 * ASCII letter case, and conversion between Latin-1 and UTF-8. The number readers take the longest
 * valid start of a text and give 0 when there is none, so they need no error path. Results do not
 * depend on the locale. Most functions work on single bytes; only the two converters deal with
 * characters of several bytes.
 */
#include "base/text.h"

#include <cctype>
#include <charconv>
#include <limits>

namespace velmo {

int DigitValue(char c) {
    return (c >= '0' && c <= '9') ? c - '0' : 0;
}

long NumericValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    // The sign must touch the digits: "-5x" gives -5, but "- 5" gives 0.
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long value = 0;
    // Below this limit one more digit cannot overflow: value * 10 + 9 stays under the maximum.
    // Digits past it are dropped, so with a 64-bit long "12345678901234567890" reads as
    // 1234567890123456789.
    constexpr long kLimit = std::numeric_limits<long>::max() / 10 - 10;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (value < kLimit)
            value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

double RealValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    std::size_t start = i;
    // Moves i past a run of digits and tells whether there was at least one.
    auto digits = [&] {
        std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i > from;
    };
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    bool any = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        // The |= always calls digits(), which must run to move i. A short-circuiting || would
        // leave i at the point and read "1.5" as 1.
        any |= digits();
    }
    // "5." and ".5" are numbers, while "." or a lone sign is not.
    if (!any)
        return 0;
    std::size_t mantissaEnd = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            ++i;
        // An exponent without digits is given back, so "2e+" reads as 2.
        if (!digits())
            i = mantissaEnd;
    }
    // from_chars takes no "+" and ignores the locale, as a typed number is read.
    if (text[start] == '+')
        ++start;
    double value = 0;
    auto [end, error] = std::from_chars(text.data() + start, text.data() + i, value);
    // from_chars reports too large and too small alike and leaves value alone, so the exponent's
    // sign tells them apart: "1e-999" gives 0 and "-1e999" the lowest finite double.
    if (error == std::errc::result_out_of_range) {
        bool tiny = text.substr(mantissaEnd, i - mantissaEnd).find('-') != std::string_view::npos;
        double huge = std::numeric_limits<double>::max();
        return tiny ? 0 : (text[start] == '-' ? -huge : huge);
    }
    return end == text.data() + start ? 0 : value;
}

std::string DecimalText(double value) {
    char buffer[32];
    // The comparison turns negative zero into plain 0, which avoids "-0". Fifteen significant
    // digits hide binary rounding: 0.1 + 0.2 gives "0.3".
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? 0.0 : value,
                                      std::chars_format::general, 15);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string TrimRight(std::string_view text) {
    std::size_t end = text.size();
    // Only spaces are trimmed, here and in TrimLeft(); tabs and line ends stay.
    while (end > 0 && text[end - 1] == ' ')
        --end;
    return std::string(text.substr(0, end));
}

std::string TrimLeft(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ')
        ++start;
    return std::string(text.substr(start));
}

std::string Trim(std::string_view text) {
    return TrimLeft(TrimRight(text));
}

std::string PadRight(std::string_view text, std::size_t width) {
    // The result is exactly width bytes long, so a longer text is cut.
    std::string result(text.substr(0, width));
    result.resize(width, ' ');
    return result;
}

std::string Mid(std::string_view text, std::size_t start, std::size_t count) {
    // Positions count from 1: Mid("guitar", 2, 3) gives "uit". A start of 0 or past the end gives
    // the empty text, and a count that is too large stops at the end.
    if (start < 1 || start > text.size())
        return {};
    return std::string(text.substr(start - 1, count));
}

static char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Bytes outside A to Z must match exactly, so accented letters differ by case.
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

std::string ToLowerAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = LowerAscii(c);
    return result;
}

std::string Latin1ToUtf8(std::string_view latin1) {
    std::string out;
    out.reserve(latin1.size());
    // The unsigned type keeps bytes from 0x80 up positive for the test and the shift. 0xE8 becomes
    // 0xC3 0xA8: its top two bits go into the first byte, its low six into the second.
    for (unsigned char c : latin1) {
        if (c < 0x80) {
            out += char(c);
        } else {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string Utf8ToLatin1(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned char c = utf8[i];
        if (c < 0x80) {
            out += char(c);
            ++i;
            continue;
        }
        // The leading bits of the first byte tell how many bytes follow; 0 marks a byte that
        // cannot start a sequence.
        int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 0;
        unsigned code = extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        // The last byte of the sequence must lie inside the text, so a character cut off at the
        // end counts as invalid.
        bool valid = extra > 0 && i + extra < utf8.size();
        for (int k = 1; valid && k <= extra; ++k) {
            unsigned char next = utf8[i + k];
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid) {
            out += char(c);  // not UTF-8: keep the byte as Latin-1
            // Only one byte is skipped, so the next may still begin a valid sequence.
            ++i;
            continue;
        }
        // 0xC3 0xA8 gives (3 << 6) | 0x28 = 0xE8. A character beyond Latin-1 becomes a single "?",
        // however many bytes it took.
        out += code <= 0xFF ? char(code) : '?';
        i += extra + 1;
    }
    return out;
}

}  // namespace velmo
