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
#include "midi/song_player.h"

namespace velmo::cli {

namespace {

constexpr std::int64_t kReleaseTailMs = 1000;  // lets the last notes fade out

std::string SoundfontSetting() {
    return ReadIni("Settings", kSoundfontKey,
                   std::filesystem::path(DataFolder()) / kSettingsFileName);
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

VELMO_CLI_COMMAND({"devices", "devices",
                   "the MIDI output devices: identifier, tab, name (the soundfont on stderr)",
                   [](Invocation& call) {
                       if (!call.args.empty())
                           throw UsageError("devices takes no arguments");
                       SystemSound sound(SoundfontSetting(), false);
                       sound.prepare();  // the soundfont that loads, not only the one found
                       // On standard error, so that standard output stays one device a line.
                       if (std::string file = sound.soundfontFile(); !file.empty())
                           std::cerr << "soundfont: " << file << "\n";
                       else
                           std::cerr << "soundfont: none (the built-in synthesizer cannot play)\n";
                       for (const MidiDevice& device : ListMidiOutputs(sound)) {
                           PrintLine(call.out, std::to_string(device.id) + "\t" + device.name);
                       }
                       return 0;
                   }});

VELMO_CLI_COMMAND({"play", "play SONGFILE [--render OUT.wav] [--tempo N] [--program N]",
                   "plays a song file on the built-in synthesizer, or renders it to a WAV file",
                   Play});

}  // namespace velmo::cli
