/*
 * Parses song sheets, both ChordPro text and chord lines over lyrics, and checks the chords,
 * directives, line kinds and error messages that result. ReadSongSheet returns either a sheet or
 * an outcome message; ReadSongSheetFile adds the file's size limit and its missing-file message.
 * Chords point back into the sheet by a line counted from 1 and a column counted from 0, while
 * lines and kinds are parallel vectors indexed from 0. Messages are Italian and Latin-1 encoded.
 */
#include "finder/songsheets/song_sheet.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace velmo {
namespace {

// Keeps song order and repeats, so a chord played twice is listed twice.
std::vector<std::string> Symbols(const SongSheet& sheet) {
    std::vector<std::string> symbols;
    for (const SheetChord& chord : sheet.chords)
        symbols.push_back(chord.symbol);
    return symbols;
}

// For texts that must parse: an error message fails the test, and the empty sheet stands in so
// that later checks have something to look at.
SongSheet Read(std::string_view text) {
    SongSheetRead read = ReadSongSheet(text);
    EXPECT_EQ(read.outcome.message, "");
    return read.sheet.value_or(SongSheet{});
}

// The checks below use the positions of these lines, so adding or removing one shifts their
// numbers. The open brace in the tab line is deliberate: inside a tab block it must not count as
// unbalanced.
constexpr std::string_view kSong =
    "{title: Caf\xC3\xA9 Song}\n"
    "{st: A subtitle}\n"
    "{artist: Someone}\n"
    "{key: C}\n"
    "# a comment [X] with a bracket\n"
    "{start_of_verse}\n"
    "[C]Here it [Am]goes, [N.C.]stop, [*rit.]and [F#m7]on\n"
    "{end_of_verse}\n"
    "{soc}\n"
    "  [G/B]Chorus [Dm]line[C]\n"
    "{eoc}\n"
    "{c: Comment}\n"
    "{sot}\n"
    "e|---[0]---|  {\n"
    "{eot}\n"
    "[Gsus4]End\n";

TEST(SongSheet, ChordProGivesItsDirectivesAndChordsWithTheirLines) {
    SongSheet sheet = Read(kSong);
    EXPECT_EQ(sheet.title, "Caf\xE9 Song");  // Latin-1 inside
    EXPECT_EQ(sheet.subtitle, "A subtitle");
    EXPECT_EQ(sheet.artist, "Someone");
    EXPECT_EQ(sheet.key, "C");
    EXPECT_FALSE(sheet.chordsOverLyrics);
    // N.C., the annotation and the tab block's brackets are no chords.
    EXPECT_EQ(Symbols(sheet),
              (std::vector<std::string>{"C", "Am", "F#m7", "G/B", "Dm", "C", "Gsus4"}));
    EXPECT_EQ(sheet.chords[0].line, 7);
    EXPECT_EQ(sheet.chords[3].line, 10);
    EXPECT_EQ(sheet.chords[6].line, 16);
    const SheetChord& am = sheet.chords[1];
    // The start is that of the symbol, past its bracket: [C] and the eight characters of "Here it
    // " put the bracket at 11 and the A at 12.
    EXPECT_EQ(sheet.lines[std::size_t(am.line - 1)].substr(am.start, am.length), "Am");
    ASSERT_EQ(sheet.kinds.size(), sheet.lines.size());
    EXPECT_EQ(sheet.kinds[4], SheetLineKind::Comment);
    EXPECT_EQ(sheet.kinds[13], SheetLineKind::Tab);
    EXPECT_EQ(sheet.kinds[15], SheetLineKind::Lyrics);
}

TEST(SongSheet, DefinitionsCapoAndTranspose) {
    SongSheet sheet = Read(
        "{define: Cadd9 base-fret 1 frets x 3 2 0 3 0 fingers 0 2 1 0 3 0}\n"
        "{define Bm7 base-fret 2 frets x 1 3 1 2 1}\n"
        "{define: Broken frets 1 2}\n"
        "{define: Bad base-fret q frets 1 2 3 4 5 6}\n"
        "{capo: 3}\n"
        "[C]one\n"
        "{transpose: -2}\n"
        "[D]two\n");
    // Four definitions go in and three come out. A base fret that is no number drops that
    // definition alone and leaves a note with its line; the sheet is still read.
    ASSERT_EQ(sheet.definitions.size(), 3u);
    EXPECT_EQ(sheet.definitions[0].name, "Cadd9");
    // An x is stored as -1, which keeps a muted string apart from an open one at 0.
    EXPECT_EQ(sheet.definitions[0].frets, (std::vector<int>{-1, 3, 2, 0, 3, 0}));
    EXPECT_EQ(sheet.definitions[0].fingers, (std::vector<int>{0, 2, 1, 0, 3, 0}));
    // Frets count from the base fret.
    EXPECT_EQ(sheet.definitions[1].frets, (std::vector<int>{-1, 2, 4, 2, 3, 2}));
    // Fingers left out stay an empty vector, not a row of zeros, so a reader can tell unknown
    // fingers from open strings.
    EXPECT_TRUE(sheet.definitions[1].fingers.empty());
    // A definition of too few strings is read; the writer and the choice judge it.
    EXPECT_EQ(sheet.definitions[2].frets, (std::vector<int>{1, 2}));
    EXPECT_EQ(sheet.notes, (std::vector<std::string>{"Definizione non letta alla riga 4"}));
    EXPECT_EQ(sheet.capo, 3);
    // Each chord carries the transposition in force at its own line, so the one above the
    // directive keeps 0.
    EXPECT_EQ(sheet.chords[0].transpose, 0);
    EXPECT_EQ(sheet.chords[1].transpose, -2);
    EXPECT_EQ(sheet.kinds[0], SheetLineKind::Definition);
    EXPECT_EQ(sheet.kinds[4], SheetLineKind::Capo);
    EXPECT_EQ(sheet.kinds[6], SheetLineKind::Transpose);
}

TEST(SongSheet, ChordsOverLyricsSheet) {
    SongSheet sheet = Read(
        "Amazing Grace\n"
        "\n"
        "G        C     G\n"
        "Amazing grace, how sweet\n"
        "A Day\n"
        "   Em  | D7  N.C.\n"
        "the sound\n");
    EXPECT_TRUE(sheet.chordsOverLyrics);
    // Bar marks and N.C. may stand in a chord line without making it words, and neither is listed
    // as a chord. In "A Day" the A could be a chord but Day could not, so the whole line counts as
    // lyrics.
    EXPECT_EQ(Symbols(sheet), (std::vector<std::string>{"G", "C", "G", "Em", "D7"}));
    EXPECT_EQ(sheet.chords[1].line, 3);
    // The first G and eight spaces put the C at column 9. The writer relies on these columns to
    // set chords over the right syllable.
    EXPECT_EQ(sheet.chords[1].start, 9u);
    EXPECT_EQ(sheet.chords[3].start, 3u);
    EXPECT_EQ(sheet.kinds[0], SheetLineKind::Lyrics);
    EXPECT_EQ(sheet.kinds[2], SheetLineKind::ChordLine);
    EXPECT_EQ(sheet.kinds[4], SheetLineKind::Lyrics);  // "A Day" stays words
}

TEST(SongSheet, BadInputNamesTheLine) {
    struct Case {
        std::string_view text;
        std::string error;
    };
    // An error names the line where the stray or unclosed sign stands, even when the lines before
    // it are good. Nested brackets count as unbalanced, and a capo off the neck is refused, not
    // clamped.
    const Case cases[] = {
        {"[C]one\n[G two\n", "Parentesi quadre non bilanciate alla riga 2"},
        {"[C]one\nG] two\n", "Parentesi quadre non bilanciate alla riga 2"},
        {"[C[G]]\n", "Parentesi quadre non bilanciate alla riga 1"},
        {"{title: x\n", "Parentesi graffe non bilanciate alla riga 1"},
        {"[C]one\nwords }\n", "Parentesi graffe non bilanciate alla riga 2"},
        {"{capo: high}\n", "Valore di {capo} non numerico alla riga 1"},
        {"{capo: 40}\n", "Capotasto fuori dal manico alla riga 1"},
        {"[C]one\n\x01\x02\x00z\n", "Il file non \xE8 un testo alla riga 2"},
    };
    for (const Case& c : cases) {
        SongSheetRead read = ReadSongSheet(c.text);
        // A failed read gives no partial sheet, only the message.
        EXPECT_FALSE(read.sheet) << c.text;
        EXPECT_EQ(read.outcome.message, c.error) << c.text;
    }
}

TEST(SongSheet, FilesAreReadWithinTheirLimit) {
    testing::TempFolder folder;
    // The byte order mark and the carriage returns must both go: the first directive is recognised
    // right after the mark, and the lines are stored without their endings.
    testing::WriteBytes(folder / "song.cho", "\xEF\xBB\xBF{t: Tune}\r\n[Am]la\r\n");
    SongSheetRead read = ReadSongSheetFile(folder / "song.cho");
    ASSERT_TRUE(read.sheet) << read.outcome.message;
    EXPECT_EQ(read.sheet->title, "Tune");
    EXPECT_EQ(read.sheet->lines, (std::vector<std::string>{"{t: Tune}", "[Am]la"}));

    // One byte over the limit is enough for a refusal, and the message tells the user the limit in
    // bytes.
    testing::WriteBytes(folder / "huge.cho", std::string(kMaxSongSheetBytes + 1, 'a'));
    EXPECT_NE(ReadSongSheetFile(folder / "huge.cho").outcome.message.find("1048576"),
              std::string::npos);
    EXPECT_NE(ReadSongSheetFile(folder / "none.cho").outcome.message.find("none.cho"),
              std::string::npos);
}

}  // namespace
}  // namespace velmo
