// The chunk layout of a Standard MIDI File: a header chunk, then one chunk per
// track. Identifiers and the header length are not checked, as the reader has
// always done; every length is cut at the end of the file, so a length that
// lies can never lead the reading outside it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "midi/byte_reader.h"

namespace velmo {

inline constexpr const char* kMessageNotMidi =
    "Il file non comincia come un file MIDI: letto comunque, il risultato pu\xF2 essere errato.";

// The largest MIDI file read: far above any song (a large one has a few
// hundred kilobytes), and small enough to hold in memory whole.
inline constexpr std::uintmax_t kMaxMidiFileBytes = 16 << 20;

struct MidiHeader {
    int format = 0;
    int trackCount = 0;
    int division = 0;  // ticks per quarter note (top bit set: SMPTE, not interpreted)
};

struct TrackChunk {
    std::uint32_t length = 0;  // as the file states it
    ByteReader events;         // the events, cut at the end of the file
};

class MidiFileReader {
public:
    explicit MidiFileReader(std::span<const std::uint8_t> file);

    // The header, read from the start of the file (missing bytes read as 0).
    const MidiHeader& header() const { return header_; }
    // The file starts with the header chunk's identifier "MThd".
    bool hasMidiIdentifier() const { return hasMidiIdentifier_; }

    // The next track chunk, or none when the file has no more bytes for one.
    std::optional<TrackChunk> nextTrack();

private:
    ByteReader file_;
    MidiHeader header_;
    bool hasMidiIdentifier_ = false;
};

// The whole file; its outcome is a failure when the file cannot be read or is
// larger than kMaxMidiFileBytes.
FileRead ReadMidiFile(const std::filesystem::path& path);
// The bytes of a file as the reader takes them.
std::span<const std::uint8_t> AsBytes(const std::string& bytes);

}  // namespace velmo
