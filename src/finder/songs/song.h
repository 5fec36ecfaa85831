// The current song of the melody-to-tablature tool: the notes of a song text
// as absolute notes (12 x octave + pitch class), with the bar lines between
// them. A song text is read five characters at a time: letter, separator,
// octave digit and two duration digits.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

inline constexpr int kSongCapacity = 1000;
inline constexpr const char* kMessageSongCut =
    "Il brano ha pi\xF9 di 1000 note: sono state lette solo le prime 1000.";
inline constexpr int kJoinedFlag = 100;  // added to a note that sounds with the one before

struct Song {
    std::string text;            // the song text the notes were read from
    std::vector<int> SongNotes;  // absolute note, plus kJoinedFlag when joined
    std::vector<int> BarEnds;    // for each bar line, the index of the last note before it
    bool cut = false;            // the text holds more notes than were read

    int SongNoteCount() const { return int(SongNotes.size()); }
    int BarCount() const { return int(BarEnds.size()); }
};

inline int AbsoluteNote(int songNote) {
    return songNote % kJoinedFlag;
}
inline bool IsJoined(int songNote) {
    return songNote >= kJoinedFlag;
}

// One five-character step through a song text; the token may be shorter at
// the end of the text.
struct SongTextToken {
    std::string_view token;
    int pitchClass;  // of the letter; -1 for anything that is not a note letter
    bool joined;     // the separator is "a"
    int octave;      // the octave digit's value, 0 when it is not a digit
    bool barLine() const { return !token.empty() && token[0] == '\\'; }
};

// The tokens of a text in order, up to its end or its 1000th note token.
// They point into `text`.
std::vector<SongTextToken> SongTokens(std::string_view text);

// Reads a song text into a song: every note token, and the bar lines after
// a first note; rests, the end mark and other characters are passed over.
// Reading stops at the 1000th note (the song then says it was cut).
Song ParseSong(std::string_view text);

// The dialog's note list: per note its token, a blank and its index.
std::vector<std::string> NoteListEntries(const Song& song);

// A melody file as the main window imports it: its note tokens as plain
// notes (the separator is not read), without bar lines, at most 1000 (the
// song then says it was cut).
Song ReadMelodyFile(std::string_view bytes);

// What the finder reads from the melody line each time it is activated: the
// line read as a song, or nothing (the song stays as it is) for a line of at
// most one character and for a line of 900 characters or more, which no
// object of the main window writes: such a line comes from a song loaded in
// the finder, which is the current song already.
std::optional<Song> ActivationSong(std::string_view melodyLine);

// A song file as the finder loads it: the melody line it becomes (the
// characters read up to the 1000th note) and the song read from it.
struct LoadedSongFile {
    std::string melodyLine;
    Song song;
};
LoadedSongFile LoadSongFile(std::string_view bytes);

}  // namespace velmo
