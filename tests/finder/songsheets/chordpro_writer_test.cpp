/*
 * Reads song sheets, chooses a voicing for each chord and checks the ChordPro text and the chart
 * page made from them. The text goes through ReadSongSheet, then SongVoicingsOf, then
 * WriteChordPro or DrawSongPage. A SongShift carries a transposition and an optional capo, and the
 * same shift must go to both the voicing step and the writer, or the definitions would not match
 * the chord names in the body. Text is Latin-1 inside and UTF-8 in the files, which the expected
 * bytes show.
 */
#include "finder/songsheets/chordpro_writer.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "finder/chords/chord_options.h"
#include "finder/songsheets/song_sheet_page.h"

namespace velmo {
namespace {

// A read error fails the test through the message check, and the empty sheet returned in its place
// lets the test go on without dereferencing an empty optional.
SongSheet Sheet(std::string_view text) {
    SongSheetRead read = ReadSongSheet(text);
    EXPECT_EQ(read.outcome.message, "");
    return read.sheet.value_or(SongSheet{});
}

// Handed to SongVoicingsOf as a callback, which asks it for the search settings that suit a
// chord's formula.
SearchSettings Proposal(std::string_view formula) {
    return OptionsDialogProposal(SearchSettings{}, formula, Instrument{}.lastString);
}

SongVoicings Voicings(const SongSheet& sheet, const SongShift& shift = {}) {
    UnboundedRun run;
    return SongVoicingsOf(sheet, shift, Instrument{}, Proposal, {}, run);
}

// Builds a chosen voicing without any search. The entry is the name padded to 15 columns and then
// the frets in brackets, so C is followed by 14 spaces and [X 3 2 0 1 0].
SongChordVoicing Held(const std::string& name, const std::string& frets) {
    SongChordVoicing voicing;
    voicing.name = name;
    voicing.status = VoicingStatus::Chosen;
    voicing.positions = {PadRight(name, 15) + "[" + frets + "]"};
    // An index into positions, not a fret or a count.
    voicing.chosen = 0;
    return voicing;
}

TEST(ChordProWriter, DefinitionLines) {
    Instrument guitar;
    // A muted string is written as a small x and takes finger 0, as an open string does.
    EXPECT_EQ(DefinitionLine(Held("C", "X 3 2 0 1 0"), guitar),
              "{define: C base-fret 1 frets x 3 2 0 1 0 fingers 0 3 2 0 1 0}");
    // Past the fifth fret the frets count from the lowest one.
    EXPECT_EQ(DefinitionLine(Held("Am", "5 7 7 5 5 5"), guitar),
              "{define: Am base-fret 5 frets 1 3 3 1 1 1 fingers 1 3 4 1 1 1}");
    // The false switches the fingers part off, so the line ends after the frets.
    EXPECT_EQ(DefinitionLine(Held("G", "3 2 0 0 0 3"), guitar, {false}),
              "{define: G base-fret 1 frets 3 2 0 0 0 3}");
    EXPECT_EQ(DefinitionLine(Held("F\xB0", "1 X 0 1 0 1"), guitar, {false}),
              "{define: F\xC2\xB0 base-fret 1 frets 1 x 0 1 0 1}");  // the name in UTF-8
}

// The song is written for capo 1 and defines only G. The {transpose: 2} applies from its line on,
// so the later C is played as D, while the tab block has to come through untouched.
constexpr std::string_view kSong =
    "{title: Tune}\n"
    "{capo: 1}\n"
    "{define: G base-fret 1 frets 3 2 0 0 0 3}\n"
    "# head comment\n"
    "{start_of_verse}\n"
    "[G]Caf\xC3\xA9 [Em]au [N.C.]lait\n"
    "{end_of_verse}\n"
    "{transpose: 2}\n"
    "[C]More\n"
    "{sot}\n"
    "e|--[3]--|\n"
    "{eot}\n";

TEST(ChordProWriter, TheSongBackWithItsDefinitionsAtItsHead) {
    SongSheet sheet = Sheet(kSong);
    SongVoicings voicings = Voicings(sheet);
    std::string written = WriteChordPro(sheet, voicings, {}, Instrument{});
    // The prefix stops at the word fingers because the song's own definition gives none; the
    // writer adds them.
    std::string g = "{define: G base-fret 1 frets 3 2 0 0 0 3 fingers";
    // The source has its definition above the comment line. Here it comes below, which shows that
    // the old line is dropped and the definitions are written together after the head.
    std::string head =
        "{title: Tune}\n"
        "{capo: 1}\n"
        "# head comment\n"
        "{define: G b";
    EXPECT_EQ(written.substr(0, head.size()), head);
    EXPECT_NE(written.find(g), std::string::npos) << written;
    EXPECT_NE(written.find("\n{define: Em base-fret"), std::string::npos) << written;
    EXPECT_NE(written.find("\n{define: D base-fret"), std::string::npos) << written;
    // The body as it was, the chords as played: the {transpose} is in them.
    std::string body = written.substr(written.find("{start_of_verse}"));
    // The {transpose} line must not survive: with [D] already moved, a reader would shift the
    // chord a second time.
    EXPECT_EQ(body,
              "{start_of_verse}\n"
              "[G]Caf\xC3\xA9 [Em]au [N.C.]lait\n"
              "{end_of_verse}\n"
              "[D]More\n"
              "{sot}\n"
              "e|--[3]--|\n"
              "{eot}\n");

    // Read again, the song defines every voicing chosen.
    SongSheet again = Sheet(written);
    // ListSongChords does no search, so a Defined status can only come from the {define} lines
    // just written.
    SongVoicings reread = ListSongChords(again, {}, Instrument{});
    ASSERT_EQ(reread.chords.size(), voicings.chords.size());
    for (std::size_t d = 0; d < voicings.chords.size(); ++d) {
        EXPECT_EQ(reread.chords[d].status, VoicingStatus::Defined) << reread.chords[d].name;
        EXPECT_EQ(VoicingFrets(reread.chords[d], Instrument{}),
                  VoicingFrets(voicings.chords[d], Instrument{}));
        EXPECT_EQ(VoicingFingers(reread.chords[d], Instrument{}),
                  VoicingFingers(voicings.chords[d], Instrument{}));
    }
}

TEST(ChordProWriter, ACapoOtherThanTheSongsMovesTheShapes) {
    SongSheet sheet = Sheet(kSong);
    // No transposition, but capo 3 where the song has 1. The pitch stays the same, so the shapes
    // drop two semitones: G becomes F and Em becomes Dm.
    SongShift shift{0, 3};
    std::string written = WriteChordPro(sheet, Voicings(sheet, shift), shift, Instrument{});
    EXPECT_NE(written.find("{capo: 3}\n"), std::string::npos);
    EXPECT_NE(written.find("[F]Caf\xC3\xA9 [Dm]au"), std::string::npos) << written;
    EXPECT_EQ(written.find("{define: G "), std::string::npos) << "the definition held the G only";
    // Capo 0 is a real choice and differs from an absent one, which keeps the song's. The shapes
    // rise by the one semitone the capo gave, G to Ab, and no capo line is written.
    SongShift noCapo{0, 0};
    written = WriteChordPro(sheet, Voicings(sheet, noCapo), noCapo, Instrument{});
    EXPECT_EQ(written.find("{capo"), std::string::npos);
    EXPECT_NE(written.find("[Ab]Caf\xC3\xA9 [Fm]au"), std::string::npos) << written;
}

TEST(ChordProWriter, ChordLinesOverWordsBecomeBracketsAtTheirColumns) {
    SongSheet sheet = Sheet(
        "G      C\n"
        "Gr\xC3\xA2"
        "ce, how\n"
        "\n"
        "Am        Dm\n"
        "short\n"
        "F  G\n");
    // Up two semitones, with the song's own capo setting left as it is.
    SongShift up{2, std::nullopt};
    std::string written = WriteChordPro(sheet, Voicings(sheet, up), up, Instrument{});
    std::string body = written.substr(written.find("[A]"));
    // C stands at column 7, which is the h of how only if the accented letter counts as one
    // character. Dm at column 10 lies past the five letters of short, so five spaces fill the gap.
    // The last chord line has no words below it and becomes a line of its own.
    EXPECT_EQ(body,
              "[A]Gr\xC3\xA2"
              "ce, [D]how\n"
              "\n"
              "[Bm]short     [Em]\n"
              "[G]  [A]\n");
}

TEST(SongSheetPage, TitleAndOneChartPerChord) {
    SongSheet sheet = Sheet("{title: Tune}\n{artist: Band}\n[C]a [Am]b [Xyz]c\n");
    SongVoicings voicings = Voicings(sheet);
    SongPageTitle title = SongTitleOf(sheet, "file");
    EXPECT_EQ(title.title, "Tune");
    EXPECT_EQ(title.byline, "Band");
    EXPECT_EQ(SongTitleOf(SongSheet{}, "file").title, "file");
    std::vector<std::vector<PictureShape>> drawn;
    // The callback receives one batch of shapes for the title and then one per chord, so drawn[k +
    // 1] belongs to chord k.
    DrawSongPage(title, voicings, 0, 3, Instrument{}, 24000, 33840, {},
                 [&](const std::vector<PictureShape>& shapes) { drawn.push_back(shapes); });
    ASSERT_EQ(drawn.size(), 1u + 3u);
    EXPECT_EQ(drawn[0][0].text, "Tune");
    EXPECT_EQ(drawn[0][1].text, "Band");
    // Discs are the mark of a drawn chart here; a box with only its name has none.
    auto discs = [](const std::vector<PictureShape>& shapes) {
        return std::count_if(shapes.begin(), shapes.end(), [](const PictureShape& shape) {
            return shape.kind == PictureShape::Kind::Disc;
        });
    };
    EXPECT_GT(discs(drawn[1]), 0);
    EXPECT_EQ(discs(drawn[3]), 0) << "the unknown chord's box stays empty";
    EXPECT_EQ(drawn[3][0].text, "Xyz");
    EXPECT_EQ(SongPageCount(voicings, 24000, 33840), 1);
    SongChordVoicing c = voicings.chords[0];
    // Three charts fit on a page of this size and a hundred do not. The count needs only the list,
    // so copies of the first chord will do.
    voicings.chords.resize(100, c);
    EXPECT_GT(SongPageCount(voicings, 24000, 33840), 1);
}

}  // namespace
}  // namespace velmo
