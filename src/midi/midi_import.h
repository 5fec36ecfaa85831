// The state of the MIDI import window: the file chosen, its track list and
// the song imported last, which the chord-position finder takes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "midi/message_list.h"

namespace velmo {

struct MidiImport {
    std::string importedSong;          // ImportedSong: the last import's song text
    std::filesystem::path lastFolder;  // where the file dialog starts; empty the first time
    std::filesystem::path file;        // the file whose tracks are listed
    std::vector<std::string> tracks;   // the track list
    bool importEnabled = false;        // the Import button
};

// The folder the file dialog opens in: the last file's, else the program folder.
std::filesystem::path ImportStartFolder(const MidiImport& state,
                                        const std::filesystem::path& programPath);

// A file chosen in the dialog: its folder is remembered, its tracks listed and
// the Import button enabled. Returns the messages for the user.
MessageList OpenMidiFile(MidiImport& state, const std::filesystem::path& file);

// The Import button with track list entry `selected` (0-based; -1 none):
// false, doing nothing, when no track is selected; otherwise the track is
// imported into importedSong (the empty text when the file is refused).
bool ImportSelectedTrack(MidiImport& state, int selected, MessageList& messages);

}  // namespace velmo
