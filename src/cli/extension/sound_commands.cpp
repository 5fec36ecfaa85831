// The commands that sound: they need the synthesizer and the MIDI ports, so
// they live in the extension that velmo-cli loads only when one of them runs.
#include <filesystem>
#include <iostream>

#include "base/clock.h"
#include "base/program_path.h"
#include "base/settings_file.h"
#include "base/text.h"
#include "cli/command_table.h"
#include "midi/backend/offline_rendering.h"
#include "midi/backend/soundfont.h"
#include "midi/backend/system_sound.h"
#include "midi/instrument_names.h"
#include "midi/message_list.h"
#include "midi/song_player.h"

namespace velmo::cli {

namespace {

constexpr std::int64_t kReleaseTailMs = 1000;  // lets the last notes fade out
// A rendering is held in memory whole: ten minutes are about 100 MB.
constexpr std::int64_t kMaxRenderMs = 10 * 60 * 1000;
constexpr int kMaxTempo = 1000;

std::string SoundfontSetting() {
    return ReadIni("Settings", kSoundfontKey,
                   std::filesystem::path(DataFolder()) / kSettingsFileName);
}

// Plays the song; its messages (each once) go to standard error in one line.
void PlayOn(MidiOutput& output, Clock& clock, const std::string& song, int program) {
    OpenMidiOutput(output, kBuiltInSynthesizerId);
    SetInstrument(output, 0, 0, program);
    MessageList messages;
    PlaySong(output, clock, song, false, [&](const std::string& text) { messages.add(text); });
    SilenceAll(output);
    CloseMidiOutput(output);
    if (!messages.empty())
        std::cerr << OneLine(messages.texts) << "\n";
}

int Play(Invocation& call) {
    std::string renderTo, tempo, program;
    bool render = TakeOption(call.args, "--render", renderTo);
    TakeOption(call.args, "--tempo", tempo);
    TakeOption(call.args, "--program", program);
    int programNumber =
        program.empty() ? kKotoProgram : int(ParseNumber(program, "--program", 0, 127));
    int songTempo = tempo.empty() ? 0 : int(ParseNumber(tempo, "--tempo", 1, kMaxTempo));
    std::string song = ReadSongFile(OneArgument(call, "SONGFILE"));
    if (render && SongLengthMs(song, songTempo) > kMaxRenderMs) {
        throw WorkFailure("the song lasts longer than the " + std::to_string(kMaxRenderMs / 60000) +
                          " minutes a rendering may last");
    }

    SystemSound sound(SoundfontSetting(), !render);
    if (!sound.synthesizer())
        throw WorkFailure("no General MIDI soundfont found: the built-in synthesizer cannot play");
    if (render) {
        FakeClock clock;
        OfflineRendering rendering(*sound.synthesizer(), clock);
        MidiOutput output(rendering);
        output.songTempo = songTempo;
        PlayOn(output, clock, song, programNumber);
        std::string failure = WriteOutput(renderTo, ".wav", call.out, [&](const std::string& path) {
            return rendering.writeWav(path, kReleaseTailMs) ? "" : "cannot write " + Quoted(path);
        });
        if (!failure.empty())
            throw WorkFailure(failure);
        return 0;
    }
    if (!sound.hasAudio())
        throw WorkFailure(
            "no audio output on this machine (render to a file with --render OUT.wav)");
    SteadyClock clock;
    MidiOutput output(sound);
    output.songTempo = songTempo;
    PlayOn(output, clock, song, programNumber);
    clock.waitMs(kReleaseTailMs);
    return 0;
}

}  // namespace

VELMO_CLI_COMMAND({"devices", "devices",
                   "the MIDI output devices: identifier, tab, name (and for the built-in "
                   "synthesizer, tab, the soundfont file it plays)",
                   [](Invocation& call) {
                       if (!call.args.empty())
                           throw UsageError("devices takes no arguments");
                       SystemSound sound(SoundfontSetting(), false);
                       sound.prepare();  // the soundfont that loads, not only the one found
                       for (const MidiDevice& device : ListMidiOutputs(sound)) {
                           std::string line = std::to_string(device.id) + "\t" + device.name;
                           if (device.id == kBuiltInSynthesizerId)
                               line += "\t" + sound.soundfontFile();
                           PrintLine(call.out, line);
                       }
                       return 0;
                   }});

VELMO_CLI_COMMAND({"play", "play SONGFILE [--render OUT.wav] [--tempo N] [--program N]",
                   "plays a song file on the built-in synthesizer (tempo 1..1000, program "
                   "0..127), or renders up to ten minutes of it to a WAV file (- for standard "
                   "output)",
                   Play});

}  // namespace velmo::cli
