// The import of one MIDI track as a song text: a quantizer that makes notes
// starting together one chord, gives every chord the longest note value that
// fits the time until the next change, writes silences as rests and puts bar
// lines where the time signature says.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "midi/message_list.h"

namespace velmo {

inline constexpr const char* kMessageNotFormatOne =
    "Il file non \xE8 un MIDI formato 1: impossibile la lettura!";
inline constexpr const char* kMessageBadDivision =
    "Il file non indica i tick per quarto: impossibile la lettura!";
inline constexpr const char* kMessageSongTooLong =
    "Il brano \xE8 troppo lungo: importata solo la prima parte.";

// A song text stops growing here (far beyond what the finder takes), so that
// a file with huge delta times cannot make the text grow without end.
inline constexpr std::size_t kMaxSongTextLength = 4 * 1024 * 1024;

struct NoteValue {
    std::string_view code;  // "02 ", "04." ...; "00 " below the smallest, empty when none fits
    std::int64_t used = 0;  // its length in ticks; 0 when none fits
};

// The note values a track can be written in, in ticks at one division.
class NoteValues {
public:
    explicit NoteValues(int division);
    // The best note value for `ticks`: the candidate no longer than ticks
    // with the smallest relative error.
    NoteValue best(std::int64_t ticks) const;

private:
    int division_;
    std::array<NoteValue, 11> byLength_{};  // the candidates, longest first
};

NoteValue DurationCode(std::int64_t ticks, int division);

// The import state of one file; the events of a track are fed in order.
class TrackImporter {
public:
    explicit TrackImporter(int division);

    void startTrack();
    void addDelta(std::uint32_t ticks);
    void noteOn(int note);
    void noteOff();
    void timeSignature(int numerator, int denominatorExponent);

    const std::string& songText() const { return songText_; }
    // The song text reached its maximum length: the rest of the track is dropped.
    bool full() const { return songText_.size() >= kMaxSongTextLength; }

private:
    void flushChord();
    void emitRests();
    void barLineIf(bool due);
    void appendRest(const NoteValue& value);

    int division_;
    NoteValues values_;
    std::int64_t barLength_;
    std::int64_t pendingTicks_ = 0;
    std::int64_t barPosition_ = 0;
    std::vector<int> collectedNotes_;
    bool chordPending_ = false;
    int lastNote_ = -1;
    std::string songText_;
};

struct ImportResult {
    std::string songText;  // empty when the file is refused
    MessageList messages;
};

// The song text of track `trackNo` (1-based); track 1 is always read first,
// for its time signature, and its text stands when trackNo names no other
// track. A file of format 0 is read as its one track.
ImportResult ImportTrack(const std::filesystem::path& fileName, int trackNo);
ImportResult ImportTrackOfBytes(std::span<const std::uint8_t> file, int trackNo);

}  // namespace velmo
