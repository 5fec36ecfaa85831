/*
 * Plays each sequence between Begin, which opens the device, and End, which silences and closes
 * it. No note off is sent in between: struck notes are left sounding until SilenceAll. Formulas
 * and open strings give pitches counted from kLowestNote, while the two position functions take
 * finished MIDI notes and also append song tokens to the caller's text.
 */
#include "midi/playback.h"

#include <cmath>

#include "base/text.h"
#include "midi/song_token.h"

namespace velmo {

namespace {

constexpr int kLowestNote = 36;  // notes are played from C two octaves below middle C
constexpr int kVelocity = 127;

bool Begin(Playback& playback) {
    if (!OpenMidiOutput(playback.output, playback.deviceId))
        return false;
    // The result is not looked at: when the instrument is refused, the sequence still plays with
    // what the device has set.
    SetInstrument(playback.output, 0, 0, playback.program);
    return true;
}

void End(Playback& playback) {
    // Silencing has to come before closing, since nothing can be sent once the handle is gone.
    SilenceAll(playback.output);
    CloseMidiOutput(playback.output);
}

// Strikes a note, lets events run once and waits.
void StrikeAndWait(Playback& playback, int note, int waitMs) {
    NoteOn(playback.output, 0, note, kVelocity);
    playback.clock.pumpEvents();
    WaitFor(playback.clock, waitMs);
}

void PlayScaleNote(Playback& playback, int pitch) {
    NoteOn(playback.output, 0, kLowestNote + pitch, kVelocity);
    WaitFor(playback.clock, 300);
}

}  // namespace

// Fractions round up, so 0.2 ms waits 1 ms, and zero or a negative time returns at once. The clock
// is read again after each wait: if only 120 of 300 ms have passed, the loop waits for the other
// 180.
void WaitFor(Clock& clock, double ms) {
    std::int64_t start = clock.nowMs();
    std::int64_t target = std::int64_t(std::ceil(ms));
    for (std::int64_t elapsed = 0; elapsed < target; elapsed = clock.nowMs() - start) {
        clock.waitMs(target - elapsed);
    }
}

bool PlayTuning(Playback& playback, const Instrument& instrument) {
    if (!Begin(playback))
        return false;
    auto note = [&](int s) { return kLowestNote + instrument.openPitch(s); };
    // Strings run from lastString down to 0. With lastString 5 the waits add up to 48 s here (6
    // strings, 8 strikes of 1 s), then 7.2 s and 2.4 s for the two groups of four faster rounds.
    for (int s = instrument.lastString; s >= 0; --s) {
        for (int strike = 0; strike < 8; ++strike)
            StrikeAndWait(playback, note(s), 1000);
    }
    for (int round = 0; round < 4; ++round) {
        for (int s = instrument.lastString; s >= 0; --s)
            StrikeAndWait(playback, note(s), 300);
    }
    WaitFor(playback.clock, 300);
    for (int round = 0; round < 4; ++round) {
        for (int s = instrument.lastString; s >= 0; --s)
            StrikeAndWait(playback, note(s), 100);
    }
    WaitFor(playback.clock, 200);
    WaitFor(playback.clock, 100);
    End(playback);
    return true;
}

bool PlayChord(Playback& playback, std::string_view formula, int root) {
    if (!Begin(playback))
        return false;
    std::vector<int> notes = CumulativeNotes(formula, root);
    for (int strike = 0; strike < 5; ++strike) {
        for (int pitch : notes)
            NoteOn(playback.output, 0, kLowestNote + pitch, kVelocity);
        // Each strike is topped with the root an octave up: root 4 gives 36 + 4 + 12 = 52.
        NoteOn(playback.output, 0, kLowestNote + root + 12, kVelocity);
        WaitFor(playback.clock, 700);
    }
    End(playback);
    return true;
}

bool PlayPosition(Playback& playback, const std::vector<int>& notes, std::string& song) {
    if (!Begin(playback))
        return false;
    for (int strike = 0; strike < 5; ++strike) {
        for (int note : notes) {
            NoteOn(playback.output, 0, note, kVelocity);
            // Tokens are added at every strike, so four notes leave 20 tokens after five strikes.
            // The text is appended to, not cleared, and stays untouched when the device does not
            // open.
            song += MakeSongToken(note, 8, false);
        }
        WaitFor(playback.clock, 700);
    }
    End(playback);
    return true;
}

bool PlayScalePosition(Playback& playback, const std::vector<int>& sequence,
                       const std::vector<int>& copied, std::string& song) {
    if (!Begin(playback))
        return false;
    // The tokens come from `copied` alone and are written before the first note; `sequence` only
    // decides what is heard.
    for (int note : copied)
        song += MakeSongToken(note, 8, false);
    for (int note : sequence) {
        NoteOn(playback.output, 0, note, kVelocity);
        WaitFor(playback.clock, 300);
    }
    WaitFor(playback.clock, 300);
    End(playback);
    return true;
}

bool PlayScale(Playback& playback, std::string_view formula, int root) {
    if (!Begin(playback))
        return false;
    std::vector<int> notes = CumulativeNotes(formula, root);
    // Two passes upwards, each closed by the octave, then one pass down that starts at the last
    // formula note. Seven notes make 8 + 8 + 7 = 23 strikes, or 6.9 s.
    for (int pass = 0; pass < 2; ++pass) {
        for (int pitch : notes)
            PlayScaleNote(playback, pitch);
        PlayScaleNote(playback, root + 12);
    }
    for (auto pitch = notes.rbegin(); pitch != notes.rend(); ++pitch) {
        PlayScaleNote(playback, *pitch);
    }
    End(playback);
    return true;
}

}  // namespace velmo
