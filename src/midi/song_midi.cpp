#include "midi/song_midi.h"

#include <algorithm>
#include <cmath>

#include "core/song_metre.h"
#include "core/tab_score.h"
#include "midi/midi_file_writer.h"
#include "midi/song_player.h"
#include "midi/song_token.h"

namespace velmo {

namespace {

constexpr const char* kRepeatPrevious = "p 000";
constexpr int kVelocity = 127;
constexpr int kSlowestTempo = 4;  // a quarter of 15 s: the most a tempo event can say

class SongFileBuilder {
public:
    SongFileBuilder() {
        events_.push_back(TrackNameEvent(kGuitarPartName));
        events_.push_back({0, {0xC0, std::uint8_t(kGuitarProgram)}});
    }

    // The notes of a group end where the next group or rest begins.
    void group(std::string_view tokens) {
        if (tokens.empty() || kSongAlphabet.find(tokens[0]) == std::string_view::npos)
            return;
        TokenGroup read = ReadTokenGroup(tokens);
        if (read.quarters <= 0)
            return;
        std::uint32_t end = now_ + ticks(read.quarters);
        std::vector<std::uint8_t> sounding;
        for (const GroupNote& note : read.notes) {
            if (note.note >= 0 && note.note <= 127)
                sounding.push_back(std::uint8_t(note.note));
        }
        for (std::uint8_t note : sounding)
            events_.push_back({now_, {0x90, note, kVelocity}});
        for (std::uint8_t note : sounding)
            events_.push_back({end, {0x80, note, 0}});
        now_ = end;
    }

    void rest(std::string_view token) {
        TokenGroup read = ReadTokenGroup(token);
        if (read.quarters > 0)
            now_ += ticks(read.quarters);
    }

    std::vector<TimedMidiEvent> finish() { return std::move(events_); }

private:
    static std::uint32_t ticks(double quarters) {
        return std::uint32_t(std::lround(quarters * kSongFileDivision));
    }
    std::vector<TimedMidiEvent> events_;
    std::uint32_t now_ = 0;
};

// The tempo and the time signature, which every track of the file follows.
MidiTrackEvents TempoTrack(std::string_view text, int tempo) {
    if (tempo == 0)
        tempo = kDefaultSongTempo;
    std::uint32_t perQuarter = 60000000u / std::uint32_t(std::max(tempo, kSlowestTempo));
    Metre metre = SongMetre(text);
    std::uint8_t exponent = 0;
    while ((1 << exponent) < metre.beatType)
        ++exponent;
    constexpr std::uint8_t kClocksPerClick = 24, kThirtySecondsPerQuarter = 8;
    return {MetaEvent(0, std::uint8_t(kMetaTempo),
                      {std::uint8_t(perQuarter >> 16), std::uint8_t(perQuarter >> 8),
                       std::uint8_t(perQuarter)}),
            MetaEvent(
                0, std::uint8_t(kMetaTimeSignature),
                {std::uint8_t(metre.beats), exponent, kClocksPerClick, kThirtySecondsPerQuarter})};
}

}  // namespace

std::string SongMidiFile(std::string_view text, int tempo) {
    SongFileBuilder song;
    std::size_t tokens = text.size() / kTokenLength;
    std::string previous;
    for (std::size_t k = 0; k < tokens;) {
        int kind = TokenKind(text, k);
        std::string_view token = text.substr(k * kTokenLength, kTokenLength);
        ++k;
        if (kind == kKindRest) {
            if (token == kRepeatPrevious)
                song.group(previous);
            else
                song.rest(token);
        } else if (kind == kKindEndOfSong) {
            break;
        } else if (kind < kKindEndOfSong) {
            previous = token;
            for (; k < tokens && TokenKind(text, k) >= kKindContinuation; ++k)
                previous += text.substr(k * kTokenLength, kTokenLength);
            song.group(previous);
        }
    }
    return StandardMidiFile(kSongFileDivision, {TempoTrack(text, tempo), song.finish()});
}

}  // namespace velmo
