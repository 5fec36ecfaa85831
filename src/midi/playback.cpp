/*
 * Plays short fixed sequences on the MIDI output. Each sequence is a lambda handed to the template
 * Play, which opens the device and sets the program, runs the lambda, then silences and closes.
 * The lambdas strike notes on channel 0 and wait through WaitUnlessStopped; when that returns
 * false they return early, so a stop raised in songStop still passes through the same closing
 * steps.
 */
#include "midi/playback.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "midi/song_token.h"

namespace velmo {

namespace {

constexpr int kLowestNote = 36;  // notes are played from C two octaves below middle C
constexpr int kVelocity = 127;
// How long a wait runs before it looks at the stop request again.
constexpr double kStopCheckMs = 50;

bool Begin(Playback& playback) {
    if (!OpenMidiOutput(playback.output, playback.deviceId))
        return false;
    // PlayPractice leaves the flag raised when it ends; without this the first wait here would
    // return false at once.
    playback.output.songStop = false;
    SetInstrument(playback.output, 0, 0, playback.program);
    return true;
}

void End(Playback& playback) {
    SilenceAll(playback.output);
    CloseMidiOutput(playback.output);
}

bool Wait(Playback& playback, double ms) {
    return WaitUnlessStopped(playback.output, playback.clock, ms);
}

// Strikes a note, lets events run once and waits; false once stopped.
bool StrikeAndWait(Playback& playback, int note, int waitMs) {
    NoteOn(playback.output, 0, note, kVelocity);
    playback.clock.pumpEvents();
    return Wait(playback, waitMs);
}

bool PlayScaleNote(Playback& playback, int pitch) {
    NoteOn(playback.output, 0, kLowestNote + pitch, kVelocity);
    return Wait(playback, 300);
}

// Plays `sequence` (which returns false once stopped) between Begin and End.
template <class Sequence>
bool Play(Playback& playback, Sequence sequence) {
    if (!Begin(playback))
        return false;
    sequence();
    End(playback);
    return true;
}

}  // namespace

void WaitFor(Clock& clock, double ms) {
    std::int64_t start = clock.nowMs();
    // Rounded up, so that a fraction of a millisecond does not shorten the wait: 0.2 waits until 1
    // ms has passed.
    std::int64_t target = std::int64_t(std::ceil(ms));
    for (std::int64_t elapsed = 0; elapsed < target; elapsed = clock.nowMs() - start) {
        clock.waitMs(target - elapsed);
    }
}

void RequestPlaybackStop(MidiOutput& output) {
    output.songStop = true;
}

bool WaitUnlessStopped(MidiOutput& output, Clock& clock, double ms) {
    std::int64_t start = clock.nowMs();
    std::int64_t target = std::int64_t(std::ceil(ms));
    for (std::int64_t elapsed = 0; elapsed < target && !output.songStop;
         elapsed = clock.nowMs() - start) {
        // At most 50 ms at a time, so that a stop is seen soon: 120 ms is waited as 50, 50 and 20
        // when each wait takes its exact time.
        clock.waitMs(std::min<std::int64_t>(target - elapsed, std::int64_t(kStopCheckMs)));
    }
    // Read once more, as the loop also ends when the time is up: a stop raised during the last
    // step still counts.
    return !output.songStop;
}

bool PlayTuning(Playback& playback, const Instrument& instrument) {
    auto note = [&](int s) { return kLowestNote + instrument.openPitch(s); };
    return Play(playback, [&] {
        // From the highest string index down to 0, each string eight times a second apart; then
        // come four rounds over the strings at 300 ms a note and four at 100 ms.
        for (int s = instrument.lastString; s >= 0; --s) {
            for (int strike = 0; strike < 8; ++strike) {
                if (!StrikeAndWait(playback, note(s), 1000))
                    return;
            }
        }
        for (int round = 0; round < 4; ++round) {
            for (int s = instrument.lastString; s >= 0; --s) {
                if (!StrikeAndWait(playback, note(s), 300))
                    return;
            }
        }
        if (!Wait(playback, 300))
            return;
        for (int round = 0; round < 4; ++round) {
            for (int s = instrument.lastString; s >= 0; --s) {
                if (!StrikeAndWait(playback, note(s), 100))
                    return;
            }
        }
        if (Wait(playback, 200))
            Wait(playback, 100);
    });
}

bool PlayChord(Playback& playback, std::string_view formula, int root) {
    std::vector<int> notes = CumulativeNotes(formula, root);
    return Play(playback, [&] {
        for (int strike = 0; strike < 5; ++strike) {
            for (int pitch : notes)
                NoteOn(playback.output, 0, kLowestNote + pitch, kVelocity);
            // The root an octave up is struck with the chord: root 0 adds note 48.
            NoteOn(playback.output, 0, kLowestNote + root + 12, kVelocity);
            if (!Wait(playback, 700))
                return;
        }
    });
}

bool PlayPosition(Playback& playback, const std::vector<int>& notes, std::string& song) {
    return Play(playback, [&] {
        for (int strike = 0; strike < 5; ++strike) {
            for (int note : notes) {
                NoteOn(playback.output, 0, note, kVelocity);
                // Written as the notes are struck, so a stopped position leaves only the strikes
                // that were played.
                song += MakeSongToken(note, 8, false);
            }
            if (!Wait(playback, 700))
                return;
        }
    });
}

bool PlayScalePosition(Playback& playback, const std::vector<int>& sequence,
                       const std::vector<int>& copied, std::string& song) {
    return Play(playback, [&] {
        // Copied before the first note sounds, so that stopping does not shorten the copy.
        for (int note : copied)
            song += MakeSongToken(note, 8, false);
        for (int note : sequence) {
            NoteOn(playback.output, 0, note, kVelocity);
            if (!Wait(playback, 300))
                return;
        }
        Wait(playback, 300);
    });
}

bool PlayScale(Playback& playback, std::string_view formula, int root) {
    std::vector<int> notes = CumulativeNotes(formula, root);
    return Play(playback, [&] {
        // Up twice, each time closed by the root an octave higher, then down once from the
        // formula's last note.
        for (int pass = 0; pass < 2; ++pass) {
            for (int pitch : notes) {
                if (!PlayScaleNote(playback, pitch))
                    return;
            }
            if (!PlayScaleNote(playback, root + 12))
                return;
        }
        for (auto pitch = notes.rbegin(); pitch != notes.rend(); ++pitch) {
            if (!PlayScaleNote(playback, *pitch))
                return;
        }
    });
}

}  // namespace velmo
