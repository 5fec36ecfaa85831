// The track list of the import window: one entry per track of a MIDI file,
// with the track's name (or "??" or "Unknown") and its chunk length.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "midi/message_list.h"

namespace velmo {

struct TrackList {
    std::vector<std::string> entries;
    MessageList messages;
};

TrackList ListTracks(const std::filesystem::path& fileName);
TrackList ListTracksOfBytes(std::span<const std::uint8_t> file);

}  // namespace velmo
