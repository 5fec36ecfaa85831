/*
 * Runs the whole scale search through ScaleRun and compares its outputs with each other: the
 * listed entries, the text diagrams, the tablature log, the melody tokens and the collected notes.
 * Each test sets options on a fresh ScaleRun first and then calls start(), or run() for a stored
 * list, because the settings are read during that call. Many expected counts rest on two sizes: a
 * diagram takes nine lines (caption, header, six strings, blank) and a full position has 18 notes.
 */
#include "finder/scales/scale_search.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/file_io.h"
#include "base/text.h"
#include "core/notes.h"
#include "finder/chords/stored_chords.h"
#include "finder/scales/scale_picture.h"
#include "scale_run.h"
#include "temp_folder.h"

namespace velmo::testing {
namespace {

// Skips the 15-character caption column. value() throws on a malformed entry, so a bad entry fails
// the test instead of passing as one without notes.
std::vector<PositionNote> NotesOf(const std::string& entry, const Instrument& guitar) {
    return ScaleEntryNotes(entry.substr(15), guitar.lastString).value();
}

// Tokens that start with a backslash are the bar lines, which carry no note.
std::size_t NoteCount(const std::vector<std::string>& tokens) {
    return std::size_t(std::count_if(tokens.begin(), tokens.end(),
                                     [](const std::string& t) { return t[0] != '\\'; }));
}

TEST(ScaleSearch, TheMajorScaleFromFret8WithNotatOnAndOff) {
    ScaleRun notat;
    notat.scale.notat = true;
    notat.start("C ", kMajor, 0);
    EXPECT_EQ(notat.list1, (PositionList{kMajorFromFret8}));
    EXPECT_TRUE(notat.messages.empty());
    EXPECT_EQ(notat.notes.size(), 18u);
    EXPECT_EQ(notat.notes.front(), (PositionNote{8, 5}));
    EXPECT_EQ(notat.notes.back(), (PositionNote{13, 0}));

    // Without notat the frets stay within 8 to 12. The C at fret 13 of the B string falls outside,
    // so string 0 takes it at fret 8, where it sounds the same.
    ScaleRun window;
    window.start("C ", kMajor, 0);
    EXPECT_EQ(window.list1,
              (PositionList{"C              081012:081012:091012:091012:1012:081012:"}))
        << "the window ends the B string after two notes";
}

TEST(ScaleSearch, TextDiagramInText1AndTheAnalysisLog) {
    ScaleRun run;
    run.scale.notat = true;
    run.start("C ", kMajor, 0);
    // The highest string comes first, the reverse of an entry, and a row stops where its string's
    // frets end. The closing empty line separates this position from the next.
    const std::vector<std::string> diagram{
        "C ",
        " 08 09 10 11 12 13",
        "|--|--|2 |--|3 |4 ",
        "|--|--|6 |--|7#|T ",
        "|--|3 |4 |--|5 ",
        "|--|7#|T |--|2 ",
        "|4 |--|5 |--|6 ",
        "|T |--|2 |--|3 ",
        "",
    };
    std::string text;
    for (const std::string& line : diagram)
        text += line + "\r\n";
    EXPECT_EQ(run.text1, text);
    std::vector<std::string> logged{"Ricerca delle posizioni di C ", "02212220221222"};
    logged.insert(logged.end(), diagram.begin(), diagram.end());
    EXPECT_EQ(run.analysisLog.lines, logged);

    ScaleRun dots;
    dots.scale.notat = true;
    dots.search.pallini = true;
    dots.start("C ", kMajor, 0);
    EXPECT_NE(dots.text1.find("\r\n|<>|--|<>|--|<>\r\n"), std::string::npos);
}

TEST(ScaleSearch, RepeatMarkedTablatureBlockAndSongTokens) {
    TempFolder folder;
    ScaleRun run;
    run.scale.notat = true;
    run.start("C ", kMajor, 0, nullptr, folder.path());
    const std::vector<std::string>& tab = run.tablatureLog.lines;
    ASSERT_EQ(tab.size(), 1u + 3u + 6u + 1u);
    EXPECT_EQ(tab[1], "");
    EXPECT_EQ(tab[2], "C :0221222");
    // 18 notes up, 16 back down: 34 columns after the three-character start.
    EXPECT_EQ(tab[3], std::string(3 + 34 * 3 + 1, ' ') + "5x");
    EXPECT_EQ(tab[4].substr(0, 3), "||-");
    EXPECT_EQ(tab[6].substr(0, 3), "||*") << "string 2 starts with a repeat dot";
    EXPECT_EQ(tab[9].substr(0, 15), "||---8-10-12---");
    // The way back leaves out the top note and the first one, 18 - 2 = 16 columns, because the
    // repeat itself plays the first note again.
    EXPECT_EQ(tab[9].substr(tab[9].size() - 8), "12-10*||") << "back to the second note only";
    EXPECT_EQ(tab[4].substr(3 + 15 * 3, 9), "-10-12-13");

    std::vector<std::string> tokens = Tokens(run.melody);
    // The melody holds only the way up, 18 notes, and then two bar lines.
    ASSERT_EQ(tokens.size(), 20u);
    EXPECT_EQ(tokens[0], "c 108");
    EXPECT_EQ(tokens[17], "f 308");
    EXPECT_EQ(tokens[18], "\\ 000");
    EXPECT_EQ(tokens[19], "\\ 000");
    EXPECT_EQ(tab.back(), run.melody);
    EXPECT_EQ(ReadWholeFile(folder / "temp.mus").bytes, run.melody + "\r\n");
}

TEST(ScaleSearch, FilteredStringGetsEmptyCellsAndALoneColon) {
    ScaleRun run;
    // The first character of the filter belongs to string 0, so the zero at index 3 drops string
    // 3, the third field of the entry.
    run.search.StringFilter = "111011";
    run.start("C ", kMajor, 0);
    ASSERT_EQ(run.list1.size(), 1u);
    EXPECT_EQ(run.list1[0].substr(15, 15), "081012:081012::");
    EXPECT_NE(run.text1.find("\r\n|--|--|--|--|--\r\n"), std::string::npos);
    for (const PositionNote& note : run.notes)
        EXPECT_NE(note.string, 3);
}

TEST(ScaleSearch, ANoteEqualToTheLastIsTakenOnlyWithRipet) {
    // The B string's fret 8 sounds the G of the G string's fret 12, the last
    // note taken; with the order of the tones left free, only ripet takes it.
    struct Case {
        bool ripet;
        const char* entry;
    } cases[] = {
        {false, "C              081012:081012:091012:091012:1012:081012:"},
        {true, "C              081012:081012:091012:091012:081012:081012:"},
    };
    for (const Case& c : cases) {
        ScaleRun run;
        run.scale.TutteLeNote = false;
        run.scale.ripet = c.ripet;
        run.start("C ", kMajor, 0);
        EXPECT_EQ(run.list1, (PositionList{c.entry})) << "ripet " << c.ripet;
    }
}

TEST(ScaleSearch, BackShiftMovesTheHigherWindowsBackAndTheHeaderFollows) {
    ScaleRun run;
    // Each higher string's window starts one fret further back: 8, 7, 6, 5, 4, 3. The header has
    // to span all of them, from 3 to the lowest string's 8 + 4 = 12.
    run.scale.BackShift = 1;
    run.start("C ", kMajor, 0);
    EXPECT_EQ(run.list1, (PositionList{"C              081012:0810:070910:0709:0608:0507:"}));
    // String 0's window starts 5 frets below the lowest string's, at fret 3:
    // column c of every row is fret 3 + c, as the header numbers it.
    EXPECT_EQ(run.text1.substr(0, 53),
              "C \r\n 03 04 05 06 07 08 09 10 11 12\r\n|--|--|6 |--|7#\r\n");
    EXPECT_NE(run.text1.find("\r\n|--|--|--|--|--|T |--|2 |--|3 \r\n"), std::string::npos);
}

TEST(ScaleSearch, NoNoteIsTakenBelowTheOpenStringNearTheNut) {
    ScaleRun run;
    run.scale.BackShift = 1;
    run.scale.StartFret = 3;
    // A muted string is stored as -1, the same number as a column below the nut. String 0's window
    // starts at 3 - 5 = -2, so this input would show a mark if the two were mixed up.
    run.chordFrets.fill(-1);
    run.scale.AccordiSuScaleMnu = true;
    run.start("C ", kMajor, 0);
    EXPECT_EQ(run.list1, (PositionList{"C              030507:0305:020305:0204:0103:0001:"}));
    for (const PositionNote& note : run.notes)
        EXPECT_GE(note.fret, 0);
    EXPECT_EQ(run.text1.substr(0, 53),
              "C \r\n 02 01 00 01 02 03 04 05 06 07\r\n|--|--|3 |4 |--\r\n")
        << "frets -2 and -1 of string 0 are empty cells, never a muted chord string's mark";
}

TEST(ScaleSearch, DallaTonicaStartsEveryPositionOnTheTonic) {
    for (int key : {0, 7}) {
        ScaleRun run;
        run.scale.DallaTonica = true;
        run.scale.tuttatast = true;
        run.start(NoteName(key), kMajor, key);
        ASSERT_FALSE(run.list1.empty());
        for (const std::string& entry : run.list1) {
            PositionNote first = NotesOf(entry, run.guitar).front();
            EXPECT_EQ(NotePitch(run.guitar, first) % 12, key) << entry;
        }
    }
}

TEST(ScaleSearch, SoloUnaOttavaTakesNoNoteAfterOneOctave) {
    ScaleRun run;
    run.scale.SoloUnaOttava = true;
    run.scale.notat = true;
    run.start("C ", kMajor, 0);
    EXPECT_EQ(run.list1, (PositionList{"C              081012:081012:0910::::"}));
    // Seven tones and the tonic above them: 3 + 3 + 2 notes on the three lowest strings.
    EXPECT_EQ(run.notes.size(), 8u) << "ToneCount + 1 notes";
}

TEST(ScaleSearch, APositionFoundTwiceIsListedOnceAndSoundsTwice) {
    ScaleRun run;
    ApplyScalePreset(ScalePreset::ValoriDefaulScale, run.search, run.scale);
    run.start("C ", kMajor, 0);
    std::vector<std::string> tokens = Tokens(run.melody);
    std::size_t listed = 0;
    for (const std::string& entry : run.list1)
        listed += NotesOf(entry, run.guitar).size();
    EXPECT_EQ(run.list1.size(), 8u);
    // Bar lines follow the eight listed positions, while the notes of all twelve start frets are
    // kept, so the two counts differ on purpose.
    EXPECT_EQ(std::count(tokens.begin(), tokens.end(), "\\ 000"), 2 * 8);
    EXPECT_EQ(NoteCount(tokens), run.notes.size());
    EXPECT_EQ(run.notes.size(), 12u * 18u) << "all twelve start frets keep their notes";
    EXPECT_GT(run.notes.size(), listed);
    EXPECT_EQ(std::count(run.text1.begin(), run.text1.end(), '\n'), 8 * 9);
}

TEST(ScaleSearch, ChordMarksOnTheFretsOfTheChordLastDrawn) {
    ScaleRun run;
    run.scale.notat = true;
    run.scale.AccordiSuScaleMnu = true;
    run.chordFrets = NoChordFrets();
    run.chordFrets[1] = 8;   // B string, fret 8: an empty cell of the position
    run.chordFrets[5] = 10;  // low E, fret 10: the note D
    run.chordFrets[3] = -1;  // muted
    run.start("C ", kMajor, 0);
    EXPECT_NE(run.text1.find("\r\n\xA9--|--|6 |--|7#|T \r\n"), std::string::npos);
    // The mark replaces the bar in front of its cell. The literal is split because the digit 2
    // would otherwise be read as part of the hex escape.
    EXPECT_NE(run.text1.find("\r\n|T |--\xA9"
                             "2 |--|3 \r\n"),
              std::string::npos);
    EXPECT_EQ(std::count(run.text1.begin(), run.text1.end(), '\xA9'), 2);
}

TEST(ScaleSearch, AToneThatCannotBePlacedEndsTheKeyWithNothingShown) {
    ScaleRun run;
    // ScaleRun::start() clears the melody itself before searching, so the empty melody below shows
    // that no token was added, not that the search removed this text.
    run.melody = "stale";
    // The formula takes every semitone. Three of them fill a string, so the next string must begin
    // 2 frets lower, or 1 lower from G to B: 2 + 2 + 2 + 1 + 2 = 9 in all. From fret 8 string 0
    // would begin at -1, below the nut.
    run.start("C ", "011111111111", 0);
    EXPECT_EQ(run.messages, (std::vector<std::string>{kCannotPlaceNotes}));
    EXPECT_TRUE(run.list1.empty());
    EXPECT_TRUE(run.text1.empty());
    EXPECT_TRUE(run.notes.empty());
    EXPECT_EQ(run.melody, "");
    EXPECT_EQ(run.analysisLog.lines, (std::vector<std::string>{"Ricerca delle posizioni di C "}));
}

TEST(ScaleSearch, StartPositionsGivenUpLeaveNoNotesBehind) {
    ScaleRun run;
    run.scale.tuttatast = true;
    run.start("C ", "011111111111", 0);
    EXPECT_TRUE(run.messages.empty());
    // By the same sum only the start frets 9, 10 and 11 leave room for all six strings.
    ASSERT_EQ(run.list1.size(), 3u) << "nine of the twelve start frets are given up";
    EXPECT_EQ(NoteCount(Tokens(run.melody)), run.notes.size());
    EXPECT_EQ(run.notes.size(), 3u * 18u);
    // Each block plays its own 18 notes up and 16 back: no note of a position given up.
    for (const std::string& line : run.tablatureLog.lines) {
        if (line.rfind("||", 0) == 0) {
            EXPECT_EQ(line.size(), 3 + 34 * 3 + 3u) << line;
        }
    }
}

// That start() returns at all is the main check here: an endless search would hang the test, not
// fail an expectation.
TEST(ScaleSearch, StringsThatCanNeverGetTheirNotesStillEnd) {
    ScaleRun many;
    many.scale.notat = true;
    many.scale.NumNotePerCordaMnu = true;
    // Nine notes on every string push the frets ever higher, yet an entry has two digits for a
    // fret and a token one character for the octave.
    many.scale.StringNoteCounts = "999999";
    many.start("C ", kMajor, 0);
    ASSERT_EQ(many.list1.size(), 1u);
    for (const PositionNote& note : many.notes)
        EXPECT_LE(note.fret, 99);
    for (const std::string& token : Tokens(many.melody))
        EXPECT_TRUE(token[2] >= '0' && token[2] <= '9') << token;
    EXPECT_EQ(many.melody.size() % 5, 0u);

    // Windows far below the nut or past the last fret an entry can write.
    for (auto [backShift, lastStart] :
         {std::pair{1'000'000'000, 11}, {-1'000'000'000, 11}, {0, 2'147'483'647}}) {
        // String 0 lies five strings away, so its shift of 5 * 1,000,000,000 does not fit a 32-bit
        // int. The last pair makes the final start fret the largest int, which an int counter
        // cannot step past.
        ScaleRun far;
        far.scale.notat = far.scale.tuttatast = true;
        far.scale.BackShift = backShift;
        far.scale.LastStartFret = lastStart;
        far.start("C ", kMajor, 0);
        for (const PositionNote& note : far.notes)
            EXPECT_TRUE(note.fret >= 0 && note.fret <= 99) << backShift;
    }

    // A repeated note out of order would move the window back by nothing, again and again.
    ScaleRun repeated;
    repeated.scale.ripet = true;
    repeated.scale.tuttatast = true;
    repeated.start("C ", "011111111111", 0);
    EXPECT_FALSE(repeated.list1.empty());
}

TEST(ScaleSearch, AllKeysKeepList1AndTheLastKeysNotes) {
    TempFolder folder;
    ScaleRun run;
    run.scale.notat = true;
    run.scale.InTutteLeTonalita = true;
    run.list1 = {"kept"};
    run.start("D Ionico", kMajor, 2, nullptr, folder.path());
    // The entry already there plus one position for each of the twelve keys. The keys go round
    // from D, so the last is (2 + 11) % 12 = 1, C#.
    ASSERT_EQ(run.list1.size(), 13u);
    EXPECT_EQ(run.list1[1].substr(0, 9), "D Ionico ");
    EXPECT_EQ(run.list1[12].substr(0, 9), "C#Ionico ");
    EXPECT_EQ(run.notes, NotesOf(run.list1[12], run.guitar)) << "the last key searched";
    EXPECT_EQ(std::count(run.melody.begin(), run.melody.end(), '\\'), 2 * 12);
    EXPECT_EQ(ReadWholeFile(folder / "temp.mus").bytes, run.melody + "\r\n");
    // Text1 holds every key's diagrams, in the order of the keys.
    std::size_t last = 0;
    for (int k = 0; k < 12; ++k) {
        // Each find starts behind the previous hit, so a key out of order is not found.
        std::size_t at = run.text1.find(NoteName((2 + k) % 12) + "Ionico\r\n", last);
        ASSERT_NE(at, std::string::npos) << "key " << (2 + k) % 12;
        last = at + 1;
    }
}

TEST(ScaleSearch, StoredListRunKeepsList1) {
    ScaleRun run;
    run.scale.notat = true;
    std::string clipboard = "C " + PadRight("Ionico", 15) + "0221222\r\n" + "A " +
                            PadRight("Eolio", 15) + "0212212\r\n";
    // Calls run() directly, since start() would search a single formula. Both stored lines go
    // through one run, and the second must not clear the first one's entry.
    run.run([&](ChordSearch& chords) { SearchStoredChords(chords, run.search, clipboard, 0); });
    ASSERT_EQ(run.list1.size(), 2u);
    EXPECT_EQ(run.list1[0], "C Ionico       081012:081012:091012:091012:101213:101213:");
    EXPECT_EQ(run.list1[1].substr(0, 15), "A Eolio        ");
}

// Lets a number of checks pass, then asks to stop.
struct StopAfter : RunControl {
    explicit StopAfter(int checks) : left(checks) {}
    // With 3 the first three checks pass, and the fourth and later ones ask to stop.
    bool keepGoing() override { return left-- > 0; }
    int left;
};

TEST(ScaleSearch, StopEndsTheSearchAndShowsWhatWasFound) {
    ScaleRun run;
    ApplyScalePreset(ScalePreset::ValoriDefaulScale, run.search, run.scale);
    StopAfter stop(3);
    EXPECT_TRUE(run.start("C ", kMajor, 0, &stop));
    ASSERT_FALSE(run.list1.empty());
    EXPECT_LT(run.list1.size(), 8u) << "the whole search lists eight";
    // Nine lines for each listed entry: a stopped search leaves no half-written diagram.
    EXPECT_EQ(std::count(run.text1.begin(), run.text1.end(), '\n'), long(run.list1.size()) * 9);
}

}  // namespace
}  // namespace velmo::testing
