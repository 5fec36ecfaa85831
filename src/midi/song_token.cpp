/*
 * Converts between song text and MIDI notes. TokenKind sorts a token by its letter and separator
 * so that callers can find where groups begin and end, and ReadTokenGroup turns a group into notes
 * and a length. AppendSongToken goes the other way, with SongRangeNote keeping the octave to a
 * single digit.
 */
#include "midi/song_token.h"

#include <cstdio>

#include "base/text.h"

namespace velmo {

int TokenKind(std::string_view text, std::size_t k) {
    if (kTokenLength * k + kTokenLength > text.size())
        return kKindPastEnd;
    std::string_view token = text.substr(kTokenLength * k, kTokenLength);
    std::size_t at = kSongAlphabet.find(token[0]);
    int kind = at == std::string_view::npos ? 0 : int(at) + 1;
    return token[1] == kChordSeparator ? kind + kKindContinuation : kind;
}

TokenGroup ReadTokenGroup(std::string_view group) {
    TokenGroup read;
    std::size_t count = group.size() / kTokenLength;
    bool dotted = false;
    for (std::size_t i = 0; i < count; ++i) {
        std::string_view token = group.substr(i * kTokenLength, kTokenLength);
        // For an absent letter, npos + 1 wraps to 0, which gives the -2.
        int pc = int(kSongAlphabet.find(token[0]) + 1) - 2;  // "p" -1, "c" 0; absent -2
        if (token[1] != kChordSeparator)
            dotted = token[1] != ' ';
        if (pc > -1)
            read.notes.push_back({int(i), 36 + pc + 12 * int(NumericValue(token.substr(2, 1)))});
        if (i + 1 == count) {
            long code = NumericValue(token.substr(3, 2));
            read.quarters = code == 0 ? 0 : 2.0 / double(code) * (dotted ? 1.5 : 1.0);
        }
    }
    return read;
}

int SongRangeNote(int note) {
    constexpr int kLowest = 36, kHighest = 36 + 10 * 12 - 1;
    // Adding 11 rounds the octaves up: 30 needs (6 + 11) / 12 = 1 and becomes 42, while 24 also
    // needs just one and lands on 36.
    if (note < kLowest)
        note += 12 * ((kLowest - note + 11) / 12);
    if (note > kHighest)
        note -= 12 * ((note - kHighest + 11) / 12);
    return note;
}

void AppendSongToken(std::string& text, int note, char separator, std::string_view durationDigits) {
    // n lies in 0..119, so the octave is one digit: note 61 gives 25, letter "C" and octave 2.
    int n = SongRangeNote(note) - 36;
    text += kSongNoteLetters[std::size_t(n % 12)];
    text += separator;
    text += char('0' + n / 12);
    text += durationDigits;
}

std::string MakeSongToken(int note, int durationCode, bool dotted) {
    char digits[16];
    // The code must lie in 0..99, or the token is no longer five characters long.
    std::snprintf(digits, sizeof digits, "%02d", durationCode);
    std::string token;
    AppendSongToken(token, note, dotted ? '.' : ' ', digits);
    return token;
}

}  // namespace velmo
