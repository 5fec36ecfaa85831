/*
 * Checks speaker notes and scales from their codes down to samples. A code is the note number
 * times 100 plus the note value, so 1308 is note 13 as an eighth. A voice passes such notes as
 * tones to its sink, which either lists them with their start times or renders them as samples.
 * The manual clock moves just through waits and `advance`, which makes start times and sample
 * counts exact.
 */
#include "midi/speaker_note.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "midi/wav_file.h"
#include "recording_speaker.h"
#include "temp_folder.h"
#include "wav_reading.h"

namespace velmo::testing {
namespace {

TEST(SpeakerNote, QueuesTheCodedNoteDottedAndStaccatoAfterTheOneBefore) {
    ManualClock clock;
    RecordingSink sink;
    SpeakerVoice voice(clock, sink);
    SpeakerSettings settings;  // tempo 240, no transposition
    SpeakerNote(voice, settings, 1308);
    settings.transposition = 2;
    SpeakerNote(voice, settings, 1308);
    settings.tempo = 120;
    // Code 2504 is note 25 as a quarter; the transposition of 2, still set, makes it 27.
    SpeakerNote(voice, settings, 2504);

    SpeakerTone eighth{13, 8, 1, 240, 10, SpeakerMode::kStaccato};
    SpeakerTone raised = eighth;
    raised.value = 15;
    SpeakerTone quarter{27, 4, 1, 120, 10, SpeakerMode::kStaccato};
    // A dotted eighth at 240 lasts 187.5 ms; each note waits for the one before
    // (on a clock of whole milliseconds).
    EXPECT_EQ(sink.started, (std::vector<Started>{{0, eighth}, {188, raised}, {376, quarter}}));
    EXPECT_TRUE(sink.stops.empty());  // nothing sounded any more when it was stopped
    voice.waitSoundState();
    EXPECT_EQ(clock.nowMs(), 376 + 750);
}

TEST(SpeakerVoice, StopCutsTheNoteThatStillSounds) {
    ManualClock clock;
    SampleTimeline timeline(8000);
    SpeakerVoice voice(clock, timeline);
    voice.setVoiceAccent(120, 10, SpeakerMode::kLegato, 1);
    voice.setVoiceNote(13, 4, 0);  // 500 ms
    voice.startSound();
    clock.advance(100);
    voice.stopSound();
    // 100 ms at 8000 samples a second; the other 400 ms of the note are dropped, so the wait below
    // takes no time.
    EXPECT_EQ(timeline.samples().size(), 800u);
    voice.waitSoundState();
    EXPECT_EQ(clock.nowMs(), 100);
}

TEST(SpeakerTone, LengthsAndPitches) {
    EXPECT_DOUBLE_EQ(SpeakerToneMs({13, 4, 0, 120}), 500);
    EXPECT_DOUBLE_EQ(SpeakerToneMs({13, 8, 1, 240}), 187.5);
    // Two dots add a half and a quarter of the length: 2000 + 1000 + 500 ms.
    EXPECT_DOUBLE_EQ(SpeakerToneMs({13, 2, 2, 60}), 3500);
    EXPECT_DOUBLE_EQ(SpeakerToneMs({13, 0, 0, 120}), 0);  // no length: no time
    // Note 13 is middle C, and 22, nine semitones higher, is the A of 440 Hz.
    EXPECT_NEAR(SpeakerNoteFrequency(13), 261.63, 0.01);
    EXPECT_NEAR(SpeakerNoteFrequency(22), 440.0, 1e-9);
}

TEST(SpeakerTone, RampsAtTheEdgesAndSilenceAfterTheSoundingPart) {
    // Staccato sounds for 3/4 of the length, so samples 0 to 2999 of the 4000 carry the tone.
    std::vector<float> samples =
        RenderSpeakerTone({22, 4, 0, 120, 10, SpeakerMode::kStaccato}, 8000);
    ASSERT_EQ(samples.size(), 4000u);  // 500 ms
    float peak = *std::max_element(samples.begin(), samples.end());
    EXPECT_LT(std::abs(samples[0]), peak / 4);     // rising from silence
    EXPECT_LT(std::abs(samples[2999]), peak / 4);  // falling at 3/4 of the length
    EXPECT_EQ(samples[3000], 0.0f);
    EXPECT_EQ(samples[3999], 0.0f);
    std::vector<float> rest = RenderSpeakerTone({0, 4, 0, 120}, 8000);
    EXPECT_TRUE(std::all_of(rest.begin(), rest.end(), [](float s) { return s == 0.0f; }));
}

TEST(SpeakerScale, RendersSquareWavesAtTheScalePitches) {
    std::vector<int> codes = SpeakerScaleCodes("0221222", 0);
    // One octave has 8 notes, two octaves have 15, and the last 14 end on the root, note 13.
    ASSERT_EQ(codes.size(), 8u + 15 + 14);
    EXPECT_EQ(codes[7], 2504);   // the upper root as a quarter
    EXPECT_EQ(codes[22], 3708);  // two octaves up
    EXPECT_EQ(codes.back(), 1308);

    ManualClock clock;
    SampleTimeline timeline(44100);
    SpeakerVoice voice(clock, timeline);
    PlaySpeakerScale(voice, SpeakerSettings{}, "0221222", 0, false);
    TempFolder folder;
    ASSERT_TRUE(WriteWavFile(folder / "scale.wav", ToPcm16(timeline.samples()), 1, 44100));
    Wav wav = ReadWav(folder / "scale.wav");
    ASSERT_EQ(wav.sampleRate, 44100);

    // Staccato notes are separated by silence: each run of sound is one note.
    struct Run {
        std::size_t from, to;
    };
    std::vector<Run> runs;
    // Zero samples divide the notes, so the wave must jump between its two sides without touching
    // zero, or one note would split into several runs.
    for (std::size_t i = 0; i < wav.mono.size();) {
        while (i < wav.mono.size() && wav.mono[i] == 0.0f)
            ++i;
        std::size_t from = i;
        while (i < wav.mono.size() && wav.mono[i] != 0.0f)
            ++i;
        // Silence after the last note leaves an empty run, which is passed over.
        if (i > from)
            runs.push_back({from, i});
    }
    // Fatal on a mismatch, since the loop below indexes `runs` by places in `codes`.
    ASSERT_EQ(runs.size(), codes.size());
    for (std::size_t n = 0; n < codes.size(); ++n) {
        // The middle of the note, away from its ramps.
        std::size_t margin = (runs[n].to - runs[n].from) / 8;
        std::size_t from = runs[n].from + margin, to = runs[n].to - margin;
        int changes = 0, flat = 0;
        // A wave changes sign twice in a period, so half the changes divided by the seconds gives
        // the frequency.
        for (std::size_t i = from + 1; i < to; ++i)
            changes += (wav.mono[i] > 0) != (wav.mono[i - 1] > 0);
        float level = *std::max_element(wav.mono.begin() + long(from), wav.mono.begin() + long(to));
        // A square wave stays at plus or minus its peak, so nearly all samples lie within 0.01 of
        // that level; a sine's would not.
        for (std::size_t i = from; i < to; ++i)
            flat += std::abs(std::abs(wav.mono[i]) - level) < 0.01f;
        // Note 13 of the codes is MIDI note 60, so 2504 gives 60 + 25 - 13 = 72.
        double expected = MidiFrequency(60 + codes[n] / 100 - 13);
        EXPECT_NEAR(changes / 2.0 / (double(to - from) / 44100), expected, expected * 0.02) << n;
        EXPECT_GT(flat, int(0.99 * double(to - from))) << "not a square wave: note " << n;
    }
}

}  // namespace
}  // namespace velmo::testing
