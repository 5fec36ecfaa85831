// Small text helpers shared by the engines. Texts are Latin-1 bytes held in
// std::string; positions and lengths count bytes.
#pragma once

#include <string>
#include <string_view>

namespace velmo {

// The numeric value of one interval digit: '0'..'9' give 0..9, anything else 0.
int DigitValue(char c);

// The numeric value of a text as a typed number is read: leading blanks are
// skipped, an optional sign and the digits that follow are read, the rest is
// ignored. No digits give 0. The value saturates instead of overflowing.
long NumericValue(std::string_view text);
// The same for a number that may have a decimal part after a "." ("1.5").
double RealValue(std::string_view text);

// The same for a real number: the digits may hold one decimal point and be
// followed by an exponent ("0.4", ".5", "1e2"); no digits give 0.
double RealValue(std::string_view text);

// A real number as the windows write it: up to 15 significant digits, no
// trailing zeros, no leading blank ("0.4", "0", "0.333333333333333").
std::string DecimalText(double value);

std::string TrimRight(std::string_view text);  // removes trailing blanks
std::string TrimLeft(std::string_view text);   // removes leading blanks
std::string Trim(std::string_view text);

// The first `width` characters of text padded with blanks.
std::string PadRight(std::string_view text, std::size_t width);

// Characters from 1-based position `start`, at most `count` of them; past the
// end gives the empty text.
std::string Mid(std::string_view text, std::size_t start, std::size_t count = std::string::npos);

// Case-insensitive comparison of ASCII letters, as file and key names are matched.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string ToLowerAscii(std::string_view text);

// Latin-1 bytes to UTF-8 and back (characters outside Latin-1 become '?').
std::string Latin1ToUtf8(std::string_view latin1);
std::string Utf8ToLatin1(std::string_view utf8);

inline constexpr char kDegreeSign = '\xB0';   // "°"
inline constexpr char kSlashedO = '\xF8';     // "ø"
inline constexpr char kSectionSign = '\xA7';  // "§"
inline constexpr char kTab = '\t';
inline constexpr const char* kLineEnd = "\r\n";  // files are written with CR LF

}  // namespace velmo
