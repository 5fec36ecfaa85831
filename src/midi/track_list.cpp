#include "midi/track_list.h"

#include "midi/midi_event.h"
#include "midi/midi_file.h"

namespace velmo {

namespace {

// A track is searched for its name only this far (in counted bytes).
constexpr std::size_t kNameSearchBytes = 1000;

std::string TrackNumber(int track) {
    return (track < 10 ? " " : "") + std::to_string(track);
}

// The text of the first track-name event up to its first carriage return, or
// "Unknown" when none came within the counted bytes; not found when the track
// ended first.
struct TrackName {
    std::string text;
    bool found = false;
};

TrackName FindTrackName(ByteReader& track, EventReader& events, MessageList& messages) {
    std::size_t counted = 0;
    for (MidiEvent event; events.read(track, event, messages);) {
        counted += event.countedBytes();
        if (event.isMeta(kMetaTrackName)) {
            std::string name(event.metaData.begin(), event.metaData.end());
            return {name.substr(0, name.find('\r')), true};
        }
        if (event.isMeta(kMetaEndOfTrack))
            break;
        if (counted > kNameSearchBytes)
            return {"Unknown", true};
    }
    return {};
}

}  // namespace

TrackList ListTracksOfBytes(std::span<const std::uint8_t> file) {
    TrackList list;
    MidiFileReader reader(file);
    if (!reader.hasMidiIdentifier())
        list.messages.add(kMessageNotMidi);
    EventReader events;
    for (int track = 1; track <= reader.header().trackCount; ++track) {
        auto chunk = reader.nextTrack();
        if (!chunk)
            break;
        TrackName name = FindTrackName(chunk->events, events, list.messages);
        std::string shown = name.found ? name.text : "?? ";
        list.entries.push_back(TrackNumber(track) + ":" + shown + "(" +
                               std::to_string(chunk->length) + ")");
    }
    return list;
}

TrackList ListTracks(const std::filesystem::path& fileName) {
    FileRead file = ReadMidiFile(fileName);
    if (!file.ok()) {
        TrackList list;
        list.messages.add(kMessageCannotRead);
        return list;
    }
    return ListTracksOfBytes(AsBytes(file.bytes));
}

}  // namespace velmo
