// Note names, melody letters and the layout strings of the keyboard and staff.
#pragma once

#include <string>
#include <string_view>

namespace velmo {

// Pitch class k is named by the two characters at 0-based offset 2k.
inline constexpr std::string_view kNoteNames = "C C#D D#E F F#G G#A A#B ";

// Melody letters: "p" a rest, then the twelve pitch classes, then "*" (end of
// song) and "\" (bar line).
inline constexpr std::string_view kNoteLetters = "pcCdDefFgGaAb*\\";

// For pitch class k: the letter index 0..6 (C..B) it is drawn on.
inline constexpr std::string_view kStaffLetterIndex = "001123344556";
// For pitch class k: '1' when the note is written with a sharp.
inline constexpr std::string_view kSharpSigns = "010100101010";
// For pitch class k: 'l' for a black key of the keyboard, blank for a white one.
inline constexpr std::string_view kBlackKeys = " l l  l l l ";

// The two-character cell of pitch class pc (taken modulo 12).
std::string NoteName(int pc);

// The melody letter of pitch class pc (taken modulo 12).
char NoteLetter(int pc);

// The pitch class of a melody letter, or -1 for a rest, "*", "\" or any other text.
int PitchFromLetter(std::string_view letter);

// The pitch class whose cell is `cell` (exact two characters), or -1.
int PitchFromNoteName(std::string_view cell);

}  // namespace velmo
