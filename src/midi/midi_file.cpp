#include "midi/midi_file.h"

#include <algorithm>
#include <fstream>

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
    file_.skip(chunk.events.size());
    return chunk;
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.insert(bytes.end(), buffer, buffer + in.gcount());
    }
    if (in.bad())
        return std::nullopt;
    return bytes;
}

}  // namespace velmo
