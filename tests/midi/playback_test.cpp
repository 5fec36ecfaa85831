/*
 * Plays a chord, a scale and a tuning on a manual clock and compares pitches and times with a
 * timetable worked out beforehand. Each Play function opens the device itself, sets the
 * instrument, strikes its notes, silences the channels and closes the device, so the fixture does
 * not open it. notes() picks out what was struck, and expectFrame() checks what surrounds it.
 */
#include "midi/playback.h"

#include <gtest/gtest.h>

#include "message_printing.h"
#include "midi/recording_output.h"

namespace velmo::testing {
namespace {

struct Note {
    std::int64_t timeMs;
    int note;
    bool operator==(const Note&) const = default;
};

struct PlaybackFixture : ::testing::Test {
    ManualClock clock;
    RecordingBackend backend{clock, {{-1, "Synth"}, {0, "Port"}}, {0}};
    MidiOutput output{backend};
    Playback playback{output, clock, -1, 24};

    // The note-ons sent, all expected on channel 0 with velocity 127.
    std::vector<Note> notes() const {
        std::vector<Note> list;
        for (const RecordedMessage& m : backend.messages()) {
            if (m.status != 0x90)
                continue;
            // A note off on channel 0 has this status too, with velocity 0, so sending one fails
            // here.
            EXPECT_EQ(m.data2, 127);
            list.push_back({m.timeMs, m.data1});
        }
        return list;
    }
    // Checks the frame: the instrument first, the 32 silencing messages last at
    // `endMs`, and the device closed again.
    void expectFrame(std::int64_t endMs) const {
        const auto& all = backend.messages();
        ASSERT_GE(all.size(), 34u);
        EXPECT_EQ(all[0], (RecordedMessage{0, 0xB0, 0, 0}));
        EXPECT_EQ(all[1], (RecordedMessage{0, 0xC0, 24, 0}));
        for (std::size_t i = all.size() - 32; i < all.size(); ++i) {
            EXPECT_EQ(all[i].timeMs, endMs);
            EXPECT_EQ(all[i].status & 0xF0, 0xB0);
        }
        // 34 is the 2 instrument messages plus 2 silencing messages on each of 16 channels, which
        // leaves room for the note-ons alone.
        EXPECT_EQ(all.size() - 34, notes().size());
        EXPECT_EQ(output.handle, nullptr);
        EXPECT_EQ(backend.closed(), 1);
    }
};

TEST_F(PlaybackFixture, ChordStrikesItsNotesAndTheUpperRootFiveTimes) {
    ASSERT_TRUE(PlayChord(playback, "043", 0));
    std::vector<Note> expected;
    // The steps 0, 4 and 3 from 36 give 36, 40 and 43, with the root again at 48. The fifth strike
    // comes at 2800 and rings until 3500.
    for (std::int64_t t = 0; t < 3500; t += 700) {
        for (int note : {36, 40, 43, 48})
            expected.push_back({t, note});
    }
    EXPECT_EQ(notes(), expected);
    expectFrame(3500);
}

TEST_F(PlaybackFixture, ScaleGoesUpTwiceWithTheOctaveThenDown) {
    ASSERT_TRUE(PlayScale(playback, "0221222", 9));  // A major
    std::vector<int> up{45, 47, 49, 50, 52, 54, 56, 57};
    std::vector<int> pitches;
    pitches.insert(pitches.end(), up.begin(), up.end());
    pitches.insert(pitches.end(), up.begin(), up.end());
    // The way down starts below the octave, so 57 is not repeated: 8 + 8 + 7 notes of 300 ms end
    // at 6900.
    pitches.insert(pitches.end(), {56, 54, 52, 50, 49, 47, 45});
    std::vector<Note> expected;
    for (std::size_t i = 0; i < pitches.size(); ++i)
        expected.push_back({300 * std::int64_t(i), pitches[i]});
    EXPECT_EQ(notes(), expected);
    expectFrame(6900);
}

TEST_F(PlaybackFixture, TuningStrikesEachStringThenArpeggiosFasterAndFaster) {
    ASSERT_TRUE(PlayTuning(playback, Instrument{}));
    std::vector<int> strings{40, 45, 50, 55, 59, 64};  // lowest string first
    std::vector<Note> expected;
    std::int64_t t = 0;
    for (int note : strings) {
        for (int strike = 0; strike < 8; ++strike, t += 1000)
            expected.push_back({t, note});
    }
    for (int round = 0; round < 4; ++round) {
        for (int note : strings)
            expected.push_back({t, note}), t += 300;
    }
    // The slower arpeggios end at 48000 + 24 * 300 = 55200. This pause puts the faster ones at
    // 55500, and they end at 57900.
    t += 300;
    for (int round = 0; round < 4; ++round) {
        for (int note : strings)
            expected.push_back({t, note}), t += 100;
    }
    EXPECT_EQ(notes(), expected);
    expectFrame(t + 300);
    EXPECT_GE(clock.pumps(), 96);  // events run at every note
}

TEST_F(PlaybackFixture, ADeviceThatCannotOpenPlaysNothingAndSaysSo) {
    playback.deviceId = 0;
    EXPECT_FALSE(PlayChord(playback, "043", 0));
    EXPECT_FALSE(PlayScale(playback, "0221222", 0));
    EXPECT_FALSE(PlayTuning(playback, Instrument{}));
    EXPECT_TRUE(backend.messages().empty());
    EXPECT_EQ(clock.nowMs(), 0);
}

TEST(CumulativeNotes, StepsAddUpFromTheRootWithoutWrapping) {
    // 9 + 2 + 2 is 13 and stays 13, not 1, so that a scale keeps rising past the octave.
    EXPECT_EQ(CumulativeNotes("0221222", 9), (std::vector<int>{9, 11, 13, 14, 16, 18, 20}));
    EXPECT_EQ(CumulativeNotes("0", 4), (std::vector<int>{4}));
}

}  // namespace
}  // namespace velmo::testing
