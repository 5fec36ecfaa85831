// A song sheet as a guitarist keeps it: a ChordPro file (lyrics with chords
// in brackets, "[Am]", and directives in braces, "{title: ...}") or a plain
// sheet of chord lines over lines of words. The reader keeps every line as
// it was read, so that the song can be written back with only its chords
// changed, and finds in it the title and the directives a sheet uses, every
// chord in the order it is played with the line it stands on, and the chords
// the song defines itself.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"

namespace velmo {

// A song sheet is a text file of a few pages; nothing larger is read.
inline constexpr std::uintmax_t kMaxSongSheetBytes = 1 << 20;

// One chord where the song plays it ("N.C." is no chord and is left out).
struct SheetChord {
    std::string symbol;      // Latin-1, as written
    int line = 0;            // 1-based line of the file
    std::size_t start = 0;   // the symbol's first byte in its line as read
    std::size_t length = 0;  // the symbol's bytes in that line
    int transpose = 0;       // what the {transpose} in force at the chord asks
};

// A chord the song defines: {define: NAME base-fret B frets F1 ... [fingers ...]}.
struct ChordDefinition {
    std::string name;  // Latin-1
    int line = 0;
    std::vector<int> frets;    // lowest string first: -1 muted, 0 open, else the fret on the neck
    std::vector<int> fingers;  // lowest string first, 0 for none; empty when not given
};

// What a line of the file is, as the writer needs to know it.
enum class SheetLineKind {
    Lyrics,      // words, perhaps with chords in brackets
    ChordLine,   // a line of chord symbols over the line of words below it
    Directive,   // any directive the writer copies as it is
    Definition,  // {define: ...}: the writer gives its own definitions instead
    Transpose,   // {transpose: N}: the writer writes the chords transposed instead
    Capo,        // {capo: N}
    Tab,         // a line of a tab block, or its start or end: kept as it is
    Comment,     // "#" at the start of the line
};

struct SongSheet {
    // Latin-1 texts of the directives (empty when the song has none).
    std::string title, subtitle, artist, key;
    std::optional<int> capo;        // the song's {capo: N}
    bool chordsOverLyrics = false;  // read as chord lines over words
    std::vector<SheetChord> chords;
    std::vector<ChordDefinition> definitions;
    std::vector<std::string> lines;  // as read (bytes of the file), without their ends
    std::vector<SheetLineKind> kinds;
    // The lines of the song's head: the directives and comments before its
    // first words, chords, tab or section.
    std::size_t headLines = 0;
    // What the reader passed over, one message each (a definition it cannot read).
    std::vector<std::string> notes;
};

struct SongSheetRead {
    std::optional<SongSheet> sheet;
    Outcome outcome;  // Invalid: why the text is no song sheet, naming the line
};

// The text of a song sheet in UTF-8 (a byte that is not UTF-8 is taken as
// Latin-1). A text with control bytes (a binary file) is refused, and so is
// a bracket or a brace left open or closed without opening.
SongSheetRead ReadSongSheet(std::string_view bytes);
// The same from a file of at most kMaxSongSheetBytes.
SongSheetRead ReadSongSheetFile(const std::filesystem::path& path);

// Whether a chord symbol means no chord ("N.C.", "NC").
bool IsNoChord(std::string_view symbol);

}  // namespace velmo
