/*
 * These tests run the search that carries the sounding voices of a source chord entry over to
 * positions of a target chord. The low-level cases enumerate voice moves and string layouts
 * through callbacks, where returning false stops the enumeration. The others go through
 * ConnectionRun, which builds a ChordConnection on its own settings and outputs, so a case sets
 * its fields first, then calls connect, then reads text1, the tablature log and the recorded
 * events. The last cases cover how the dialog's form is filled from the settings and copied back.
 * Strings are numbered from the highest, so string 0 is the last item of a fret list.
 */
#include "finder/connection/chord_connection.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/text.h"
#include "finder/chords/entry_frets.h"
#include "finder/connection/connection_dialog.h"
#include "finder/connection/voice_moves.h"

namespace velmo::testing {
namespace {

// Twelve set bits, one per pitch class, so that the chord mask rejects no move and only distance
// and order limit the result.
constexpr int kAllPitchClasses = 0xFFF;
const std::string kOpenC = "C              [X 3 2 0 1 0]";
const std::string kOpenE = "E              [0 2 2 1 0 0]";

// Collects what the enumerator hands to its callback, in the order of the calls. The callback
// returns true each time, so the list is complete and its order can be tested.
std::vector<std::vector<int>> VoiceMoves(const std::vector<int>& source, int mask, int move) {
    std::vector<std::vector<int>> moves;
    EnumerateVoiceMoves(source, mask, move, Instrument{}, [&](const std::vector<int>& target) {
        moves.push_back(target);
        return true;
    });
    return moves;
}

TEST(VoiceMoves, WithADistanceOfOneAVoiceStaysOrMovesOneSemitoneDown) {
    const std::vector<int> source{48, 52, 55, 60};
    std::vector<std::vector<int>> moves = VoiceMoves(source, kAllPitchClasses, 1);
    // Two choices for each of four voices give 2 * 2 * 2 * 2 = 16. The source voices lie at least
    // three semitones apart, so no combination is lost to the ascending rule.
    EXPECT_EQ(moves.size(), 16u) << "every voice: stay or one down";
    for (const std::vector<int>& target : moves) {
        for (std::size_t v = 0; v < source.size(); ++v) {
            EXPECT_TRUE(target[v] == source[v] || target[v] == source[v] - 1);
        }
    }
    // The first target has each voice at its lowest candidate, source minus 1. The next one
    // changes the last voice alone, from 59 to 60.
    EXPECT_EQ(moves.front(), (std::vector<int>{47, 51, 54, 59})) << "ascending, last voice fastest";
    EXPECT_EQ(moves[1], (std::vector<int>{47, 51, 54, 60}));
}

TEST(VoiceMoves, VoicesStayStrictlyAscendingAndOnChordTones) {
    // Two voices a semitone apart could meet: that move is never tried.
    std::vector<std::vector<int>> moves = VoiceMoves({60, 61}, kAllPitchClasses, 2);
    // An empty result would let the loop below pass without checking anything.
    ASSERT_FALSE(moves.empty());
    for (const std::vector<int>& target : moves)
        EXPECT_LT(target[0], target[1]);
    EXPECT_EQ(std::count(moves.begin(), moves.end(), std::vector<int>{60, 60}), 0);
    // Bit n stands for pitch class n, so C, E and G give 1 + 16 + 128 = 145. A pitch is tested by
    // its remainder: 55 % 12 = 7, which is G.
    const int cMajor = (1 << 0) | (1 << 4) | (1 << 7);
    for (const std::vector<int>& target : VoiceMoves({48, 52, 55}, cMajor, 6)) {
        for (int pitch : target)
            EXPECT_TRUE(cMajor & (1 << (pitch % 12))) << pitch;
    }
}

TEST(VoiceMoves, LayoutsPutEveryVoiceOnAHigherString) {
    Instrument guitar;
    std::vector<std::vector<int>> layouts;
    LayVoicing({4, 11, 16}, guitar, [&](const std::vector<int>& strings) {
        layouts.push_back(strings);
        return true;
    });
    // The open low E fits the low E string only, B the A string only (it lies
    // below the D string), E the D string only.
    ASSERT_EQ(layouts.size(), 1u);
    // Open strings from the lowest are 4, 9, 14, 19, 23, 28. Pitch 4 is string 5 open, 11 is
    // string 4 at fret 2, and 16 is string 3 at fret 2, so the string numbers fall as the pitches
    // rise.
    EXPECT_EQ(layouts[0], (std::vector<int>{5, 4, 3}));
    int count = 0;
    // Pitch 24 can be played on several strings, so this pair has more than three layouts and the
    // count shows where the callback stopped it.
    LayVoicing({24, 28}, guitar, [&](const std::vector<int>& strings) {
        EXPECT_GT(strings[0], strings[1]);
        ++count;
        return count < 3;  // false ends the enumeration at once
    });
    EXPECT_EQ(count, 3);
}

TEST(ChordConnection, SourceEntriesAndTablatureCells) {
    Instrument guitar;
    std::optional<SourcePosition> c = ReadSourcePosition(kOpenC, guitar);
    ASSERT_TRUE(c);
    // The entry lists the low string first, while SourceFrets begins with string 0 and is
    // therefore reversed. SourcePitches leaves out the muted string and runs upward: 9 + 3 = 12,
    // 14 + 2 = 16, 19, 23 + 1 = 24, 28.
    EXPECT_EQ(c->SourceFrets, (std::vector<int>{0, 1, 0, 2, 3, kMutedItem}));
    EXPECT_EQ(c->SourcePitches, (std::vector<int>{12, 16, 19, 24, 28}));
    // A shorter list leaves the low strings muted; "x" mutes too.
    std::optional<SourcePosition> shorter = ReadSourcePosition("D  [x 0 2 3 2]", guitar);
    ASSERT_TRUE(shorter);
    EXPECT_EQ(shorter->SourceFrets, (std::vector<int>{2, 3, 2, 0, kMutedItem, kMutedItem}));
    // Three texts that are no position: a scale without brackets, a list of eight items for six
    // strings, and an empty list.
    for (const char* entry : {"Scala C        081012:081012:", "C   [X 3 2 0 1 0 0 0]", "C []"}) {
        EXPECT_FALSE(ReadSourcePosition(entry, guitar)) << entry;
    }
    EXPECT_EQ(ConnectionCell(0), "--0");
    // A cell is three characters wide, filled with dashes on the left, which keeps the columns of
    // the tablature aligned for frets of one and two digits.
    EXPECT_EQ(ConnectionCell(12), "-12");
    EXPECT_EQ(ConnectionCell(kMutedItem), "--X");
    // A three-digit value is shown as a muted string, so the cell keeps its width.
    EXPECT_EQ(ConnectionCell(103), "--X");
}

struct RecordingConnection : ConnectionEvents {
    void tonalitySelected(int key) override { keys.push_back(key); }
    void entryShown(const std::string& entry) override { entries.push_back(entry); }
    void textAppended(const std::string& text) override { received += text; }
    std::vector<int> keys;
    std::vector<std::string> entries;
    std::string received;
};

// Stops after a number of questions.
struct StopAfter : RunControl {
    explicit StopAfter(int questions) : left(questions) {}
    // Counts down before comparing: StopAfter(3) answers yes twice and no at the third question.
    // Later questions also get no, so a stopped run cannot resume.
    bool keepGoing() override { return --left > 0; }
    int left;
};

// Holds the inputs and outputs of one connection together. The outputs are members and outlive the
// ChordConnection that connect builds, so a test can read them after the call.
struct ConnectionRun {
    Instrument guitar;
    SearchSettings search;
    ConnectionSettings settings;
    std::string text1;
    VectorLogSink tablatureLog;
    RecordingConnection events;

    // Triads have three tones, and with the default minimum they would have no position. Cases
    // about four-voice chords set the value back to 4.
    ConnectionRun() { search.MinVoicingTones = 3; }
    void connect(const std::vector<std::string>& selected, const std::string& caption,
                 const std::string& formula, int key, RunControl* control = nullptr) {
        // Remembered for targets(), which has to tell the source entries in the log from the ones
        // found.
        selected_ = selected;
        UnboundedRun unbounded;
        ChordConnection connection(guitar, search, settings, {text1, tablatureLog, &events},
                                   control ? *control : unbounded);
        // The first selected entry doubles as the clicked one. With nothing selected an empty
        // string is passed, since selected[0] would not exist.
        connection.ConnectChords(selected.empty() ? "" : selected[0], selected, caption, formula,
                                 key);
    }
    // The target entries the tablature log received.
    std::vector<std::string> targets() const {
        std::vector<std::string> found;
        for (const std::string& line : tablatureLog.lines) {
            // Tablature lines have no bracket and drop out first. The heading quotes the source
            // with its bracket, so it is excluded by its first word, and the source's own line by
            // comparison with selected_.
            if (line.find('[') != std::string::npos && line.find("Analisi") != 0 &&
                std::find(selected_.begin(), selected_.end(), line) == selected_.end())
                found.push_back(line);
        }
        return found;
    }
    std::vector<std::string> selected_;
};

TEST(ChordConnection, AFullPositionIsWrittenAsAListEntryWithItsTablature) {
    ConnectionRun run;
    // The source sounds 4 11 16 20 23 28. Only 20 (G#) is no tone of E minor and must fall to 19;
    // the others stay, as one semitone lower is not in the chord. That leaves a single target at
    // distance 1.
    run.settings.MaxVoiceMove = 1;  // only the major third can move, one semitone down
    run.connect({kOpenE}, "E m", "034", 4);
    EXPECT_EQ(run.text1, kOpenE +
                             "\r\n"
                             "E m            [0 2 2 0 0 0] d=1\r\n"
                             "   --0--0--\r\n"
                             "   --0--0--\r\n"
                             "   --1--0--\r\n"
                             "   --2--2--\r\n"
                             "   --2--2--\r\n"
                             "   --0--0--\r\n");
    EXPECT_EQ(run.tablatureLog.lines[0], kOpenE);
    EXPECT_EQ(run.tablatureLog.lines[1], "Analisi del collegamento tra " + kOpenE + " e E m");
    EXPECT_EQ(run.tablatureLog.lines[2], "E m            [0 2 2 0 0 0]");
    EXPECT_EQ(run.tablatureLog.lines[5], "--1--0--");
    EXPECT_EQ(run.text1, run.events.received);
}

TEST(ChordConnection, AWindowIsWrittenUnpadded) {
    ConnectionRun run;
    run.connect({kOpenC}, "A m", "034", 9);
    // The distance adds up the voices: 12 16 19 24 28 to 9 16 21 24 28 is 3 + 0 + 2 + 0 + 0 = 5.
    // One blank follows the name here, where a full position is padded to a fixed column.
    EXPECT_NE(run.text1.find("\r\nA m [X 0 2 2 1 0] d=5\r\n   --0--0--\r\n"), std::string::npos);
    EXPECT_EQ(run.events.entries, std::vector<std::string>{kOpenC});
}

// A layout wider than the span is cut into windows; two windows sounding the
// same strings each write their entry (frets 4-7 and 5-8 of A# [6 5 7 X 6 X]).
TEST(ChordConnection, EveryJudgedWindowIsWritten) {
    ConnectionRun run;
    run.settings.MaxVoiceMove = 2;
    run.settings.TabAccordoColl = false;
    run.connect({"A m            [X 0 2 2 1 0]"}, "A#", "0434", 10);
    // The figure 6 fits the whole voicing 10 14 21 22 29 against the source 9 16 21 24 28: 1 + 2 +
    // 0 + 2 + 1. Pitch 22 lies on string 2 at fret 3, outside both windows, and so shows as X.
    std::string line = "A# [6 5 7 X 6 X] d=6\r\n";
    std::size_t first = run.text1.find(line);
    ASSERT_NE(first, std::string::npos) << run.text1;
    // Searching from first + 1 skips the match already found, so a second copy of the line is
    // required.
    EXPECT_NE(run.text1.find(line, first + 1), std::string::npos) << "both windows";
}

TEST(ChordConnection, FourSoundingStringsConnectOnlyToFourSoundingStrings) {
    ConnectionRun run;
    run.search.MinVoicingTones = 4;
    run.connect({"C              [X 3 2 0 0 X]"}, "G 7", "0433", 7);
    std::vector<std::string> targets = run.targets();
    ASSERT_FALSE(targets.empty());
    for (const std::string& target : targets) {
        std::vector<int> frets = *EntryFretItems(target);
        // Four sounding strings out of six leave exactly two muted ones.
        EXPECT_EQ(std::count(frets.begin(), frets.end(), kMutedItem), 2) << target;
    }
}

TEST(ChordConnection, EveryKeyIsConnectedAndTheTonalityReturns) {
    ConnectionRun run;
    run.settings.InTutteLeTonalita = true;
    run.connect({kOpenC, kOpenE}, "A m", "034", 9);
    int analyses = 0;
    for (const std::string& line : run.tablatureLog.lines)
        analyses += line.rfind("Analisi del collegamento tra ", 0) == 0;
    EXPECT_EQ(analyses, 24) << "twelve per source";
    // Each of the two sources reports twelve keys and then the starting key once more: 2 * 13 =
    // 26.
    ASSERT_EQ(run.events.keys.size(), 26u);
    EXPECT_EQ(run.events.keys[0], 9);
    // The keys rise by a semitone and wrap at 12: 9 + 11 = 20, and 20 % 12 = 8.
    EXPECT_EQ(run.events.keys[11], 8);
    EXPECT_EQ(run.events.keys[12], 9) << "the first key again after each source";
    EXPECT_EQ(run.events.keys.back(), 9);
    // Text1 is emptied past 20000 characters: what it was given holds every key.
    EXPECT_NE(run.events.received.find("\r\nB m [X 2 4 4 3 2] d="), std::string::npos);
}

TEST(ChordConnection, WithoutEntryAndTablatureOnlyNamesAndEmptyLines) {
    ConnectionRun run;
    run.settings.AccordoColl = false;
    run.settings.TabAccordoColl = false;
    run.connect({kOpenC}, "A m", "034", 9);
    // The log receives the accepted targets even with both settings off, so it supplies the number
    // of empty lines expected in Text1.
    std::size_t accepted = run.targets().size();
    ASSERT_GT(accepted, 0u);
    EXPECT_EQ(
        run.text1, kOpenC + "\r\n" + [&] {
            std::string lines;
            for (std::size_t i = 0; i < accepted; ++i)
                lines += "\r\n";
            return lines;
        }());
}

TEST(ChordConnection, NothingHappensWithoutAClickedEntry) {
    ConnectionRun run;
    run.text1 = "kept";
    UnboundedRun unbounded;
    ChordConnection connection(run.guitar, run.search, run.settings,
                               {run.text1, run.tablatureLog, &run.events}, unbounded);
    // The clicked entry has a name but no fret list. It decides alone: the valid entry in the
    // selection is not used, and Text1 is not even emptied.
    connection.ConnectChords("C              ", {kOpenC}, "A m", "034", 9);
    EXPECT_EQ(run.text1, "kept");
    EXPECT_TRUE(run.tablatureLog.lines.empty());
}

TEST(ChordConnection, TheTargetIsJudgedWithItsOwnTones) {
    // Drop 2 reads the chord's four tones: a target of four tones finds drop-2
    // positions in every key, judged against that key's chord.
    ConnectionRun run;
    run.search.MinVoicingTones = 4;
    run.search.DropDue = true;
    run.settings.InTutteLeTonalita = true;
    run.connect({"C maj7         [X 3 5 4 5 X]"}, "G 7", "0433", 7);
    std::vector<std::string> targets = run.targets();
    ASSERT_FALSE(targets.empty());
    // The source sounds 12 19 23 28 and this target 7 14 17 23: 5 + 5 + 6 + 5 = 21. The two checks
    // below belong to later keys, one and five semitones up.
    EXPECT_NE(run.text1.find("\r\nG 7 [3 5 3 4 X X] d=21\r\n"), std::string::npos);
    EXPECT_NE(run.text1.find("\r\nG#7 [4 6 4 5 X X] d=17\r\n"), std::string::npos);
    EXPECT_NE(run.text1.find("\r\nC 7 [X 3 5 3 5 X] d=1\r\n"), std::string::npos);
}

TEST(ChordConnection, StopEndsTheEnumerationTheKeysAndTheEntries) {
    ConnectionRun run;
    run.settings.InTutteLeTonalita = true;
    StopAfter stop(3);
    // Two sources in twelve keys would give 24 headings. The refusal has to end the key loop and
    // the source loop too, not just the current enumeration.
    run.connect({kOpenC, kOpenE}, "A m", "034", 9, &stop);
    int analyses = 0;
    for (const std::string& line : run.tablatureLog.lines)
        analyses += line.rfind("Analisi", 0) == 0;
    EXPECT_EQ(analyses, 1);
    EXPECT_EQ(run.events.entries.size(), 1u);
}

TEST(ChordConnection, StoredChordsAreConnectedInTurnKeepingText1) {
    ConnectionRun run;
    UnboundedRun unbounded;
    ChordConnection connection(run.guitar, run.search, run.settings,
                               {run.text1, run.tablatureLog, &run.events}, unbounded);
    // Set after the connection was built: it works on this same string, so it must see and clear
    // the text.
    run.text1 = "old";
    connection.ConnectStoredChords("__Accordi\r\nA m              034\r\nE m              034\r\n",
                                   kOpenC, {kOpenC}, 2);
    EXPECT_FALSE(connection.StoredListRun);
    EXPECT_EQ(run.text1.find("old"), std::string::npos) << "emptied once, at the start";
    EXPECT_EQ(run.text1.rfind(kOpenC + "\r\n", 0), 0u);
    // The source line comes again with the second stored chord. Searching from position 1 passes
    // over the one at the start, so finding it shows that Text1 was not cleared between the
    // chords.
    EXPECT_NE(run.text1.find("\r\n" + kOpenC + "\r\n", 1), std::string::npos) << "kept between";
    EXPECT_NE(run.text1.find("A m [X 0 2 2 1 0] d=5"), std::string::npos);
    EXPECT_NE(run.text1.find("E m"), std::string::npos);
    EXPECT_EQ(run.events.keys.back(), 2) << "the tonality of the start again";

    run.text1 = "kept?";
    // This text has six characters. Text1 is emptied before the length ends the run.
    connection.ConnectStoredChords("C  034", kOpenC, {kOpenC}, 2);
    EXPECT_EQ(run.text1, "") << "a list of fewer than 10 characters connects nothing";
    EXPECT_FALSE(connection.StoredListRun);
    EXPECT_FALSE(connection.ConnectStoredChords("Cmaj7 Am7 Dm7 G7", kOpenC, {kOpenC}, 2))
        << "not a chord list";
    // The formula column must hold digits only, so the x disqualifies the list.
    EXPECT_FALSE(HoldsChordList("__Accordi\r\nC Maj            04x"));
}

TEST(ConnectionForm, FilledFromTheSettingsAndCopiedBackAfterOk) {
    ConnectionSettings settings;
    ConnectionForm dialog = OpenConnectionDialog(settings);
    EXPECT_FALSE(dialog.allSelected);
    EXPECT_TRUE(dialog.showChord);
    EXPECT_TRUE(dialog.showTablature);
    EXPECT_EQ(dialog.maxVoiceMove, "6");
    dialog.allSelected = true;
    dialog.showTablature = false;
    // The number at the start of the text is used and the words after it are ignored, giving 3.
    dialog.maxVoiceMove = "3 semitoni";
    // A copy is cancelled, so the edited form itself can still be accepted afterwards with the
    // same values.
    ConnectionForm cancelled = dialog;
    PressCancel(cancelled);
    EXPECT_FALSE(CloseConnectionDialog(cancelled, settings));
    EXPECT_EQ(settings.MaxVoiceMove, 6);
    EXPECT_TRUE(CloseConnectionDialog(dialog, settings));
    EXPECT_TRUE(settings.TuttiSelezionati);
    EXPECT_FALSE(settings.TabAccordoColl);
    EXPECT_EQ(settings.MaxVoiceMove, 3);
}

TEST(ConnectionForm, TheDistanceMenuItemAsksForTheValue) {
    ConnectionSettings settings;
    EXPECT_EQ(MaxVoiceMovePrompt(settings), (InputPrompt{"Distanza Massima tra le note", "", "6"}));
    // No value stands for a cancelled prompt and leaves the distance at 6.
    ApplyMaxVoiceMoveAnswer(settings, std::nullopt);
    EXPECT_EQ(settings.MaxVoiceMove, 6);
    ApplyMaxVoiceMoveAnswer(settings, "2");
    EXPECT_EQ(settings.MaxVoiceMove, 2);
}

}  // namespace
}  // namespace velmo::testing
