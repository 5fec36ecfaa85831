#include "midi/song_player.h"

#include <vector>

#include "base/text.h"
#include "midi/playback.h"
#include "midi/recording_output.h"
#include "midi/song_token.h"

namespace velmo {

namespace {

constexpr const char* kRepeatPrevious = "p 000";
constexpr int kSongVelocity = 127;
constexpr int kSongEndWaitMs = 400;

struct GroupNote {
    int channel;
    int note;
};

// The length of a token in quarter notes: 2 / code, times 1.5 when dotted.
double TokenQuarters(std::string_view token, bool dotted) {
    long code = NumericValue(token.substr(3, 2));
    double quarters = 4.0 / (2.0 * double(code));
    return dotted ? quarters * 1.5 : quarters;
}

}  // namespace

bool PlayTokenGroup(MidiOutput& output, Clock& clock, std::string_view group) {
    std::int64_t start = clock.nowMs();
    if (output.songTempo == 0)
        output.songTempo = kDefaultSongTempo;
    if (group.empty() || kSongAlphabet.find(group[0]) == std::string_view::npos)
        return false;

    std::size_t count = group.size() / kTokenLength;
    if (count == 0 || NumericValue(group.substr((count - 1) * kTokenLength + 3, 2)) == 0) {
        return false;
    }
    std::vector<GroupNote> notes;
    bool dotted = false;
    double quarters = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::string_view token = group.substr(i * kTokenLength, kTokenLength);
        int pc = int(kSongAlphabet.find(token[0]) + 1) - 2;  // "p" -1, "c" 0; absent -2
        if (token[1] != kChordSeparator)
            dotted = token[1] != ' ';
        int octave = int(NumericValue(token.substr(2, 1)));
        quarters = TokenQuarters(token, dotted);
        if (pc > -1 && i < std::size_t(kMaxGroupNotes)) {
            GroupNote note{int(i), 36 + pc + 12 * octave + output.songNoteOffset};
            NoteOn(output, note.channel, note.note, kSongVelocity);
            notes.push_back(note);
        }
    }
    double lengthMs = 60.0 * quarters * 1000.0 / output.songTempo;
    WaitFor(clock, lengthMs - double(clock.nowMs() - start));
    for (const GroupNote& note : notes)
        NoteOff(output, note.channel, note.note);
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
            if (token == kRepeatPrevious)
                passSounded |= PlayTokenGroup(output, clock, previous);
        } else if (kind == kKindEndOfSong) {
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

std::int64_t SongLengthMs(std::string_view text, int tempo) {
    FakeClock clock;
    RecordingBackend nothing(clock, {});
    MidiOutput silent(nothing);
    silent.songTempo = tempo;
    PlaySong(silent, clock, text, false, [](const std::string&) {});
    return clock.nowMs();
}

}  // namespace velmo
