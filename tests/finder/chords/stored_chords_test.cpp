/*
 * Checks searches over chord lists pasted as text. StoredChordList splits the text into key, name
 * and formula, SearchStoredChords runs one ChordSearch per chord into a shared list, and
 * SearchAfterOptionsDialog chooses between the given chord and the pasted ones. The search and the
 * calls work on the same settings object, so flags changed between calls take effect and temporary
 * changes must be undone.
 */
#include "finder/chords/stored_chords.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "finder/chords/chord_options.h"

namespace velmo::testing {
namespace {

TEST(StoredChords, ListFromTheClipboard) {
    const std::string clipboard =
        "__Accordi della scala\r\n"
        "C Maj            043\r\n"
        "A#m              034\r\n"
        "xxsus            052";  // the last line may lack its line end
    // The line starting with two underscores is a heading and yields no chord. An unknown key such
    // as xx is kept with key -1 rather than dropped.
    std::vector<StoredChord> chords = StoredChordList(clipboard);
    ASSERT_EQ(chords.size(), 3u);
    EXPECT_EQ(chords[0].key, 0);
    EXPECT_EQ(chords[0].name, "Maj");
    EXPECT_EQ(chords[0].formula, "043");
    EXPECT_EQ(chords[1].key, 10);
    EXPECT_EQ(chords[1].name, "m");
    EXPECT_EQ(chords[2].key, -1);
    // The formula is read from a fixed column, so a line too short to reach it yields nothing.
    EXPECT_TRUE(StoredChordList("C  043").empty());
}

TEST(StoredChords, LinesEndedByLfOrCrAlone) {
    for (const char* end : {"\n", "\r", "\r\n"}) {
        std::string clipboard = std::string("C Maj            043") + end + "D m              034" +
                                end + "__" + end + "E 7              0433" + end;
        std::vector<StoredChord> chords = StoredChordList(clipboard);
        // The failure message prints the character code, as a bare line end would be invisible.
        ASSERT_EQ(chords.size(), 3u) << int(end[0]);
        EXPECT_EQ(chords[0].formula, "043");
        EXPECT_EQ(chords[1].key, 2);
        EXPECT_EQ(chords[1].formula, "034");
        EXPECT_EQ(chords[2].formula, "0433");
    }
}

TEST(StoredChords, EveryChordIsSearchedIntoOneList) {
    Instrument guitar;
    SearchSettings settings;
    settings.MinVoicingTones = 3;
    PositionList list1{"old entry"};
    std::string text1;
    VectorLogSink analysis, tablature;
    UnboundedRun run;
    ChordSearch search(guitar, settings, {list1, text1, analysis, tablature, nullptr, {}}, run);
    SearchStoredChords(search, settings, "C Maj            043\r\nA m              034", 5);
    EXPECT_TRUE(settings.PulisciListaAccordi) << "restored";
    EXPECT_FALSE(search.StoredListRun);
    // The list is cleared once for the whole run and not before each chord, so the old entry goes
    // while both chords remain.
    EXPECT_EQ(std::count(list1.begin(), list1.end(), "old entry"), 0);
    auto startsWith = [&](const std::string& prefix) {
        // A search from position 0 that must match there is a prefix test. The bracket in the
        // prefixes pins the padded name, so a longer chord name cannot match.
        return std::any_of(list1.begin(), list1.end(),
                           [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
    };
    EXPECT_TRUE(startsWith("C Maj          ["));
    EXPECT_TRUE(startsWith("A m            ["));
    EXPECT_EQ(std::count(tablature.lines.begin(), tablature.lines.end(),
                         "Ricerca delle posizioni di C Maj"),
              1);

    list1 = {"old entry"};
    // Text without a usable chord still clears the list and restores the flag.
    SearchStoredChords(search, settings, "short", 0);
    EXPECT_TRUE(list1.empty());
    EXPECT_TRUE(settings.PulisciListaAccordi);
    EXPECT_EQ(analysis.lines.back().size(), 19u) << "the date and time close the run";
}

TEST(StoredChords, AfterTheOptionsDialog) {
    Instrument guitar;
    SearchSettings settings = OptionsDialogProposal(SearchSettings{}, "043", 5);
    PositionList list1{"old entry"};
    std::string text1;
    NullLogSink log;
    UnboundedRun run;
    ChordSearch search(guitar, settings, {list1, text1, log, log, nullptr, {}}, run);
    settings.InTutteLeTonalita = true;  // StartSearch itself keeps List1 then
    SearchAfterOptionsDialog(search, settings, "C ", "043", 0, "");
    EXPECT_NE(list1.front(), "old entry");
    // The count over all keys is kept to compare with the import below, which searches a single
    // chord and must list fewer.
    std::size_t all = list1.size();

    settings.InTutteLeTonalita = false;
    settings.ImportaAccordi = true;
    SearchAfterOptionsDialog(search, settings, "C ", "043", 0, "D m              034\r\n");
    ASSERT_FALSE(list1.empty());
    EXPECT_LT(list1.size(), all);
    // With the import on, the pasted D m is searched in place of the C passed as caption and
    // formula.
    EXPECT_EQ(list1.front().substr(0, 4), "D m ");
}

}  // namespace
}  // namespace velmo::testing
