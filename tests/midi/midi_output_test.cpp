/*
 * Checks the exact messages that the output functions hand to a device, through a backend that
 * records them. The fixture opens the device, a test calls the functions, and the recorded list is
 * compared whole, order included. No test here advances the clock, so the expected times are 0.
 */
#include "midi/midi_output.h"

#include <gtest/gtest.h>

#include "message_printing.h"
#include "midi/recording_output.h"

namespace velmo::testing {
namespace {

using Messages = std::vector<RecordedMessage>;

struct OutputFixture : ::testing::Test {
    ManualClock clock;
    // The last list holds the ids that are listed but fail to open, here device 0.
    RecordingBackend backend{clock, {{-1, "Synth"}, {0, "Port"}}, {0}};
    MidiOutput output{backend};
    void SetUp() override { ASSERT_TRUE(OpenMidiOutput(output, -1)); }
};

TEST_F(OutputFixture, SilenceAllSendsSoundOffThenNotesOffOnEveryChannel) {
    EXPECT_TRUE(SilenceAll(output));
    Messages expected;
    for (int channel = 0; channel < 16; ++channel) {
        expected.push_back({0, 0xB0 + channel, 120, 0});
        expected.push_back({0, 0xB0 + channel, 123, 0});
    }
    EXPECT_EQ(backend.messages(), expected);
}

TEST_F(OutputFixture, NotesCarryTheTranspositionAndInstrumentsTheBank) {
    output.transposition = 2;
    NoteOn(output, 0, 60, 127);
    output.transposition = 0;
    // The transposition is read at each call, so this note goes out as 60. A note off is sent as a
    // note-on status with velocity 0.
    NoteOff(output, 3, 60);
    SetInstrument(output, 0, 0, 24);
    ControlChange(output, 15, 7, 100);
    EXPECT_EQ(backend.messages(), (Messages{{0, 0x90, 62, 127},
                                            {0, 0x93, 60, 0},
                                            {0, 0xB0, 0, 0},
                                            {0, 0xC0, 24, 0},
                                            {0, 0xBF, 7, 100}}));
}

TEST_F(OutputFixture, MessagesThatWouldReadAsOthersAreNotSent) {
    output.transposition = 10;
    EXPECT_FALSE(NoteOn(output, 0, 120, 127));  // note 130
    output.transposition = -10;
    EXPECT_FALSE(NoteOff(output, 0, 5));        // note -5
    // Added to 0x90, channel 16 would give 0xA0, the status of another kind of message.
    EXPECT_FALSE(NoteOn(output, 16, 60, 127));  // no channel 16
    EXPECT_FALSE(ControlChange(output, 0, 128, 0));
    EXPECT_FALSE(SendShortMessage(output, 0x40, 1, 2));  // not a status byte
    EXPECT_TRUE(backend.messages().empty());
}

TEST_F(OutputFixture, NothingIsSentOrReportedSentWithoutAnOpenDevice) {
    CloseMidiOutput(output);
    EXPECT_FALSE(NoteOn(output, 0, 60, 127));
    EXPECT_FALSE(SilenceAll(output));
    EXPECT_FALSE(OpenMidiOutput(output, 0));  // this device fails to open
    EXPECT_FALSE(OpenMidiOutput(output, 7));  // and this one is not listed
    EXPECT_EQ(output.handle, nullptr);
    EXPECT_TRUE(backend.messages().empty());
    // Only the device opened in SetUp was closed; the two failed opens add nothing to the count.
    EXPECT_EQ(backend.closed(), 1);
}

TEST(ShortMessageLength, CountsTheBytesEachStatusUses) {
    EXPECT_EQ(ShortMessageLength(0x90), 3);
    EXPECT_EQ(ShortMessageLength(0xB5), 3);
    // Program change (0xC0) and channel pressure (0xD0) carry one data byte, the other channel
    // messages two.
    EXPECT_EQ(ShortMessageLength(0xC0), 2);
    EXPECT_EQ(ShortMessageLength(0xDF), 2);
    EXPECT_EQ(ShortMessageLength(0xF2), 3);
    EXPECT_EQ(ShortMessageLength(0xF3), 2);
    EXPECT_EQ(ShortMessageLength(0xF8), 1);
}

}  // namespace
}  // namespace velmo::testing
