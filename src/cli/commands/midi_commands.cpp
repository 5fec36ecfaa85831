
#include "cli/command_table.h"
#include "midi/midi_file.h"
#include "midi/track_import.h"
#include "midi/track_list.h"

namespace velmo::cli {

namespace {

// Fails with the messages when there is no answer; else they go to standard
// error beside the answer.
void TellMessages(const MessageList& messages, bool answered) {
    if (messages.empty())
        return;
    if (!answered)
        throw WorkFailure(OneLine(messages.texts));
    PrintError("", OneLine(messages.texts));
}

// A file that does not start as a MIDI file: the window reads it anyway and
// warns, but a command has no answer worth its exit status.
std::string ReadMidiFile(const std::string& path) {
    std::string file = ReadCheckedFile(path, kMaxMidiFileBytes, "MIDI file");
    if (!MidiFileReader(AsBytes(file)).hasMidiIdentifier())
        throw WorkFailure("not a MIDI file (it does not start with MThd): " + Quoted(path));
    return file;
}

}  // namespace

VELMO_CLI_COMMAND({"midi-tracks", "midi-tracks FILE", "the track list of a MIDI file",
                   [](Invocation& call) {
                       std::string file = ReadMidiFile(OneArgument(call, "FILE"));
                       TrackList list = ListTracksOfBytes(AsBytes(file));
                       TellMessages(list.messages, !list.entries.empty());
                       for (const std::string& entry : list.entries)
                           PrintLine(call.out, entry);
                       return 0;
                   }});

VELMO_CLI_COMMAND({"midi-import", "midi-import FILE TRACK",
                   "the song text of a track (1-based) of a MIDI file", [](Invocation& call) {
                       if (call.args.size() != 2)
                           throw UsageError("expected FILE TRACK");
                       // Parsed before the file is read, so a bad track number fails without
                       // touching the disk.
                       int track = int(ParseNumber(call.args[1], "TRACK", 1, 65535));
                       std::string file = ReadMidiFile(call.args[0]);
                       ImportResult result = ImportTrackOfBytes(AsBytes(file), track);
                       // An empty song text counts as no answer: messages then end the command
                       // instead of going to standard error.
                       TellMessages(result.messages, !result.songText.empty());
                       PrintLine(call.out, result.songText);
                       return 0;
                   }});

}  // namespace velmo::cli
