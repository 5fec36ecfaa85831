#include <iostream>

#include "base/text.h"
#include "cli/command_table.h"
#include "midi/track_import.h"
#include "midi/track_list.h"

namespace velmo::cli {

namespace {

// The user's messages go to standard error, one a line.
void PrintMessages(const MessageList& messages) {
    for (const std::string& text : messages.texts)
        std::cerr << Latin1ToUtf8(text) << "\n";
}

}  // namespace

VELMO_CLI_COMMAND({"midi-tracks", "midi-tracks FILE", "the track list of a MIDI file",
                   [](Invocation& call) {
                       TrackList list = ListTracks(OneArgument(call, "FILE"));
                       for (const std::string& entry : list.entries)
                           PrintLine(call.out, entry);
                       PrintMessages(list.messages);
                       return list.entries.empty() && !list.messages.empty() ? 1 : 0;
                   }});

VELMO_CLI_COMMAND({"midi-import", "midi-import FILE TRACK",
                   "the song text of a track (1-based) of a MIDI file", [](Invocation& call) {
                       if (call.args.size() != 2)
                           throw UsageError("expected FILE TRACK");
                       int track = int(ParseNumber(call.args[1], "TRACK"));
                       ImportResult result = ImportTrack(call.args[0], track);
                       PrintLine(call.out, result.songText);
                       PrintMessages(result.messages);
                       return result.songText.empty() && !result.messages.empty() ? 1 : 0;
                   }});

}  // namespace velmo::cli
