/*
 * Checks how song text, made of five-character tokens, becomes timed MIDI messages. The player's
 * waits move a manual clock, and the recording backend stamps each message with it, so expected
 * times are exact milliseconds. SongFixture opens an output on that backend before each of its
 * tests, which then play text and compare the recorded list. The clock runs on within a test, so a
 * later song's times start where the earlier one ended.
 */
#include "midi/song_player.h"

#include <gtest/gtest.h>

#include "message_printing.h"
#include "midi/recording_output.h"
#include "midi/song_token.h"

namespace velmo::testing {
namespace {

using Messages = std::vector<RecordedMessage>;

// A clock on which the user presses Stop once `stopAtMs` has passed.
struct StoppingClock : ManualClock {
    // Moves the clock first and then compares, so the flag goes up within the very wait that
    // reaches `stopAtMs`.
    void waitMs(std::int64_t ms) override {
        ManualClock::waitMs(ms);
        if (nowMs() >= stopAtMs)
            *stop = true;
    }
    // Must point at the output's flag before the first wait: with `stopAtMs` at 0 that wait
    // already writes through it.
    bool* stop = nullptr;
    std::int64_t stopAtMs = 0;
};

struct SongFixture : ::testing::Test {
    // The order matters: the backend is built from the clock and the output from the backend, and
    // members are constructed in order of declaration.
    ManualClock clock;
    RecordingBackend backend{clock, {{-1, "Synth"}}};
    MidiOutput output{backend};
    std::vector<std::string> shown;
    ShowMessage show = [this](const std::string& text) { shown.push_back(text); };
    void SetUp() override { ASSERT_TRUE(OpenMidiOutput(output, -1)); }
    void play(std::string_view song) { PlaySong(output, clock, song, false, show); }
};

TEST(SongToken, KindsOfTokens) {
    struct Case {
        const char* text;
        std::size_t k;
        int kind;
    };
    // `k` counts whole tokens, not characters: token 1 of "c 302b 304" is "b 304". Kind 16 means
    // that no full token lies there, as past the end or with four characters left. A continuation,
    // with an a in second place, has a kind above 100.
    for (const Case& c : std::vector<Case>{{"c 302", 1, 16},
                                           {"ea304", 0, 106},
                                           {"p 000", 0, 1},
                                           {"c 302b 304", 1, 13},
                                           {"* 000", 0, 14},
                                           {"\\ 000", 0, 15},
                                           {"E 304", 0, 0},  // letters are case-sensitive
                                           {"c 30", 0, 16}}) {
        EXPECT_EQ(TokenKind(c.text, c.k), c.kind) << c.text;
    }
}

TEST(SongToken, MadeFromANoteNumber) {
    // The octave digit is the note number divided by 12, less 3: 64 / 12 is 5, so octave 2, and
    // the remainder 4 is e. The flag puts a dot in second place.
    EXPECT_EQ(MakeSongToken(64, 4, false), "e 204");
    EXPECT_EQ(MakeSongToken(36, 2, true), "c.002");
    EXPECT_EQ(MakeSongToken(61, 12, false), "C 212");
    EXPECT_EQ(MakeSongToken(30, 4, false), "F 004");  // below the song range: an octave up
}

// The notes take channels 0, 1 and 2 in turn. Each ends with a note-on of velocity 0, after the
// eighth's 250 ms at tempo 120.
TEST_F(SongFixture, AGroupSoundsOneNotePerChannelForItsLength) {
    EXPECT_TRUE(PlayTokenGroup(output, clock, "c 304ea304ga304"));
    EXPECT_EQ(output.songTempo, 120);
    EXPECT_EQ(backend.messages(), (Messages{{0, 0x90, 72, 127},
                                            {0, 0x91, 76, 127},
                                            {0, 0x92, 79, 127},
                                            {250, 0x90, 72, 0},
                                            {250, 0x91, 76, 0},
                                            {250, 0x92, 79, 0}}));
}

TEST_F(SongFixture, LengthsFollowCodeDotAndTempo) {
    struct Case {
        const char* group;
        int tempo;
        std::int64_t ms;
    };
    // A length is a quarter times 2 over the code, and half as much again with a dot: code 08 at
    // tempo 60 gives 1000 * 2 / 8 = 250 ms. Fractions of a millisecond round up.
    for (const Case& c : std::vector<Case>{{"c.302", 120, 750},
                                           {"c 301", 120, 1000},
                                           {"c 308", 60, 250},
                                           {"c 303", 120, 334},  // a triplet quarter, 333.3 ms
                                           {"c 304ea302", 120, 500}}) {  // the last token counts
        backend.clear();
        output.songTempo = c.tempo;
        std::int64_t start = clock.nowMs();
        PlayTokenGroup(output, clock, c.group);
        EXPECT_EQ(backend.messages().back().timeMs - start, c.ms) << c.group;
    }
}

TEST_F(SongFixture, RestsRepeatsAndOffsets) {
    play("c 302p 000");  // "p 000" plays the group before it again
    EXPECT_EQ(
        backend.messages(),
        (Messages{
            {0, 0x90, 72, 127}, {500, 0x90, 72, 0}, {500, 0x90, 72, 127}, {1000, 0x90, 72, 0}}));
    EXPECT_EQ(clock.nowMs(), 1400);  // the song ends with 400 ms
    EXPECT_TRUE(output.songStop);

    backend.clear();
    output.songNoteOffset = -12;
    play("c 302p 002\\ 000c 302");  // another rest is silence; a bar line takes no time
    EXPECT_EQ(backend.messages(), (Messages{{1400, 0x90, 60, 127},
                                            {1900, 0x90, 60, 0},
                                            {2400, 0x90, 60, 127},
                                            {2900, 0x90, 60, 0}}));
}

TEST_F(SongFixture, EveryRestTakesItsLength) {
    struct Case {
        const char* song;
        std::vector<std::int64_t> starts;  // of the notes, from the song's start
    };
    // Rests add to the lengths before them: in the first case 250 + 250 + 125 = 625. A triplet
    // eighth rest of 166.7 ms takes 167, so the last case gives 250 + 3 * 167 = 751.
    for (const Case& c : std::vector<Case>{
             {"c 104d 104p 108e 104*", {0, 250, 625}},
             {"p 002c 104", {500}},
             {"c 104p.004d 104", {0, 625}},            // a dotted eighth rest
             {"c 104p 006p 006p 006d 104", {0, 751}},  // triplet rests, each a whole ms
         }) {
        backend.clear();
        std::int64_t start = clock.nowMs();
        play(c.song);
        std::vector<std::int64_t> starts;
        for (const RecordedMessage& message : backend.messages()) {
            if (message.data2 > 0)
                starts.push_back(message.timeMs - start);
        }
        EXPECT_EQ(starts, c.starts) << c.song;
    }
    EXPECT_EQ(SongLengthMs("c 104d 104p 108e 104*", 120), 875 + 400);  // a lone "*" is no token
}

TEST_F(SongFixture, EndOfSongTokenStopsAtOnce) {
    play("c 302* 000d 302");
    EXPECT_EQ(backend.messages().size(), 2u);
    // Just the quarter's 500 ms: the closing 400 ms of a song that runs out of tokens is left out
    // here.
    EXPECT_EQ(clock.nowMs(), 500);
}

TEST_F(SongFixture, UnplayableTokensAreSafe) {
    play("ca304");  // a continuation with no group before it
    EXPECT_EQ(shown, std::vector<std::string>{kMessageLoneContinuation});
    play("c 300d 304");  // duration code 00: no length, passed over
    // The song before sounded nothing but still took its closing 400 ms, so the d starts at 400.
    EXPECT_EQ(backend.messages(), (Messages{{400, 0x90, 74, 127}, {650, 0x90, 74, 0}}));

    backend.clear();
    std::string seventeen = "c 304";
    // Makes a group of seventeen notes, one more than MIDI has channels; the last one gets no
    // messages.
    for (int i = 0; i < 16; ++i)
        seventeen += "ca304";
    EXPECT_TRUE(PlayTokenGroup(output, clock, seventeen));
    ASSERT_EQ(backend.messages().size(), 32u);  // sixteen notes on and off
    EXPECT_EQ(backend.messages()[15].status, 0x9F);
}

TEST(SongPlayer, RepeatsUntilStopped) {
    StoppingClock clock;
    RecordingBackend backend{clock, {{-1, "Synth"}}};
    MidiOutput output{backend};
    clock.stop = &output.songStop;
    clock.stopAtMs = 1200;
    ASSERT_TRUE(OpenMidiOutput(output, -1));
    PlaySong(output, clock, "c 302", true, [](const std::string&) {});
    EXPECT_EQ(clock.nowMs(), 1200 + 400);  // the group sounding at 1200 is cut there
    // Three passes start at 0, 500 and 1000 with no gap between them; the closing 400 ms comes
    // once, after the stop.
    EXPECT_EQ(backend.messages().size(), 6u);
    EXPECT_EQ(backend.messages()[4].timeMs, 1000);
    EXPECT_EQ(backend.messages()[5].timeMs, 1200);

    // A song with nothing to sound does not repeat forever.
    PlaySong(output, clock, "\\ 000p 004", true, [](const std::string&) {});
    EXPECT_TRUE(output.songStop);
}

}  // namespace
}  // namespace velmo::testing
