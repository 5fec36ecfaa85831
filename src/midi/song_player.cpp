/*
 * Plays a song text by walking its tokens in real time. PlaySong gathers a token and its
 * continuations into a group and hands it to PlayTokenGroup, which sends the note-ons, waits out
 * the length and sends the note-offs. Both share the output's stop flag, tempo, speed and
 * transposition.
 */
#include "midi/song_player.h"

#include <algorithm>
#include <vector>

#include "midi/playback.h"
#include "midi/recording_output.h"
#include "midi/song_token.h"

namespace velmo {

namespace {

constexpr const char* kRepeatPrevious = "p 000";
constexpr int kSongVelocity = 127;
constexpr int kSongEndWaitMs = 400;

}  // namespace

bool PlayTokenGroup(MidiOutput& output, Clock& clock, std::string_view group) {
    // Taken before the notes are sent, so that the time spent sending them is deducted from the
    // wait.
    std::int64_t start = clock.nowMs();
    if (output.songTempo == 0)
        output.songTempo = kDefaultSongTempo;
    if (group.empty() || kSongAlphabet.find(group[0]) == std::string_view::npos)
        return false;

    TokenGroup read = ReadTokenGroup(group);
    if (read.quarters == 0)
        return false;
    std::vector<GroupNote> sounding;
    for (GroupNote note : read.notes) {
        if (note.position >= kMaxGroupNotes)
            break;
        // The transposed number is kept in `sounding`, so the note-off matches its note-on even if
        // the offset changes during the wait.
        note.note += output.songNoteOffset;
        NoteOn(output, note.position, note.note, kSongVelocity);
        sounding.push_back(note);
    }
    // One quarter at tempo 120 and 100 % lasts 500 ms, at 50 % 1000 ms. A speed of 0 counts as 1,
    // which avoids a division by zero.
    double lengthMs = 60.0 * read.quarters * 1000.0 * 100.0 /
                      (double(output.songTempo) * std::max(1, output.songSpeedPercent));
    WaitUnlessStopped(output, clock, lengthMs - double(clock.nowMs() - start));
    for (const GroupNote& note : sounding)
        NoteOff(output, note.position, note.note);
    return lengthMs > 0;
}

void PlaySong(MidiOutput& output, Clock& clock, std::string_view text, bool repeat,
              const ShowMessage& showMessage) {
    output.songStop = false;
    std::size_t tokens = text.size() / kTokenLength;
    std::size_t k = 0;
    std::string previous;
    bool passSounded = false;
    while (!output.songStop) {
        int kind = TokenKind(text, k);
        std::string_view token =
            kind == kKindPastEnd ? std::string_view{} : text.substr(k * kTokenLength, kTokenLength);
        ++k;
        if (kind == kKindRest) {
            // "p 000" plays the group before it again; any other rest is
            // silence for its length.
            std::string_view played = token == kRepeatPrevious ? std::string_view(previous) : token;
            passSounded |= PlayTokenGroup(output, clock, played);
        } else if (kind == kKindEndOfSong) {
            // "*" returns at once, even with `repeat`, and skips the closing wait.
            output.songStop = true;
            return;
        } else if (kind < kKindEndOfSong) {
            previous = token;
            for (; TokenKind(text, k) >= kKindContinuation && k < tokens; ++k) {
                previous += text.substr(k * kTokenLength, kTokenLength);
            }
            passSounded |= PlayTokenGroup(output, clock, previous);
        } else if (kind >= kKindContinuation) {
            showMessage(kMessageLoneContinuation);
        }
        // True once k has reached the token count, and at once for an empty text. A rest with a
        // length counts as sounded, since it takes time.
        if (k + 1 > tokens) {
            // A pass that sounded nothing would repeat forever without waiting.
            if (!repeat || !passSounded)
                output.songStop = true;
            passSounded = false;
            k = 0;
        }
    }
    WaitFor(clock, kSongEndWaitMs);
}

// Runs PlaySong on a manual clock with no devices listed and reads the time reached, so the
// closing wait counts unless "*" ends the song.
std::int64_t SongLengthMs(std::string_view text, int tempo) {
    ManualClock clock;
    RecordingBackend nothing(clock, {});
    MidiOutput silent(nothing);
    silent.songTempo = tempo;
    PlaySong(silent, clock, text, false, [](const std::string&) {});
    return clock.nowMs();
}

}  // namespace velmo
