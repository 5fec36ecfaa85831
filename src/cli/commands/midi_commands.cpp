#include <filesystem>
#include <iostream>

#include "base/clock.h"
#include "base/file_io.h"
#include "base/program_path.h"
#include "base/settings_file.h"
#include "base/text.h"
#include "cli/command_table.h"
#include "midi/backend/offline_rendering.h"
#include "midi/backend/soundfont.h"
#include "midi/backend/system_sound.h"
#include "midi/instrument_names.h"
#include "midi/song_player.h"
#include "midi/track_import.h"
#include "midi/track_list.h"

namespace velmo::cli {

namespace {

constexpr std::int64_t kReleaseTailMs = 1000;  // lets the last notes fade out

std::string SoundfontSetting() {
    return ReadIni("Settings", kSoundfontKey,
                   std::filesystem::path(DataFolder()) / kSettingsFileName);
}

// The user's messages go to standard error, one a line.
void PrintMessages(const MessageList& messages) {
    for (const std::string& text : messages.texts)
        std::cerr << Latin1ToUtf8(text) << "\n";
}

std::string OneArgument(Invocation& call, const std::string& what) {
    if (call.args.size() != 1)
        throw UsageError("expected " + what);
    return call.args[0];
}

// A song file: its tokens, without the line end a writer may put after them.
std::string ReadSongFile(const std::string& path) {
    FileRead file = ReadWholeFile(path);
    if (!file.ok())
        throw UsageError("cannot read the song file '" + path + "'");
    std::string text = std::move(file.bytes);
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    return text;
}

void PlayOn(MidiOutput& output, Clock& clock, const std::string& song, int program) {
    OpenMidiOutput(output, kBuiltInSynthesizerId);
    SetInstrument(output, 0, 0, program);
    PlaySong(output, clock, song, false,
             [](const std::string& text) { std::cerr << Latin1ToUtf8(text) << "\n"; });
    SilenceAll(output);
    CloseMidiOutput(output);
}

int Play(Invocation& call) {
    std::string renderTo, tempo, program;
    bool render = TakeOption(call.args, "--render", renderTo);
    TakeOption(call.args, "--tempo", tempo);
    TakeOption(call.args, "--program", program);
    std::string song = ReadSongFile(OneArgument(call, "SONGFILE"));
    int programNumber = program.empty() ? kKotoProgram : int(ParseNumber(program, "--program"));

    SystemSound sound(SoundfontSetting(), !render);
    if (!sound.synthesizer()) {
        std::cerr << "no General MIDI soundfont found: the built-in synthesizer cannot play\n";
        return 1;
    }
    if (render) {
        FakeClock clock;
        OfflineRendering rendering(*sound.synthesizer(), clock);
        MidiOutput output(rendering);
        if (!tempo.empty())
            output.songTempo = int(ParseNumber(tempo, "--tempo"));
        PlayOn(output, clock, song, programNumber);
        if (!rendering.writeWav(renderTo, kReleaseTailMs)) {
            std::cerr << "cannot write '" << renderTo << "'\n";
            return 1;
        }
        return 0;
    }
    if (!sound.hasAudio()) {
        std::cerr << "no audio output on this machine (render to a file with --render OUT.wav)\n";
        return 1;
    }
    SteadyClock clock;
    MidiOutput output(sound);
    if (!tempo.empty())
        output.songTempo = int(ParseNumber(tempo, "--tempo"));
    PlayOn(output, clock, song, programNumber);
    clock.waitMs(kReleaseTailMs);
    return 0;
}

}  // namespace

VELMO_CLI_COMMAND({"devices", "devices", "the MIDI output devices: identifier, tab, name",
                   [](Invocation& call) {
                       if (!call.args.empty())
                           throw UsageError("devices takes no arguments");
                       SystemSound sound(SoundfontSetting(), false);
                       for (const MidiDevice& device : ListMidiOutputs(sound)) {
                           PrintLine(call.out, std::to_string(device.id) + "\t" + device.name);
                       }
                       return 0;
                   }});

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

VELMO_CLI_COMMAND({"play", "play SONGFILE [--render OUT.wav] [--tempo N] [--program N]",
                   "plays a song file on the built-in synthesizer, or renders it to a WAV file",
                   Play});

}  // namespace velmo::cli
