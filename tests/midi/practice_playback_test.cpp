/*
 * Checks practice playing from song text to struck notes. ReadSongTimeline turns the text into
 * bars and groups of notes, BuildPracticePlan applies the loop, count-in, metronome and speed
 * settings, and PlayPractice plays the plan on a manual clock while reporting its position. Speed,
 * tempo and Stop are fields of the output that take effect during play, so tests change them from
 * clock or position callbacks. The last tests cover the checking of settings and the reading of a
 * typed loop range.
 */
#include "midi/practice_playback.h"

#include <gtest/gtest.h>

#include <limits>

#include "message_printing.h"
#include "midi/recording_output.h"

namespace velmo::testing {
namespace {

// Three bars of 2/4 at 120: c d | e f | g (a half), notes 0..4.
constexpr const char* kTwoFour = "c 302d 302\\ 000e 302f 302\\ 000g 301\\ 000";

// The time counts from the start of play, since the clock runs on from case to case. The whole
// status byte is kept because its channel tells song notes from clicks.
struct Onset {
    std::int64_t ms;
    int status;
    int note;
    bool operator==(const Onset&) const = default;
};
void PrintTo(const Onset& o, std::ostream* out) {
    *out << "{" << o.ms << " ms " << std::hex << o.status << std::dec << " " << o.note << "}";
}

struct PracticeFixture : ::testing::Test {
    ManualClock clock;
    RecordingBackend backend{clock, {{-1, "Synth"}}};
    MidiOutput output{backend};
    std::vector<PlayingPosition> shown;
    std::int64_t start = 0;

    void SetUp() override { ASSERT_TRUE(OpenMidiOutput(output, -1)); }

    void play(const PracticeSettings& settings, std::string_view song = kTwoFour) {
        start = clock.nowMs();
        // PlayPractice reads the speed from the output, not from the settings, so it must be set
        // before playing.
        output.songSpeedPercent = settings.PracticeSpeed;
        PracticePlan plan = BuildPracticePlan(ReadSongTimeline(song), settings, 0);
        PlayPractice(output, clock, plan,
                     [this](const PlayingPosition& at) { shown.push_back(at); });
    }
    std::vector<Onset> onsets() const {
        std::vector<Onset> struck;
        for (const RecordedMessage& m : backend.messages()) {
            // Releases are note-ons with velocity 0, hence the test of data2. Masking the channel
            // keeps both 0x90 and 0x99.
            if ((m.status & 0xF0) == 0x90 && m.data2 > 0)
                struck.push_back({m.timeMs - start, m.status, m.data1});
        }
        return struck;
    }
};

// 0x99 is a note-on on the tenth MIDI channel, which General MIDI gives to percussion.
constexpr int kAccent = kAccentClickNote, kBeat = kBeatClickNote, kClick = 0x99;

TEST(SongTimeline, BarsMetreAndNoteIndices) {
    SongTimeline song = ReadSongTimeline(kTwoFour);
    // The bar line that ends the text opens no fourth bar: three bars start at 0, 2 and 4 in a
    // song of 6 quarters.
    EXPECT_EQ(song.barStarts, (std::vector<double>{0, 2, 4}));
    EXPECT_EQ(song.metre, (Metre{2, 4}));
    EXPECT_EQ(song.lengthQuarters, 6);
    ASSERT_EQ(song.groups.size(), 5u);
    EXPECT_EQ(song.groups[4].firstNote, 4);
    EXPECT_EQ(song.groups[4].startQuarters, 4);

    // No bar lines: 4/4 bars; a chord counts its notes, a rest takes its time
    // and "p 000" sounds the group before it again as the same notes.
    SongTimeline plain = ReadSongTimeline("c 302ea302p 302d 301p 000c 301");
    // The chord c-e and the rest last 1 quarter each, then d, its repeat and c last 2 each. The
    // groups thus start at 0, 2, 4 and 6, and the repeat keeps d's note index, 2.
    EXPECT_EQ(plain.metre, (Metre{4, 4}));
    EXPECT_EQ(plain.barStarts, (std::vector<double>{0, 4}));  // 8 quarters
    ASSERT_EQ(plain.groups.size(), 4u);
    EXPECT_EQ(plain.groups[1].startQuarters, 2);
    EXPECT_EQ(plain.groups[1].firstNote, 2);
    EXPECT_EQ(plain.groups[2].firstNote, 2);
    EXPECT_EQ(plain.groups[3].firstNote, 3);

    // A pickup bar is a bar of its own; 3/8 beats in eighths.
    SongTimeline pickup = ReadSongTimeline("g 304\\ 000c 304d 304e 304\\ 000f 304g 304a 304\\ 000");
    // The metre is 3/8 although the first bar holds a single eighth. That eighth is 0.5 quarters
    // and the next three are 1.5, so the third bar starts at 2.
    EXPECT_EQ(pickup.metre, (Metre{3, 8}));
    EXPECT_EQ(pickup.barStarts, (std::vector<double>{0, 0.5, 2}));
}

TEST_F(PracticeFixture, EventTimesOfCountInMetronomeLoopAndSpeed) {
    struct Case {
        const char* what;
        PracticeSettings settings;
        std::vector<Onset> struck;
    };
    PracticeSettings slow, countIn, metronome, loop, faster;
    slow.PracticeSpeed = 50;
    countIn.PracticeCountIn = 1;
    // Clicks follow the beats, not the notes: g lasts a half, so a click is due at 2500 with no
    // note. At equal times the note is sent before the click.
    metronome.PracticeMetronome = true;
    // Bars count from 1 and both ends are played. Bars 2-3 last 4 quarters, so the second pass
    // starts at 2000.
    loop.loopFirstBar = 2, loop.loopLastBar = 3, loop.PracticeTimes = 2;
    // The increase is added to the speed, not compounded: the passes run at 100, 150 and 200 %,
    // with quarters of 500, 333.3 and 250 ms. The third pass is due at 1666.7 and its second note
    // at 1916.7; each is expected at the next whole millisecond.
    faster.loopFirstBar = faster.loopLastBar = 2, faster.PracticeTimes = 3,
    faster.PracticeSpeedUp = 50;
    std::vector<Case> cases{
        {"half speed",
         slow,
         {{0, 0x90, 72}, {1000, 0x90, 74}, {2000, 0x90, 76}, {3000, 0x90, 77}, {4000, 0x90, 79}}},
        {"a bar of count-in in 2/4",
         countIn,
         {{0, kClick, kAccent},
          {500, kClick, kBeat},
          {1000, 0x90, 72},
          {1500, 0x90, 74},
          {2000, 0x90, 76},
          {2500, 0x90, 77},
          {3000, 0x90, 79}}},
        {"metronome, first beats accented",
         metronome,
         {{0, 0x90, 72},
          {0, kClick, kAccent},
          {500, 0x90, 74},
          {500, kClick, kBeat},
          {1000, 0x90, 76},
          {1000, kClick, kAccent},
          {1500, 0x90, 77},
          {1500, kClick, kBeat},
          {2000, 0x90, 79},
          {2000, kClick, kAccent},
          {2500, kClick, kBeat}}},
        {"bars 2-3 twice",
         loop,
         {{0, 0x90, 76},
          {500, 0x90, 77},
          {1000, 0x90, 79},
          {2000, 0x90, 76},
          {2500, 0x90, 77},
          {3000, 0x90, 79}}},
        {"bar 2 three times, 50 % faster each time",
         faster,
         {{0, 0x90, 76},
          {500, 0x90, 77},
          {1000, 0x90, 76},
          {1334, 0x90, 77},  // at 150 %: a quarter lasts 333.3 ms
          {1667, 0x90, 76},
          {1917, 0x90, 77}}}};
    for (const Case& c : cases) {
        backend.clear();
        play(c.settings);
        EXPECT_EQ(onsets(), c.struck) << c.what;
    }
}

TEST_F(PracticeFixture, SpeedChangedWhilePlayingTakesEffectAtOnce) {
    // This fires just as e is due. e and f then last 1000 ms each instead of 500, and g, a half,
    // lasts from 3000 to 5000.
    clock.callAfter(1000, [this] { output.songSpeedPercent = 50; });
    play({});
    EXPECT_EQ(
        onsets(),
        (std::vector<Onset>{
            {0, 0x90, 72}, {500, 0x90, 74}, {1000, 0x90, 76}, {2000, 0x90, 77}, {3000, 0x90, 79}}));
    EXPECT_EQ(clock.nowMs(), 5000 + 400);  // the half note at half speed, then the song's end
}

TEST_F(PracticeFixture, StopReleasesTheNotesAndEndsAnEndlessLoop) {
    PracticeSettings endless;
    // Zero times means until Stop. A pass over bars 1-2 takes 2000 ms, so Stop at 2700 finds the
    // second pass's d, struck at 2500, still sounding.
    endless.loopFirstBar = 1, endless.loopLastBar = 2, endless.PracticeTimes = 0;
    clock.callAfter(2700, [this] { output.songStop = true; });
    play(endless);
    ASSERT_EQ(onsets().size(), 6u);  // c d e f, c d
    const RecordedMessage& last = backend.messages().back();
    EXPECT_EQ(last, (RecordedMessage{2700, 0x90, 74, 0}));  // d released when Stop came
    EXPECT_TRUE(output.songStop);
}

// A pass that takes no time (a tempo typed far beyond any song's, time
// passing as the clock is read) still lets events run, so that Stop can end
// a loop until Stop.
TEST_F(PracticeFixture, EveryPassLetsEventsRunHoweverShort) {
    PracticeSettings endless;
    endless.loopFirstBar = 1, endless.loopLastBar = 2, endless.PracticeTimes = 0;
    output.songTempo = std::numeric_limits<int>::max();
    clock.tickOnEveryReading(1);
    PracticePlan plan = BuildPracticePlan(ReadSongTimeline(kTwoFour), endless, 0);
    // Stop is set from the position callback, not from a clock event, so the loop can end even if
    // no events run; the count of pumps then fails the test.
    PlayPractice(output, clock, plan, [this](const PlayingPosition& at) {
        if (at.pass >= 100)
            output.songStop = true;
    });
    EXPECT_GE(clock.pumps(), 99);
}

TEST_F(PracticeFixture, PositionsShownPerGroupWithBarAndPass) {
    PracticeSettings loop;
    loop.PracticeCountIn = 1, loop.loopFirstBar = 2, loop.loopLastBar = 3, loop.PracticeTimes = 2;
    play(loop);
    // Each entry is bar, note and pass. Bars and passes count from 1, notes from 0, so e, f and g
    // are 2, 3 and 4. The count-in shows no position.
    EXPECT_EQ(shown, (std::vector<PlayingPosition>{
                         {2, 2, 1}, {2, 3, 1}, {3, 4, 1}, {2, 2, 2}, {2, 3, 2}, {3, 4, 2}}));
}

TEST(PracticeSettings, ProblemsNameTheRange) {
    SongTimeline song = ReadSongTimeline(kTwoFour);
    struct Case {
        PracticeSettings settings;
        const char* said;  // a part of the message; empty when it plays
    };
    PracticeSettings fine, slow, fast, countIn, times, speedUp, reversed, beyond;
    fine.loopFirstBar = 1, fine.loopLastBar = 3;
    // The numeric cases lie one step outside their range, so a limit moved by one shows up.
    slow.PracticeSpeed = 24;
    fast.PracticeSpeed = 201;
    countIn.PracticeCountIn = 9;
    times.PracticeTimes = 100;
    speedUp.PracticeSpeedUp = 51;
    reversed.loopFirstBar = 3, reversed.loopLastBar = 2;
    beyond.loopFirstBar = 2, beyond.loopLastBar = 4;
    for (const Case& c : std::vector<Case>{{fine, ""},
                                           {slow, "tra 25 e 200"},
                                           {fast, "tra 25 e 200"},
                                           {countIn, "tra 0 e 8"},
                                           {times, "tra 0 e 99"},
                                           {speedUp, "tra 0 e 50"},
                                           {reversed, "A-B"},
                                           {beyond, "ha 3 battute: la battuta 4"}}) {
        std::string problem = PracticeProblem(c.settings, song);
        // The empty text needs its own branch: find("") succeeds in any string, so a wrongly
        // reported problem would pass.
        if (*c.said == 0) {
            EXPECT_EQ(problem, "");
        } else {
            EXPECT_NE(problem.find(c.said), std::string::npos) << problem;
        }
    }
    // A song of rests alone is refused even with the default settings.
    EXPECT_NE(PracticeProblem({}, ReadSongTimeline("p 302")), "");
}

// Parsing does not look at a song: 10-12 is accepted here, and PracticeProblem is what refuses
// bars beyond the song's end. A single number serves as both ends.
TEST(PracticeSettings, LoopRanges) {
    struct Case {
        const char* text;
        bool ok;
        int first, last;
    };
    for (const Case& c : std::vector<Case>{{"1-2", true, 1, 2},
                                           {"3", true, 3, 3},
                                           {"10-12", true, 10, 12},
                                           {"1-", false, 0, 0},
                                           {"-2", false, 0, 0},
                                           {"a-b", false, 0, 0},
                                           {"1-2-3", false, 0, 0}}) {
        int first = 0, last = 0;
        EXPECT_EQ(ParseLoopRange(c.text, first, last), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(std::pair(first, last), std::pair(c.first, c.last)) << c.text;
        }
    }
}

}  // namespace
}  // namespace velmo::testing
