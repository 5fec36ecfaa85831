/*
 * Turns song text into note numbers and bar positions. SongTokens cuts the text into fixed steps,
 * and its callers choose what to keep: ParseSong takes joined marks and bar lines, ReadMelodyFile
 * neither. Steps count from the start of the text, so one missing character shifts the tokens
 * after it. The capacity counts note tokens alone, and CutAtCapacity scans the text separately to
 * tell whether notes were left out.
 */
#include "finder/songs/song.h"

#include "base/text.h"
#include "core/notes.h"

namespace velmo {

namespace {

constexpr std::size_t kTokenLength = 5;

SongTextToken TokenAt(std::string_view text, std::size_t p) {
    std::string_view token = text.substr(p, kTokenLength);
    SongTextToken read{token, PitchFromLetter(token.substr(0, 1)), false, 0};
    read.joined = token.size() > 1 && token[1] == 'a';
    read.octave = token.size() > 2 ? DigitValue(token[2]) : 0;
    return read;
}

// Whether the text holds more note tokens than a song reads.
bool CutAtCapacity(std::string_view text) {
    int notes = 0;
    for (std::size_t p = 0; p < text.size(); p += kTokenLength) {
        // True from note 1001 on: a text of exactly 1000 notes is not cut.
        if (PitchFromLetter(text.substr(p, 1)) > -1 && ++notes > kSongCapacity)
            return true;
    }
    return false;
}

}  // namespace

std::vector<SongTextToken> SongTokens(std::string_view text) {
    std::vector<SongTextToken> tokens;
    int notes = 0;
    for (std::size_t p = 0; p < text.size() && notes < kSongCapacity; p += kTokenLength) {
        tokens.push_back(TokenAt(text, p));
        if (tokens.back().pitchClass > -1)
            ++notes;
    }
    return tokens;
}

Song ParseSong(std::string_view text) {
    Song song;
    song.text = text;
    song.cut = CutAtCapacity(text);
    for (const SongTextToken& token : SongTokens(song.text)) {
        if (token.pitchClass > -1) {
            // Octave 3 with pitch class 4 gives 40, stored as 140 when joined.
            int note = 12 * token.octave + token.pitchClass;
            song.SongNotes.push_back(token.joined ? note + kJoinedFlag : note);
        } else if (token.barLine() && song.SongNoteCount() > 0) {
            // A bar line after the third note stores 2; one before the first note has no index to
            // store.
            song.BarEnds.push_back(song.SongNoteCount() - 1);
        }
    }
    return song;
}

std::vector<std::string> NoteListEntries(const Song& song) {
    std::vector<std::string> entries;
    for (const SongTextToken& token : SongTokens(song.text)) {
        if (token.pitchClass > -1)
            entries.push_back(std::string(token.token) + " " + std::to_string(entries.size()));
    }
    return entries;
}

Song ReadMelodyFile(std::string_view bytes) {
    Song song;
    song.text = bytes;
    song.cut = CutAtCapacity(bytes);
    for (const SongTextToken& token : SongTokens(song.text)) {
        if (token.pitchClass > -1)
            song.SongNotes.push_back(12 * token.octave + token.pitchClass);
    }
    return song;
}

std::optional<Song> ActivationSong(std::string_view melodyLine) {
    constexpr std::size_t kLongestObjectLine = 900;
    if (melodyLine.size() <= 1 || melodyLine.size() >= kLongestObjectLine)
        return std::nullopt;
    return ParseSong(melodyLine);
}

LoadedSongFile LoadSongFile(std::string_view bytes) {
    std::vector<SongTextToken> tokens = SongTokens(bytes);
    // The tokens point into bytes, so the last one's offset plus its length is the number of
    // characters read: a 12-character text ends in a token at 10 of length 2.
    std::size_t read = tokens.empty() ? 0
                                      : std::size_t(tokens.back().token.data() - bytes.data()) +
                                            tokens.back().token.size();
    std::string melodyLine(bytes.substr(0, read));
    Song song = ParseSong(melodyLine);
    // ParseSong saw the shortened line, which holds at most 1000 notes, so the flag must come from
    // the full text.
    song.cut = CutAtCapacity(bytes);
    return {std::move(melodyLine), std::move(song)};
}

}  // namespace velmo
