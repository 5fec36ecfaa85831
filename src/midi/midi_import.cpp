/*
 * Carries an import through its two steps on one shared state: opening a file fills the track
 * list, and importing then reads the chosen track from the path remembered there.
 */
#include "midi/midi_import.h"

#include "midi/track_import.h"
#include "midi/track_list.h"

namespace velmo {

std::filesystem::path ImportStartFolder(const MidiImport& state,
                                        const std::filesystem::path& programPath) {
    return state.lastFolder.empty() ? programPath : state.lastFolder;
}

MessageList OpenMidiFile(MidiImport& state, const std::filesystem::path& file) {
    state.file = file;
    state.lastFolder = file.parent_path();
    TrackList list = ListTracks(file);
    state.tracks = std::move(list.entries);
    state.importEnabled = true;
    return list.messages;
}

bool ImportSelectedTrack(MidiImport& state, int selected, MessageList& messages) {
    // On false, the messages and the song imported before stay untouched.
    if (selected < 0 || selected >= int(state.tracks.size()))
        return false;
    // The list counts from 0 and ImportTrack is given numbers from 1, so the first entry asks for
    // track 1.
    ImportResult result = ImportTrack(state.file, selected + 1);
    state.importedSong = std::move(result.songText);
    messages = std::move(result.messages);
    return true;
}

}  // namespace velmo
