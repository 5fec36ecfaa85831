/*
 * Walks a MIDI file held in memory: the constructor takes the header fields, then each nextTrack
 * call moves past one chunk and hands out a reader over its events. Both share one read position,
 * so the order of the reads is the layout.
 */
#include "midi/midi_file.h"

#include <algorithm>
#include "base/file_io.h"

namespace velmo {

namespace {

constexpr int kChunkHeaderBytes = 8;  // identifier and length

}  // namespace

MidiFileReader::MidiFileReader(std::span<const std::uint8_t> file) : file_(file) {
    hasMidiIdentifier_ = file.size() >= 4 && std::equal(file.begin(), file.begin() + 4, "MThd");
    file_.skip(kChunkHeaderBytes);  // the identifier and the header length, taken to be 6
    header_.format = int(file_.bigEndian(2));
    header_.trackCount = int(file_.bigEndian(2));
    header_.division = int(file_.bigEndian(2));
}

std::optional<TrackChunk> MidiFileReader::nextTrack() {
    if (file_.size() - file_.position() < kChunkHeaderBytes)
        return std::nullopt;
    file_.skip(4);  // the chunk identifier, normally "MTrk"
    TrackChunk chunk{file_.bigEndian(4), ByteReader({})};
    chunk.events = file_.window(file_.position(), chunk.length);
    // Skips what the window holds, not the stated length, which may run past the end of the file.
    file_.skip(chunk.events.size());
    return chunk;
}

FileRead ReadMidiFile(const std::filesystem::path& path) {
    return ReadWholeFile(path, kMaxMidiFileBytes);
}

std::span<const std::uint8_t> AsBytes(const std::string& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

}  // namespace velmo
