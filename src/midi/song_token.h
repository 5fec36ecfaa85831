// Song tokens: a song is a text of 5-character tokens, each a letter, a
// separator ("a" joins the token to the one before as a chord, " " a plain
// note, any other character a dotted note), an octave digit and a two-digit
// duration code (the note lasts 2 / code quarter notes).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmo {

inline constexpr std::size_t kTokenLength = 5;

// "p" rest, the twelve note letters, "*" end of song, "\" bar line, "!" the
// kind of a token past the end of the text.
inline constexpr std::string_view kSongAlphabet = "pcCdDefFgGaAb*\\!";
inline constexpr std::string_view kSongNoteLetters = "cCdDefFgGaAb";
inline constexpr char kChordSeparator = 'a';

inline constexpr int kKindRest = 1;
inline constexpr int kKindEndOfSong = 14;
inline constexpr int kKindPastEnd = 16;
inline constexpr int kKindContinuation = 100;  // added for a chord continuation

// 16 past the end of the text; otherwise the 1-based position of token k's
// letter in the song alphabet (0 when absent), plus 100 for a continuation.
int TokenKind(std::string_view text, std::size_t k);

// The notes of a token group (a token and the continuation tokens after it)
// as a player sounds them: the MIDI note of every note token (36 + pitch
// class + 12 x octave, before any transposition) with its position in the
// group, and the group's length in quarter notes, which its last token
// gives (2 / code, times 1.5 when dotted; a continuation keeps the dotted
// mark of the token before it). A last token with the code 0, or with no
// number, gives the length 0. A trailing incomplete token is ignored.
struct GroupNote {
    int position;
    int note;
};
struct TokenGroup {
    std::vector<GroupNote> notes;
    double quarters = 0;
};
TokenGroup ReadTokenGroup(std::string_view group);

// A note number moved by whole octaves into the range a token can write
// (octave digit 0..9 from note 36), keeping its letter.
int SongRangeNote(int note);

// Appends the token of a MIDI note (moved into the song range first): its
// letter, the separator, its octave digit and the two duration digits.
void AppendSongToken(std::string& text, int note, char separator, std::string_view durationDigits);

// The token of a MIDI note, a duration code and the dotted flag: letter,
// "." or blank, octave digit, the code in two digits.
std::string MakeSongToken(int note, int durationCode, bool dotted);

}  // namespace velmo
