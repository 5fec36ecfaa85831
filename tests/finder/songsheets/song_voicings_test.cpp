/*
 * Lists a song's distinct chords as they are played and picks one position for each, so that the
 * hand moves little through the whole song. ListSongChords applies transposition and capo and
 * takes up the song's own definitions; ChooseVoicings then selects among the positions found, and
 * SongVoicingsOf runs listing, search and choice together. The steps share a SongVoicings, where
 * sequence holds indexes into chords in playing order. A chord that cannot be read keeps its place
 * in the list with a status of its own.
 */
#include "finder/songsheets/song_voicings.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "finder/chords/chord_options.h"
#include "finder/chords/chord_positions.h"
#include "finder/chords/fingering.h"
#include "finder/chords/search_presets.h"

namespace velmo {
namespace {

// An unreadable text fails the test here, and the empty sheet keeps the remaining lines from
// dereferencing nothing.
SongSheet Sheet(std::string_view text) {
    SongSheetRead read = ReadSongSheet(text);
    EXPECT_EQ(read.outcome.message, "");
    return read.sheet.value_or(SongSheet{});
}

// The order is that of first appearance, which the indexes in sequence depend on.
std::vector<std::string> Names(const SongVoicings& voicings) {
    std::vector<std::string> names;
    for (const SongChordVoicing& voicing : voicings.chords)
        names.push_back(voicing.name);
    return names;
}

// The options dialog's proposal for each chord: every shape of its notes.
SearchSettings Proposal(std::string_view formula) {
    return OptionsDialogProposal(SearchSettings{}, formula, Instrument{}.lastString);
}

TEST(SongVoicings, TransposedSymbols) {
    struct Case {
        const char* symbol;
        int semitones;
        const char* moved;
    };
    // Spelling depends on the symbol it starts from: C down 2 and A up 1 both give Bb, but G# up 2
    // stays with sharps as A#. A shift of 0 leaves Db as it is, a slash bass moves along with its
    // chord, and what is not a chord comes back unchanged.
    const Case cases[] = {
        {"C", 2, "D"},       {"Bb", 2, "C"},      {"Bbm7", 1, "Bm7"}, {"Ab", -1, "G"},
        {"F#m7", -1, "Fm7"}, {"E", 1, "F"},       {"G/B", 2, "A/C#"}, {"Eb/Bb", 2, "F/C"},
        {"C7/9", 2, "D7/9"},  // a slash before no note is the parser's
        {"A", 12, "A"},      {"N.C.", 3, "N.C."}, {"xyz", 3, "xyz"},  {"Db", 0, "Db"},
        {"C", -2, "Bb"},     {"A", 1, "Bb"},      {"G#", 2, "A#"},    {"D", 1, "Eb"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TransposedSymbol(c.symbol, c.semitones), c.moved) << c.symbol << c.semitones;
}

TEST(SongVoicings, DistinctChordsAsPlayedWithTheirLines) {
    SongSheet sheet = Sheet(
        "{capo: 2}\n"
        "{define: G base-fret 1 frets 3 2 0 0 0 3}\n"
        "[G]one [D]two [G]three\n"
        "[Em]four [Hm]five\n"
        "{transpose: 2}\n"
        "[C]six\n");
    // An empty shift keeps the song's capo and its {transpose} lines. Six chords are played but
    // four are listed: the last C, moved up 2, is the D already at index 1.
    SongVoicings asWritten = ListSongChords(sheet, {}, Instrument{});
    EXPECT_EQ(Names(asWritten), (std::vector<std::string>{"G", "D", "Em", "Hm"}));
    EXPECT_EQ(asWritten.sequence, (std::vector<int>{0, 1, 0, 2, 3, 1}));  // C moved to D
    EXPECT_EQ(asWritten.capo, 2);
    // G has its status from the {define} line alone, before any search.
    EXPECT_EQ(asWritten.chords[0].status, VoicingStatus::Defined);
    EXPECT_EQ(asWritten.chords[0].entry(), "G              [3 2 0 0 0 3]");
    EXPECT_EQ(asWritten.chords[1].status, VoicingStatus::NoPosition) << "not searched yet";
    EXPECT_EQ(asWritten.chords[3].status, VoicingStatus::Unknown);
    // A repeated chord is listed once, so the line is that of its first appearance.
    EXPECT_EQ(asWritten.chords[3].line, 4);

    // Without the capo the shapes are two semitones higher; the definition
    // names the G as written, so it no longer holds.
    SongVoicings noCapo = ListSongChords(sheet, {0, 0}, Instrument{});
    // Hm is not a chord the parser knows, so it cannot be moved and keeps its written name in each
    // shift.
    EXPECT_EQ(Names(noCapo), (std::vector<std::string>{"A", "E", "F#m", "Hm"}));
    EXPECT_EQ(noCapo.chords[0].status, VoicingStatus::NoPosition);
    // The shift adds to the song's own transposition: the last C moves by 2 - 2 = 0 and meets the
    // D that came down to C, so the list still has four names.
    SongVoicings transposed = ListSongChords(sheet, {-2, std::nullopt}, Instrument{});
    EXPECT_EQ(Names(transposed), (std::vector<std::string>{"F", "C", "Dm", "Hm"}));
    // Both kinds of trouble are reported, a chord without a position and an unknown symbol, in
    // list order and with the chord's first line.
    EXPECT_EQ(
        VoicingProblems(transposed),
        (std::vector<std::string>{
            "Nessuna posizione per F alla riga 3", "Nessuna posizione per C alla riga 3",
            "Nessuna posizione per Dm alla riga 4", "Accordo non riconosciuto: Hm alla riga 4"}));
}

// Two shapes of C and of G: the path keeps the hand at the nut or at the
// eighth fret for the whole song, whichever a held chord asks.
TEST(SongVoicings, OnePositionPerChordChosenAroundTheHeldOnes) {
    SongVoicings voicings;
    voicings.chords.resize(2);
    voicings.chords[0].name = "C";
    voicings.chords[0].positions = {"C              [8 10 10 9 8 8]",
                                    "C              [X 3 2 0 1 0]"};
    voicings.chords[1].name = "G";
    voicings.chords[1].positions = {"G              [3 2 0 0 0 3]",
                                    "G              [X 10 12 12 12 10]"};
    // C and G alternate, so the hand pays for the way between their positions at every change.
    // Mixing the nut with the eighth fret would cost it four times.
    voicings.sequence = {0, 1, 0, 1, 0};
    Instrument guitar;
    ChooseVoicings(voicings, guitar, {});
    EXPECT_EQ(voicings.chords[0].chosen, 1);
    EXPECT_EQ(voicings.chords[1].chosen, 0);
    // The pair holds chord 0 at its position 0, the shape at the eighth fret. G must then leave
    // its open shape for the one at the tenth fret, replacing the choice of the first call.
    ChooseVoicings(voicings, guitar, {}, {{0, 0}});
    EXPECT_EQ(voicings.chords[0].chosen, 0) << "held";
    EXPECT_EQ(voicings.chords[1].chosen, 1) << "chosen again around it";
}

TEST(SongVoicings, ASongThroughTheSearchAndThePath) {
    SongSheet sheet = Sheet(
        "{t: Round}\n"
        "[C]a [Am]b [N.C.]c [F]d [G7]e\n"
        "[C]a [Cmaj13#11x]b\n");
    UnboundedRun run;
    SongVoicings voicings = SongVoicingsOf(sheet, {}, Instrument{}, Proposal, {}, run);
    EXPECT_EQ(Names(voicings), (std::vector<std::string>{"C", "Am", "F", "G7", "Cmaj13#11x"}));
    // The loop covers the four readable chords only; the fifth, at index 4, has no position to
    // look at.
    for (int d = 0; d < 4; ++d) {
        const SongChordVoicing& voicing = voicings.chords[std::size_t(d)];
        EXPECT_EQ(voicing.status, VoicingStatus::Chosen) << voicing.name;
        ASSERT_TRUE(voicing.playable()) << voicing.name;
        // More than one position shows that the path had something to choose from.
        EXPECT_GT(voicing.positions.size(), 1u) << voicing.name;
        EXPECT_EQ(voicing.entry().substr(0, 15), PadRight(voicing.name, 15));
        // One value per string, muted and open ones included, so frets and fingers line up by
        // index.
        EXPECT_EQ(VoicingFrets(voicing, Instrument{}).size(), 6u);
        EXPECT_EQ(VoicingFingers(voicing, Instrument{}).size(), 6u);
    }
    EXPECT_EQ(voicings.chords[4].status, VoicingStatus::Unknown);
    // One unknown symbol does not stop the song: the other chords still get their voicings.
    EXPECT_FALSE(voicings.chords[4].playable());
}

// Under the guitarist preset the song gets the shapes a guitarist plays,
// and a slash chord sounds its bass lowest.
TEST(SongVoicings, TheGuitaristsShapesAndSlashChords) {
    SongSheet sheet = Sheet("[C]a [G/B]b [Am]c [F]d [C]e\n");
    SearchSettings guitarist;
    // The preset is applied twice, to the search settings that decide which shapes are found and
    // to the path settings that decide which of them is taken.
    ApplyGuitaristPreset(guitarist);
    PathSettings path;
    ApplyPathPreset(kGuitaristPreset, path);
    UnboundedRun run;
    Instrument instrument;
    // The callback ignores the formula, so every chord is searched with the same guitarist
    // settings and not with a proposal of its own.
    SongVoicings voicings = SongVoicingsOf(
        sheet, {}, instrument, [&](std::string_view) { return guitarist; }, path, run);
    ASSERT_EQ(Names(voicings), (std::vector<std::string>{"C", "G/B", "Am", "F"}));
    for (const SongChordVoicing& voicing : voicings.chords)
        ASSERT_TRUE(voicing.playable()) << voicing.name;
    EXPECT_EQ(EntryRest(voicings.chords[0].entry()), "[X 3 2 0 1 0]");
    // Notes count in semitones from C at 0, which makes B 11. The plain G shape, with G lowest,
    // would give 7.
    EXPECT_EQ(EntryBass(voicings.chords[1].entry(), instrument), 11) << "B lowest";
    EXPECT_TRUE(EntryRest(voicings.chords[2].entry()).ends_with(" 0 2 2 1 0]"))
        << "the open A minor, its low E played or not: " << voicings.chords[2].entry();
}

}  // namespace
}  // namespace velmo
