/*
 * Runs the chord search on small fixed inputs and checks what it leaves behind: list entries, text
 * diagrams, log lines and counters. A test fills in the settings, starts the run with a caption, a
 * formula and a key, then reads the results from the same run object, so settings have to be in
 * place before the start. Entries are plain text; helpers turn them back into frets per string or
 * into a mask of sounding tones so that rules can be checked on them. The last two tests build the
 * search directly, one to replace its enumeration, the other to judge a single position.
 */
#include "finder/chords/chord_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>

#include "finder/chords/chord_options.h"
#include "finder/chords/position_rules.h"
#include "search_run.h"

namespace velmo::testing {
namespace {

// Matches the whole entry, so letter case and the padding of the name to 15 characters before the
// bracket count too.
bool Contains(const PositionList& list, const std::string& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// A silent string has a negative fret; an open string is fret 0 and counts as sounding.
int Sounding(const std::vector<int>& frets) {
    return int(std::count_if(frets.begin(), frets.end(), [](int f) { return f >= 0; }));
}

// A formula gives the steps in semitones from tone to tone: "043" is 0, 4, 7, a major triad with
// three different tones. That is below the default minimum of four voicing tones, so the plain run
// stays empty until the proposal changes the settings.
TEST(ChordSearch, TriadNeedsTheDialogsProposalToBeFound) {
    SearchRun plain;
    plain.start("C ", "043", 0);
    EXPECT_TRUE(plain.list1.empty()) << "four voicing tones are asked of a triad by default";

    SearchRun proposed;
    proposed.settings = OptionsDialogProposal(proposed.settings, "043", 5);
    proposed.start("C ", "043", 0);
    EXPECT_TRUE(Contains(proposed.list1, "C              [X 3 2 0 1 0]"));
    for (const std::string& entry : proposed.list1) {
        std::vector<int> frets = FretsOf(entry, proposed.guitar);
        // Index 5 is the lowest string and index 0 the highest, the reverse of the printed order,
        // so the walk down from 5 stops at the bass.
        int bass = 5;
        while (frets[bass] < 0)
            --bass;
        // The bass has to be the root, pitch 0 for C. In X 3 2 0 1 0 it is the A string, pitch 9,
        // at fret 3: 12 % 12 = 0.
        EXPECT_EQ((frets[bass] + proposed.guitar.openStringPitch[bass]) % 12, 0) << entry;
        EXPECT_EQ(entry.find('\\'), std::string::npos);
    }
    EXPECT_EQ(proposed.analysisLog.lines[1], " 0 " + proposed.list1[0]);
    ASSERT_EQ(proposed.events.finished.size(), 1u);
    // The counters begin with the number of entries listed, followed by a slash; rfind from
    // position 0 tests for that prefix only.
    EXPECT_EQ(proposed.events.finished[0].rfind(std::to_string(proposed.list1.size()) + "/", 0),
              0u);
}

TEST(ChordSearch, TextDiagramOfTheOpenC) {
    SearchRun run;
    run.settings.MinVoicingTones = 3;
    run.start("C ", "043", 0);
    // After the caption comes one row per string, highest first. T, 3 and 5 mark root, third and
    // fifth at the fret pressed, an open string has its mark in the left margin, and x is a muted
    // string. Here the frets are 0, 1, 0, 2, 3 and muted.
    const std::string block =
        "0 C \r\n"
        "3 -|-|-|-|\r\n"
        " |-|T -|-|\r\n"
        "5 -|-|-|-|\r\n"
        " |-|-|3 -|\r\n"
        " |-|-|-|T \r\n"
        "x -|-|-|-|\r\n"
        "\r\n";
    EXPECT_EQ(run.text1.substr(0, block.size()), block);
    ASSERT_EQ(run.list1[0], "C              [X 3 2 0 1 0]");
}

TEST(ChordSearch, InversionsOnlyWithRivoltiAndNeverAsFullPositions) {
    SearchRun rivolti;
    rivolti.settings = OptionsDialogProposal(rivolti.settings, "043", 5);
    rivolti.settings.Rivolti = true;
    rivolti.start("C ", "043", 0);
    EXPECT_FALSE(Contains(rivolti.list1, "C\\E            [0 3 2 0 1 0]"))
        << "all six strings sound: a full position, never an inversion";
    EXPECT_TRUE(std::any_of(rivolti.list1.begin(), rivolti.list1.end(),
                            [](const std::string& e) { return e.rfind("C\\E ", 0) == 0; }));

    SearchRun whole;
    whole.settings = rivolti.settings;
    // With extraction off only positions sounding on all six strings remain, and those are not
    // listed as inversions, even though Rivolti is still on.
    whole.settings.estratti = false;
    whole.start("C ", "043", 0);
    ASSERT_FALSE(whole.list1.empty());
    for (const std::string& entry : whole.list1) {
        EXPECT_EQ(entry.find('\\'), std::string::npos) << entry;
        EXPECT_EQ(Sounding(FretsOf(entry, whole.guitar)), 6) << entry;
    }
}

// Every entry found under a rule obeys it.
struct RuleCase {
    const char* name;
    const char* formula;
    std::function<void(SearchSettings&)> set;
    // Gets the frets indexed from the highest string, negative when silent, and the entry text
    // they were read from.
    std::function<bool(const std::vector<int>& frets, const std::string& entry)> holds;
};

TEST(ChordSearch, EveryEntryObeysTheRulesSwitchedOn) {
    Instrument guitar;
    auto strummable = [&](const std::vector<int>& frets) {
        Fingering working{};
        // The strummability rule works on a fingering, where a muted string is 100 or more, so the
        // negative frets are converted first.
        for (int s = 0; s < 6; ++s)
            working[s] = frets[s] < 0 ? 100 : frets[s];
        return IsStrummable(working, 5);
    };
    // Tone masks have one bit per semitone above the root. In the first case "0434" adds up to 0,
    // 4, 7, 11, which gives 0x891: all four tones must sound.
    const std::vector<RuleCase> cases{
        {"four tones sound by default", "0434", [](SearchSettings&) {},
         [&](auto&, auto& e) { return SoundingMask(e, guitar, 0) == 0x891; }},
        {"string filter", "043",
         [](SearchSettings& s) {
             s.MinVoicingTones = 3;
             s.FiltraCorde = true;
             // The first character of the filter belongs to string 0, the highest, which therefore
             // has to stay silent.
             s.StringFilter = "011111";
         },
         [](auto& f, auto&) { return f[0] < 0; }},
        {"most pressed strings", "043",
         [](SearchSettings& s) {
             s.MinVoicingTones = 3;
             s.NumMaxCordeDaPremere = true;
             s.MaxPressedStrings = 4;
         },
         [](auto& f, auto&) { return Sounding(f) <= 4; }},
        {"strummable", "043",
         [](SearchSettings& s) {
             s.MinVoicingTones = 3;
             s.PlettrabiliFunky = true;
         },
         [&](auto& f, auto&) { return strummable(f); }},
        {"bass plus three", "043",
         [](SearchSettings& s) {
             s.MinVoicingTones = 3;
             s.Pizzicati = true;
         },
         [](auto& f, auto&) {
             // Finds the bass, then the next sounding string, and asks that the two strings after
             // that one sound as well. X 3 X 0 1 0 passes: bass on string 4, string 3 skipped,
             // then strings 2, 1 and 0.
             int bass = 5;
             while (f[bass] < 0)
                 --bass;
             int above = bass - 1;
             while (f[above] < 0)
                 --above;
             // The count is tested first: with four strings sounding, two more lie beyond the
             // second one, so the indexes below cannot go under 0.
             return Sounding(f) == 4 && f[above - 1] >= 0 && f[above - 2] >= 0;
         }},
        {"drop 2 voicings have four strings", "0434", [](SearchSettings& s) { s.DropDue = true; },
         [](auto& f, auto&) { return Sounding(f) == 4; }},
        {"voicing tones exactly", "0433",
         [](SearchSettings& s) {
             s.MinVoicingTones = 3;
             s.ToniPerVoicing = true;
             // The formula adds up to 0, 4, 7, 10. Bit 7, the fifth, is left out of the mask, so
             // no entry may sound it although the chord contains it.
             s.VoicingMask = 0x411;  // root, third, seventh
         },
         [&](auto&, auto& e) { return SoundingMask(e, guitar, 0) == 0x411; }},
    };
    for (const RuleCase& c : cases) {
        SearchRun run;
        c.set(run.settings);
        run.start("C ", c.formula, 0);
        // Without this, a rule that rejected everything would pass the loop below unnoticed.
        EXPECT_FALSE(run.list1.empty()) << c.name;
        for (const std::string& entry : run.list1) {
            EXPECT_TRUE(c.holds(FretsOf(entry, guitar), entry)) << c.name << ": " << entry;
        }
    }
}

TEST(ChordSearch, OptionalTonesMayBeLeftOut) {
    SearchRun excused;
    excused.settings.MinVoicingTones = 3;
    excused.start("C ", "0433", 0);  // C7
    // Bit 7 is the fifth, since the formula's first steps add up to 0 + 4 + 3 = 7.
    auto withoutFifth = [&](const PositionList& list) {
        return std::count_if(list.begin(), list.end(), [&](const std::string& e) {
            return (SoundingMask(e, excused.guitar, 0) & (1 << 7)) == 0;
        });
    };
    EXPECT_GT(withoutFifth(excused.list1), 0);

    SearchRun strict;
    strict.settings = excused.settings;
    strict.settings.EscludiAutomaticamenteLaV = false;
    strict.start("C ", "0433", 0);
    EXPECT_EQ(withoutFifth(strict.list1), 0);
    // Shows that the zero above comes from positions that keep the fifth, not from an empty list.
    EXPECT_FALSE(strict.list1.empty());
}

TEST(ChordSearch, DropTwoNeedsFourFormulaTones) {
    SearchRun run;
    // Lowered to three so that the default minimum of four tones cannot be what empties the list.
    run.settings.MinVoicingTones = 3;
    run.settings.DropDue = true;
    run.start("C ", "043", 0);
    EXPECT_TRUE(run.list1.empty());
}

TEST(ChordSearch, OpenStringsDoNotWidenTheSpanWithAperti) {
    // The pressed frets run from 4 to 7, but counting the open strings as fret 0 would stretch the
    // position from 0 to 7.
    const std::string e7thFret = "E              [0 7 6 4 5 0]";
    SearchRun closed;
    closed.settings.MinVoicingTones = 3;
    closed.start("E ", "043", 4);
    EXPECT_FALSE(Contains(closed.list1, e7thFret));

    SearchRun open;
    open.settings = closed.settings;
    open.settings.Apert = true;
    open.start("E ", "043", 4);
    EXPECT_TRUE(Contains(open.list1, e7thFret));
}

TEST(ChordSearch, AnEntryAlreadyListedIsNotAddedAgain) {
    SearchRun run;
    run.settings.MinVoicingTones = 3;
    // Keeps the list from one start to the next, so earlier entries are there to be compared with.
    run.settings.PulisciListaAccordi = false;
    // Differs from the found entry in letter case and in the text after the bracket; neither makes
    // the position count as new.
    run.list1 = {"c              [x 3 2 0 1 0] edited"};
    run.start("C ", "043", 0);
    std::size_t first = run.list1.size();
    EXPECT_FALSE(Contains(run.list1, "C              [X 3 2 0 1 0]"));
    run.start("C ", "043", 0);
    EXPECT_EQ(run.list1.size(), first);
    // The first counter covers only entries added by this start, so the repeat reports none.
    EXPECT_EQ(run.events.finished.back().substr(0, 2), "0/");
}

TEST(ChordSearch, AllTwelveKeysFromTheSelectedOne) {
    SearchRun run;
    run.settings.MinVoicingTones = 3;
    run.settings.InTutteLeTonalita = true;
    run.start("A maj", "043", 9);
    // The keys wrap around after 11, so a search from 9 ends at 8, which is G#.
    EXPECT_EQ(run.events.keys, (std::vector<int>{9, 10, 11, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(run.list1.front().substr(0, 6), "A maj ");
    // The first two characters of the caption are the note name and are replaced for each key; the
    // rest stays, so "A maj" becomes "C#maj".
    EXPECT_TRUE(std::any_of(run.list1.begin(), run.list1.end(),
                            [](const std::string& e) { return e.rfind("C#maj ", 0) == 0; }));
    EXPECT_NE(run.text1.find(" G#maj\r\n"), std::string::npos);
    std::size_t first = run.text1.find("A maj\r\n"), last = run.text1.find(" G#maj\r\n");
    EXPECT_NE(first, std::string::npos) << "Text1 holds every key's diagrams";
    EXPECT_LT(first, last) << "the first key's first";
    EXPECT_EQ(run.analysisLog.lines.front(), "Ricerca delle posizioni di A maj");
}

// Stops after a number of questions, counting them.
struct StopAfter : RunControl {
    explicit StopAfter(int n) : left(n) {}
    bool keepGoing() override {
        ++asked;
        // With n = 200 the first 199 questions are answered yes and the 200th no. Later ones are
        // refused too, as the number keeps falling.
        return --left > 0;
    }
    int left;
    int asked = 0;
};

TEST(ChordSearch, StopEndsTheSearchAndTheRemainingKeysFindNothing) {
    SearchRun full;
    full.settings.MinVoicingTones = 3;
    full.settings.InTutteLeTonalita = true;
    full.start("C ", "043", 0);

    SearchRun stopped;
    stopped.settings = full.settings;
    StopAfter control(200);
    stopped.start("C ", "043", 0, &control);
    EXPECT_LT(stopped.list1.size(), full.list1.size());
    EXPECT_LE(control.asked, 201) << "the search ends at the next step after the stop";
    // B is the last key from C. Its heading is still written after the stop, and its counters read
    // 0/0.
    EXPECT_EQ(std::count(stopped.tablatureLog.lines.begin(), stopped.tablatureLog.lines.end(),
                         "Ricerca delle posizioni di B "),
              1);
    EXPECT_EQ(stopped.events.finished.back(), "0/0");
}

TEST(ChordSearch, TablatureBlocksOfTwentyOneColumns) {
    SearchRun run;
    run.settings.MinVoicingTones = 3;
    run.start("C ", "043", 0);
    const auto& tab = run.tablatureLog.lines;
    ASSERT_GT(run.list1.size(), 21u);
    EXPECT_EQ(tab[0], "Ricerca delle posizioni di C ");
    EXPECT_EQ(tab[1], "C :");
    // A column is three characters wide, so a full block of 21 positions makes rows of 63.
    EXPECT_EQ(tab[2].size(), 63u);
    EXPECT_EQ(tab[3].substr(0, 3), "--1");
    EXPECT_EQ(tab[7].substr(0, 3), "--x");
    EXPECT_EQ(tab[8], "");
    // Two heading lines, seven lines for each full block (six strings and a blank), then six for
    // the last block. For example, 50 entries give 2 + 14 + 6 = 22.
    EXPECT_EQ(tab.size(), 2 + 7 * (run.list1.size() / 21) + 6);
}

// A search that counts more candidates than the counter holds.
class CountBeyondTheLargestNumber : public ChordSearch {
public:
    using ChordSearch::ChordSearch;

protected:
    // Stands in for the real enumeration. The first count already reaches INT_MAX; the other two
    // would go past it and must neither overflow nor show the counters again.
    void searchPositions() override {
        for (int i = 0; i < 3; ++i)
            countAnalysed(INT_MAX);
    }
};

struct CountersSeen : SearchEvents {
    void countersShown(const std::string&) override { ++shown; }
    int shown = 0;
};

// The counter holds at the largest number, and the counters are shown once
// when it gets there, not at every count after it.
TEST(ChordSearch, ACountHeldAtTheLargestNumberIsShownOnce) {
    Instrument guitar;
    SearchSettings settings;
    settings.InTutteLeTonalita = false;
    PositionList list1;
    std::string text1;
    NullLogSink log;
    UnboundedRun run;
    CountersSeen events;
    CountBeyondTheLargestNumber search(guitar, settings, {list1, text1, log, log, &events, {}},
                                       run);
    search.StartSearch("C  test", "043", 0);
    EXPECT_EQ(events.shown, 1);
}

TEST(ChordSearch, ConnectionModeHandsOverTheJudgedPosition) {
    Instrument guitar;
    SearchSettings settings;
    settings.MinVoicingTones = 3;
    PositionList list1;
    std::string text1;
    NullLogSink log;
    UnboundedRun run;
    ChordSearch search(guitar, settings, {list1, text1, log, log, nullptr, {}}, run);
    std::vector<RecordedPosition> recorded;
    search.onConnection = [&](const RecordedPosition& p) { recorded.push_back(p); };
    // EvaluatePosition is called here without StartSearch, so chord, caption and fingering have to
    // be set by hand beforehand.
    search.setChord(BuildSearchChord(0, "043"));
    search.setCaption("C ");
    // A muted string holds 100 + the fret of the last voice placed, here inside
    // the window: it stays muted all the same.
    search.fingering() = {0, 1, 0, 2, 3, 103};
    search.EvaluatePosition(1);
    EXPECT_TRUE(search.connectionFound());
    ASSERT_FALSE(recorded.empty());
    EXPECT_EQ(recorded[0].fretList, "X 3 2 0 1 0");
    EXPECT_TRUE(recorded[0].fromWindow);
    // No bass note is added to the name, because the lowest sounding string, A at fret 3, gives
    // the root C.
    EXPECT_EQ(recorded[0].slash, "");
    EXPECT_TRUE(list1.empty());
}

}  // namespace
}  // namespace velmo::testing
