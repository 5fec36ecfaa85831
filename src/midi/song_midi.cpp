/*
 * Turns a song text into a MIDI file by laying out the same plan of passes that practice playback
 * sounds. The plan's events, timed in quarters from the start of their pass, become ticks from the
 * start of the file and are split between a guitar and a click track. A change of speed goes into
 * the tempo track alone, so the notes keep their lengths in ticks.
 */
#include "midi/song_midi.h"

#include <algorithm>
#include <cmath>

#include "core/tab_score.h"
#include "midi/midi_file_writer.h"
#include "midi/song_player.h"

namespace velmo {

namespace {

constexpr int kSlowestTempo = 4;  // a quarter of 15 s: the most a tempo event can say
constexpr const char* kMetronomePartName = "Metronome";

std::uint32_t Ticks(double quarters) {
    return std::uint32_t(std::lround(quarters * kSongFileDivision));
}

// A tempo of `tempo` quarter notes per minute played at `speedPercent`.
TimedMidiEvent TempoEvent(std::uint32_t tick, int tempo, int speedPercent) {
    // A tempo event has three bytes for the microseconds per quarter, at most 16777215. Tempo 4
    // needs 15000000, which fits; tempo 3 would need 20000000, so slower products are raised to
    // the floor.
    std::int64_t perHundred = std::max<std::int64_t>(std::int64_t(tempo) * speedPercent,
                                                     std::int64_t(kSlowestTempo) * 100);
    // 60 million microseconds a minute, times 100 for the percentage: tempo 120 at 50 % gives
    // 6000, so 1000000 per quarter.
    auto perQuarter = std::uint32_t(6000000000LL / perHundred);
    return MetaEvent(
        tick, std::uint8_t(kMetaTempo),
        {std::uint8_t(perQuarter >> 16), std::uint8_t(perQuarter >> 8), std::uint8_t(perQuarter)});
}

TimedMidiEvent TimeSignatureEvent(const Metre& metre) {
    std::uint8_t exponent = 0;
    // The file stores the beat type as a power of two: 8 is written as 3.
    while ((1 << exponent) < metre.beatType)
        ++exponent;
    constexpr std::uint8_t kClocksPerClick = 24, kThirtySecondsPerQuarter = 8;
    return MetaEvent(
        0, std::uint8_t(kMetaTimeSignature),
        {std::uint8_t(metre.beats), exponent, kClocksPerClick, kThirtySecondsPerQuarter});
}

// A song note on channel 0 (left out outside the MIDI range), a click on its own channel.
void AddEvent(MidiTrackEvents& guitar, MidiTrackEvents& clicks, std::uint32_t tick,
              const PracticeEvent& event) {
    if (event.note < 0 || event.note > 127)
        return;
    int channel = event.click ? event.channel : 0;
    std::uint8_t status = std::uint8_t((event.velocity > 0 ? 0x90 : 0x80) + channel);
    (event.click ? clicks : guitar)
        .push_back({tick, {status, std::uint8_t(event.note), std::uint8_t(event.velocity)}});
}

}  // namespace

std::string SongMidiFile(std::string_view text, int tempo, const PracticeSettings& practice) {
    if (tempo == 0)
        tempo = kDefaultSongTempo;
    SongTimeline song = ReadSongTimeline(text);
    PracticePlan plan = BuildPracticePlan(song, practice, 0);
    if (plan.times == 0)
        plan.times = 1;  // a file cannot play until Stop

    MidiTrackEvents tempoTrack{TempoEvent(0, tempo, practice.PracticeSpeed),
                               TimeSignatureEvent(song.metre)};
    MidiTrackEvents guitar{TrackNameEvent(kGuitarPartName), {0, {0xC0, kGuitarProgram}}};
    MidiTrackEvents clicks{TrackNameEvent(kMetronomePartName)};
    std::uint32_t passStart = 0;
    int speed = practice.PracticeSpeed;
    for (const PracticePass& pass : plan.passes) {
        for (int number = pass.number; number < pass.number + PassTimes(plan, pass); ++number) {
            int passSpeed = PassSpeedPercent(practice.PracticeSpeed, plan.speedUpPercent, number);
            // The first tempo event already carries the base speed, so another is written only
            // where a pass differs from the one before.
            if (passSpeed != speed)
                tempoTrack.push_back(TempoEvent(passStart, tempo, passSpeed));
            speed = passSpeed;
            for (const PracticeEvent& event : pass.events)
                AddEvent(guitar, clicks, passStart + Ticks(event.atQuarters), event);
            passStart += Ticks(pass.quarters);
        }
    }
    std::vector<MidiTrackEvents> tracks{tempoTrack, guitar};
    // The track's name is its first event, so a size of 1 means there are no clicks.
    if (clicks.size() > 1)
        tracks.push_back(clicks);
    return StandardMidiFile(kSongFileDivision, tracks);
}

}  // namespace velmo
