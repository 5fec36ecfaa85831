/*
 * Reads a song sheet, either ChordPro or plain chord lines over words, into a SongSheet whose
 * lines stay as they were read. The bytes are split into lines and tested for control bytes, the
 * whole text decides which of the two forms it has, and SheetReader then classifies line after
 * line, collecting chords, definitions and head values. A chord is stored as a symbol with its
 * byte place in the line, which lets WriteChordPro replace it there. The first error ends the
 * reading, and the result then carries the message without the sheet.
 */
#include "finder/songsheets/song_sheet.h"

#include <algorithm>
#include <cctype>

#include "base/file_io.h"
#include "base/text.h"
#include "finder/connection/path_chords.h"

namespace velmo {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string LineText(int line) {
    return " alla riga " + std::to_string(line);
}

// Tabs, line ends and form feeds belong to a text; other control bytes mean a binary file.
bool IsControlByte(unsigned char c) {
    // Taken as unsigned, so bytes from 0x80 up, such as those of UTF-8 letters, pass.
    return (c < 0x20 && c != '\t' && c != '\r' && c != '\n' && c != '\f') || c == 0x7F;
}

std::string Lower(std::string_view text) {
    return ToLowerAscii(text);
}

bool IsBlank(char c) {
    return c == ' ' || c == kTab;
}

struct Directive {
    std::string name;   // in lower case
    std::string value;  // Latin-1, trimmed
};

// "{name: value}" or "{name value}" or "{name}", the braces already checked.
Directive SplitDirective(std::string_view inner) {
    // The first colon or blank ends the name: "capo 3" and "capo: 3" both give "capo" and "3".
    // With neither, the value is empty.
    std::size_t end = 0;
    while (end < inner.size() && inner[end] != ':' && !IsBlank(inner[end]))
        ++end;
    std::string_view value = end < inner.size() ? inner.substr(end + 1) : std::string_view{};
    return {Lower(Trim(inner.substr(0, end))), Trim(Utf8ToLatin1(value))};
}

bool IsAny(const std::string& name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    // The added blank ends the last word, which would otherwise never be stored.
    for (char c : std::string(text) + " ") {
        if (IsBlank(c)) {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

// A fret of a definition: a number, or "x", "X", "N", "-1" for a muted string.
std::optional<int> DefinitionFret(const std::string& word) {
    if (word == "x" || word == "X" || word == "N" || word == "-1")
        return -1;
    // Two digits at most, so 0 to 99; this also keeps stoi clear of overflow and of text it would
    // throw on.
    if (word.empty() || word.size() > 2 ||
        !std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(word);
}

// "NAME base-fret B frets F1 F2 ... [fingers G1 G2 ...]"; the frets are
// counted from the base fret (1 is the base fret itself), 0 open, x muted.
std::optional<ChordDefinition> ReadDefinition(const std::string& value, int line) {
    std::vector<std::string> words = Words(value);
    if (words.empty())
        return std::nullopt;
    ChordDefinition definition{words[0], line, {}, {}};
    int baseFret = 1;
    // The list that the next words go into. While it is null, right after the name or a base fret,
    // only a keyword may follow, and any other word refuses the definition.
    std::vector<int>* filling = nullptr;
    for (std::size_t i = 1; i < words.size(); ++i) {
        std::string word = Lower(words[i]);
        if (word == "base-fret") {
            if (i + 1 >= words.size())
                return std::nullopt;
            std::optional<int> base = DefinitionFret(words[++i]);
            // The same reader serves frets and base fret, so "x" arrives here as -1 and is refused
            // along with 0.
            if (!base || *base < 1)
                return std::nullopt;
            baseFret = *base;
            filling = nullptr;
        } else if (word == "frets") {
            filling = &definition.frets;
        } else if (word == "fingers") {
            filling = &definition.fingers;
        } else if (filling == &definition.fingers) {
            // Fingers are read leniently: a muted mark or an unreadable word counts as 0, whereas
            // an unreadable fret refuses the whole definition.
            definition.fingers.push_back(std::max(DefinitionFret(words[i]).value_or(0), 0));
        } else if (filling == &definition.frets) {
            std::optional<int> fret = DefinitionFret(words[i]);
            if (!fret)
                return std::nullopt;
            definition.frets.push_back(*fret);
        } else {
            return std::nullopt;
        }
    }
    if (definition.frets.empty())
        return std::nullopt;
    // Turns the frets into places on the neck once all words are read, since the base fret may
    // come after them. With base fret 5, a written 3 becomes 7; open (0) and muted (-1) strings
    // stay as they are.
    for (int& fret : definition.frets) {
        if (fret > 0)
            fret += baseFret - 1;
    }
    // Fingers that do not match the frets one to one cannot be assigned to strings, so they are
    // dropped and the frets kept.
    if (!definition.fingers.empty() && definition.fingers.size() != definition.frets.size())
        definition.fingers.clear();
    return definition;
}

bool StartsWithNote(std::string_view word) {
    return !word.empty() && word[0] >= 'A' && word[0] <= 'G';
}

// A line of chord symbols only: every word starts with a note letter (or
// is a bar line or "N.C."), and more than half of them read as chords,
// so that a line of words such as "A Day" stays words.
bool IsChordLine(const std::string& line) {
    std::vector<std::string> words = Words(Utf8ToLatin1(line));
    int chords = 0, symbols = 0;
    for (const std::string& word : words) {
        // These say nothing either way, so a line of bar lines alone has no symbols and is not a
        // chord line.
        if (word == "|" || word == "||" || IsNoChord(word))
            continue;
        if (!StartsWithNote(word))
            return false;
        ++symbols;
        // Only the success of the reading counts here; the chord itself is thrown away.
        PathChord chord;
        chords += ReadChordSymbol(word, chord) ? 1 : 0;
    }
    // One readable symbol out of two fails, as 2 > 2 is false; two out of three pass, as 4 > 3. A
    // blank line has no symbols and fails the first test.
    return symbols > 0 && 2 * chords > symbols;
}

// Classifies the lines of one sheet, which have to come in order from the first, because an open
// tab block and the current transposition carry over from line to line. A line read without error
// adds exactly one entry to `kinds`, and that keeps `kinds` parallel to `lines`.
class SheetReader {
public:
    explicit SheetReader(SongSheet& sheet) : sheet_(sheet) {}

    // The error of the line, or the empty text.
    std::string readLine(const std::string& line, int number, bool chordPro) {
        std::string trimmed = Trim(std::string_view(line));
        // Tested first, so that brackets, braces and "#" inside a tab block are not interpreted.
        // The line that ends the block still counts as part of it.
        if (inTab_) {
            if (IsAny(directiveName(trimmed), {"end_of_tab", "eot"}))
                inTab_ = false;
            return keep(SheetLineKind::Tab);
        }
        if (!trimmed.empty() && trimmed[0] == '#')
            return keep(SheetLineKind::Comment);
        if (!trimmed.empty() && trimmed[0] == '{')
            return readDirective(trimmed, number);
        // In a ChordPro text a line of bare note letters stays words; chord lines are looked for
        // only in the other form.
        if (!chordPro && IsChordLine(line))
            return readChordLine(line, number);
        return readLyrics(line, number);
    }

private:
    // Gives the empty text for a line that is not in braces, which matches none of the names it is
    // compared with.
    static std::string directiveName(const std::string& trimmed) {
        if (trimmed.size() < 2 || trimmed.front() != '{' || trimmed.back() != '}')
            return "";
        return SplitDirective(std::string_view(trimmed).substr(1, trimmed.size() - 2)).name;
    }

    std::string keep(SheetLineKind kind) {
        sheet_.kinds.push_back(kind);
        return "";
    }

    std::string readDirective(const std::string& trimmed, int number) {
        // The caller has seen the opening brace, so the text is not empty. One brace of each kind,
        // at the two ends, leaves a single directive on the line.
        if (trimmed.back() != '}' || std::count(trimmed.begin(), trimmed.end(), '{') != 1 ||
            std::count(trimmed.begin(), trimmed.end(), '}') != 1)
            return "Parentesi graffe non bilanciate" + LineText(number);
        Directive directive =
            SplitDirective(std::string_view(trimmed).substr(1, trimmed.size() - 2));
        const std::string& name = directive.name;
        if (IsAny(name, {"title", "t"}))
            sheet_.title = directive.value;
        else if (IsAny(name, {"subtitle", "st"}))
            sheet_.subtitle = directive.value;
        else if (name == "artist")
            sheet_.artist = directive.value;
        else if (name == "key")
            sheet_.key = directive.value;
        else if (name == "capo")
            return readNumber(directive, number, SheetLineKind::Capo);
        else if (name == "transpose")
            return readNumber(directive, number, SheetLineKind::Transpose);
        else if (name == "define")
            return readDefinition(directive, number);
        else if (IsAny(name, {"start_of_tab", "sot"})) {
            // The opening line already counts as tab, and the lines after it are kept unread until
            // the end directive.
            inTab_ = true;
            return keep(SheetLineKind::Tab);
        }
        // Names not listed above end here too: they are kept as directives and are no error.
        return keep(SheetLineKind::Directive);
    }

    std::string readNumber(const Directive& directive, int number, SheetLineKind kind) {
        const std::string& text = directive.value;
        // One leading sign is skipped. A sign alone leaves nothing for all_of, which is true for
        // an empty range, so the last test asks for a digit. The sign counts towards the three
        // characters: "-12" passes, "-120" does not.
        bool digits = !text.empty() && text.size() <= 3 &&
                      std::all_of(text.begin() + (text[0] == '-' || text[0] == '+'), text.end(),
                                  [](char c) { return c >= '0' && c <= '9'; }) &&
                      text.find_first_of("0123456789") != std::string::npos;
        if (!digits)
            return "Valore di {" + directive.name + "} non numerico" + LineText(number);
        int value = int(NumericValue(text[0] == '+' ? text.substr(1) : text));
        if (kind == SheetLineKind::Capo) {
            if (value < 0 || value > 24)
                return "Capotasto fuori dal manico" + LineText(number);
            sheet_.capo = value;
        } else {
            // Replaces the earlier value and is not added to it. It goes into the chords read from
            // here on, while those already stored keep theirs.
            transpose_ = value;
        }
        return keep(kind);
    }

    std::string readDefinition(const Directive& directive, int number) {
        // An unreadable definition does not stop the reading. It leaves a note for the user, and
        // the line is still marked as a definition.
        if (std::optional<ChordDefinition> definition = ReadDefinition(directive.value, number))
            sheet_.definitions.push_back(std::move(*definition));
        else
            sheet_.notes.push_back("Definizione non letta" + LineText(number));
        return keep(SheetLineKind::Definition);
    }

    std::string readLyrics(const std::string& line, int number) {
        // Place of the bracket still open, npos when there is none. Nested brackets, a closing one
        // without an opening one, and one left open at the line's end are all refused.
        std::size_t open = std::string::npos;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '[') {
                if (open != std::string::npos)
                    return "Parentesi quadre non bilanciate" + LineText(number);
                open = i;
            } else if (line[i] == ']') {
                if (open == std::string::npos)
                    return "Parentesi quadre non bilanciate" + LineText(number);
                // The place leaves out the brackets: in "[Am]word" the chord starts at 1 and is 2
                // long.
                addChord(line, open + 1, i - open - 1, number);
                open = std::string::npos;
            }
        }
        if (open != std::string::npos)
            return "Parentesi quadre non bilanciate" + LineText(number);
        if (std::count(line.begin(), line.end(), '{') != std::count(line.begin(), line.end(), '}'))
            return "Parentesi graffe non bilanciate" + LineText(number);
        return keep(SheetLineKind::Lyrics);
    }

    // Places are bytes of the line: "C   Am" gives start 0, length 1 and start 4, length 2. Words
    // that do not start with a note letter, such as bar lines, are passed over.
    std::string readChordLine(const std::string& line, int number) {
        for (std::size_t i = 0; i < line.size();) {
            if (IsBlank(line[i])) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < line.size() && !IsBlank(line[end]))
                ++end;
            if (StartsWithNote(line.substr(i, end - i)))
                addChord(line, i, end - i, number);
            i = end;
        }
        return keep(SheetLineKind::ChordLine);
    }

    // "[*text]" is an annotation above the words, not a chord.
    void addChord(const std::string& line, std::size_t start, std::size_t length, int number) {
        // The symbol is kept in Latin-1 and trimmed, but start and length still describe the
        // untouched bytes of the line, blanks inside the brackets included.
        std::string symbol = Trim(Utf8ToLatin1(std::string_view(line).substr(start, length)));
        // What is left out here makes no chord, yet its text remains in the line.
        if (symbol.empty() || symbol[0] == '*' || IsNoChord(symbol))
            return;
        sheet_.chords.push_back({symbol, number, start, length, transpose_});
    }

private:
    // Filled in place, so the sheet has to outlive the reader.
    SongSheet& sheet_;
    bool inTab_ = false;
    int transpose_ = 0;
};

// A ChordPro file has chords in brackets or directives; a sheet without
// either is read as chord lines over words.
bool LooksLikeChordPro(const std::vector<std::string>& lines) {
    // One brace at the start of a line or one bracket anywhere decides for the whole text.
    return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        std::string trimmed = Trim(std::string_view(line));
        return (!trimmed.empty() && trimmed[0] == '{') || line.find('[') != std::string::npos;
    });
}

// The directives that say what the song is, its capo and its chords' shapes.
bool IsHeadDirective(const std::string& line) {
    std::string trimmed = Trim(std::string_view(line));
    if (trimmed.size() < 2 || trimmed.front() != '{' || trimmed.back() != '}')
        return false;
    return IsAny(SplitDirective(std::string_view(trimmed).substr(1, trimmed.size() - 2)).name,
                 {"title", "t", "subtitle", "st", "artist", "composer", "lyricist", "album", "year",
                  "key", "time", "tempo", "copyright", "capo", "transpose", "define", "meta"});
}

std::size_t HeadLines(const SongSheet& sheet) {
    // Counts the unbroken run of comments and head directives from the top; a blank line already
    // ends it. It reads `kinds`, so it can run only after all lines have been classified.
    // WriteChordPro puts its definitions at this place.
    std::size_t head = 0;
    while (head < sheet.lines.size() &&
           (sheet.kinds[head] == SheetLineKind::Comment || IsHeadDirective(sheet.lines[head])))
        ++head;
    return head;
}

}  // namespace

bool IsNoChord(std::string_view symbol) {
    return symbol == "N.C." || symbol == "N.C" || symbol == "NC" || symbol == "n.c.";
}

SongSheetRead ReadSongSheet(std::string_view bytes) {
    // Removed before the split; left in, it would hide a brace or "#" that opens the first line.
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    SongSheetRead read;
    SongSheet sheet;
    sheet.lines = SplitLines(bytes);
    // A pass of its own ahead of the parsing, so that a binary file is reported as such and not as
    // a bracket error in some earlier line.
    for (std::size_t i = 0; i < sheet.lines.size(); ++i) {
        const std::string& line = sheet.lines[i];
        if (std::any_of(line.begin(), line.end(),
                        [](char c) { return IsControlByte(static_cast<unsigned char>(c)); })) {
            read.outcome = Outcome::failure(Outcome::Code::Invalid,
                                            "Il file non \xE8 un testo" + LineText(int(i) + 1));
            return read;
        }
    }
    bool chordPro = LooksLikeChordPro(sheet.lines);
    sheet.chordsOverLyrics = !chordPro;
    SheetReader reader(sheet);
    for (std::size_t i = 0; i < sheet.lines.size(); ++i) {
        std::string error = reader.readLine(sheet.lines[i], int(i) + 1, chordPro);
        if (!error.empty()) {
            read.outcome = Outcome::failure(Outcome::Code::Invalid, error);
            return read;
        }
    }
    sheet.headLines = HeadLines(sheet);
    // The sheet is handed over only here, so a failed reading returns none of the lines read up to
    // then.
    read.sheet = std::move(sheet);
    return read;
}

SongSheetRead ReadSongSheetFile(const std::filesystem::path& path) {
    FileRead file = ReadWholeFile(path, kMaxSongSheetBytes);
    SongSheetRead read;
    std::string reason;
    switch (file.outcome.code) {
        case Outcome::Code::Ok:
            read = ReadSongSheet(file.bytes);
            // ReadSongSheet knows only bytes and line numbers, so the path is added to its message
            // here.
            if (!read.outcome.ok())
                read.outcome.message += ": " + path.string();
            return read;
        case Outcome::Code::Missing:
            reason = "il file non esiste";
            break;
        case Outcome::Code::TooLarge:
            reason = "pi\xF9 di " + std::to_string(kMaxSongSheetBytes) + " byte";
            break;
        default:
            reason = file.outcome.message;
            break;
    }
    // The code of the failed read is passed on unchanged, so the caller can still tell a missing
    // file from one that is too large.
    read.outcome = Outcome::failure(file.outcome.code, CannotReadMessage(path, reason));
    return read;
}

}  // namespace velmo
