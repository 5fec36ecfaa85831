// Practising with a song: its speed as a percentage of the song tempo, a
// count-in of clicks before the first note, a metronome click on every beat
// (the first beat of a bar accented), and a loop of bars A..B played a
// number of times or until Stop, optionally a few percent faster each time.
// The song is laid out as a plan of passes first; the player then sounds the
// plan on the clock, reading the speed at every step so that a change made
// while it plays takes effect at once.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "midi/midi_output.h"
#include "midi/song_timeline.h"

namespace velmo {

inline constexpr int kMinSpeedPercent = 25;
inline constexpr int kMaxSpeedPercent = 200;
inline constexpr int kMaxCountInBars = 8;
inline constexpr int kMaxLoopTimes = 99;  // 0 plays until Stop
inline constexpr int kMaxSpeedUpPercent = 50;

// General MIDI percussion on channel 10: a high wood block on the first beat
// of a bar, a low one on the others.
inline constexpr int kClickChannel = 9;
inline constexpr int kAccentClickNote = 76;
inline constexpr int kBeatClickNote = 77;
inline constexpr int kAccentClickVelocity = 127;
inline constexpr int kBeatClickVelocity = 90;

inline constexpr int kUnreadableLoop = -1;  // a loop typed that names no bars

struct PracticeSettings {
    // Stored keys of section [Settings], spelled as the keys: read when the
    // finder loads, written whenever the song options dialog changes one
    // (practice_memory.h).
    int PracticeSpeed = 100;  // percent of the song tempo the first pass starts at
    int PracticeCountIn = 0;  // bars of clicks before the first note
    bool PracticeMetronome = false;
    int PracticeTimes = 1;        // passes of the loop; 0 until Stop
    int PracticeSpeedUp = 0;      // added to the speed after each pass, up to 200 %
    bool PracticeFollow = false;  // the tablature shown marks the column being played
    // The loop's bars, stored together as the key PracticeLoop: "A-B", "A"
    // for one bar, empty for the whole song (LoopRangeText).
    int loopFirstBar = 0;  // 0: the whole song; kUnreadableLoop: refused
    int loopLastBar = 0;

    bool hasLoop() const { return loopFirstBar != 0; }
    // Anything beyond playing the song once at its own speed.
    bool practising() const;
    bool operator==(const PracticeSettings&) const = default;
};

// What is wrong with the settings for this song, as the message a window
// shows (a range named in it); empty when they can be played.
std::string PracticeProblem(const PracticeSettings& settings, const SongTimeline& song);

// "A-B" (or "A" for one bar) into the loop's bars; false when it is no range.
bool ParseLoopRange(std::string_view text, int& firstBar, int& lastBar);

// One note-on or note-off of a pass, at a time in quarter notes from the
// pass's start: a song note (its channel the note's place in its group; the
// output's transposition applies) or a click (channel 10, never transposed).
struct PracticeEvent {
    double atQuarters = 0;
    int channel = 0;
    int note = 0;
    int velocity = 0;  // 0 a note-off
    bool click = false;
    int bar = 0;         // for a group's first note-on: the bar it starts (0 otherwise)
    int firstNote = -1;  // and the song's index of its first note
};

// A stretch played at one speed: the count-in, or one pass of the loop.
struct PracticePass {
    int number = 0;  // 0 the count-in, then 1, 2, ...
    double quarters = 0;
    std::vector<PracticeEvent> events;  // in the order they are sent
};

// The count-in (when there is one) and the first pass; a loop's further
// passes repeat the first. `noteOffset` is added to every song note. A loop
// beyond the song's bars is brought into them (check PracticeProblem first).
struct PracticePlan {
    std::vector<PracticePass> passes;
    int times = 1;  // how often the pass after the count-in plays; 0 until Stop
    int speedUpPercent = 0;
};
PracticePlan BuildPracticePlan(const SongTimeline& song, const PracticeSettings& settings,
                               int noteOffset);

// How often a pass plays: the count-in once, the loop's pass as often as
// the plan says (0 until Stop); a pass of no length would repeat without
// waiting, so it plays once.
int PassTimes(const PracticePlan& plan, const PracticePass& pass);

// The speed of a pass: the base speed, plus the speed-up for every pass
// before it, never above 200 %.
int PassSpeedPercent(int baseSpeedPercent, int speedUpPercent, int passNumber);

// How long the plan plays at `tempo` (0 plays as 120) from `baseSpeedPercent`,
// without the closing wait; -1 when it plays until Stop.
std::int64_t PracticeLengthMs(const PracticePlan& plan, int tempo, int baseSpeedPercent);

// What the player is at when a group starts: its bar (0 in the count-in),
// the song's index of its first note (-1 none) and the pass (0 the count-in).
struct PlayingPosition {
    int bar = 0;
    int firstNote = -1;
    int pass = 0;
    bool operator==(const PlayingPosition&) const = default;
};
using PositionShown = std::function<void(const PlayingPosition&)>;

// Sounds the plan on the open output at the song tempo (0 plays as 120)
// times the output's speed, which is read at every step (so a change while
// it plays takes effect at once), until the plan ends or the stop flag is
// raised; then waits 400 ms, as a song does. The notes still sounding are
// released when it stops.
void PlayPractice(MidiOutput& output, Clock& clock, const PracticePlan& plan,
                  const PositionShown& shown = {});

}  // namespace velmo
