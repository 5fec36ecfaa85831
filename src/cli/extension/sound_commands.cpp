// The commands that sound: they need the synthesizer and the MIDI ports, so
// they live in the extension that velmo-cli loads only when one of them runs.
#include <filesystem>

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
#include "midi/message_list.h"
#include "midi/practice_playback.h"
#include "midi/song_midi.h"
#include "midi/song_player.h"

namespace velmo::cli {

namespace {

// Used both as the extra length of a WAV file and as the wait after live playing.
constexpr std::int64_t kReleaseTailMs = 1000;  // lets the last notes fade out
// A rendering is held in memory whole: ten minutes are about 100 MB.
constexpr std::int64_t kMaxRenderMs = 10 * 60 * 1000;
constexpr int kMaxTempo = 1000;

std::string SoundfontSetting() {
    return ReadIni("Settings", kSoundfontKey, SettingsFilePath());
}

// The practice flags of play; none of them given plays the song as it is.
PracticeSettings TakePracticeFlags(std::vector<std::string>& args) {
    // Each option found is removed from args and overrides one default; ParseNumber is given the
    // permitted range.
    PracticeSettings practice;
    std::string value;
    if (TakeOption(args, "--speed", value))
        practice.PracticeSpeed =
            int(ParseNumber(value, "--speed", kMinSpeedPercent, kMaxSpeedPercent));
    if (TakeOption(args, "--count-in", value))
        practice.PracticeCountIn = int(ParseNumber(value, "--count-in", 0, kMaxCountInBars));
    practice.PracticeMetronome = TakeFlag(args, "--metronome");
    // ParseLoopRange fills both bars before they are compared, so the order of these tests
    // matters. "3-5" passes, "5-3" fails because 3 is less than 5, and "0-4" fails because bars
    // count from 1.
    if (TakeOption(args, "--loop", value) &&
        (!ParseLoopRange(value, practice.loopFirstBar, practice.loopLastBar) ||
         practice.loopFirstBar < 1 || practice.loopLastBar < practice.loopFirstBar)) {
        throw UsageError("--loop needs bars A-B with 1 <= A <= B: " + Quoted(value));
    }
    if (TakeOption(args, "--times", value))
        practice.PracticeTimes = int(ParseNumber(value, "--times", 0, kMaxLoopTimes));
    if (TakeOption(args, "--speed-up", value))
        practice.PracticeSpeedUp = int(ParseNumber(value, "--speed-up", 0, kMaxSpeedUpPercent));
    return practice;
}

// What PlayOn and PlayingMs need to know about a song: its text, how to practise it and the
// program it sounds with. The tempo is kept apart, because it is set on the output.
struct SongToPlay {
    std::string text;
    PracticeSettings practice;
    int program = kKotoProgram;
};

// Plays the song; its messages (each once) go to standard error in one line.
void PlayOn(MidiOutput& output, Clock& clock, const SongToPlay& song) {
    // The output is opened before the instrument is set and the song played. The caller must
    // already have set songTempo on it.
    OpenMidiOutput(output, kBuiltInSynthesizerId);
    SetInstrument(output, 0, 0, song.program);
    MessageList messages;
    // Practice plays a plan built from the song's timeline, with the speed set on the output
    // beforehand. Plain playing goes through PlaySong, the only branch that collects messages.
    if (song.practice.practising()) {
        output.songSpeedPercent = song.practice.PracticeSpeed;
        PlayPractice(
            output, clock,
            BuildPracticePlan(ReadSongTimeline(song.text), song.practice, output.songNoteOffset));
    } else {
        PlaySong(output, clock, song.text, false,
                 [&](const std::string& text) { messages.add(text); });
    }
    // Sounding notes are silenced while the output is still open, and the messages are printed
    // once the song is over.
    SilenceAll(output);
    CloseMidiOutput(output);
    if (!messages.empty())
        PrintError("", OneLine(messages.texts));
}

// How long the song plays, or -1 when it plays until it is stopped.
std::int64_t PlayingMs(const SongToPlay& song, int tempo) {
    // The length comes from the same kind of plan that PlayOn plays, so the count-in, loops and
    // speed are part of it. The note offset is 0 here because no output exists yet.
    if (!song.practice.practising())
        return SongLengthMs(song.text, tempo);
    return PracticeLengthMs(BuildPracticePlan(ReadSongTimeline(song.text), song.practice, 0), tempo,
                            song.practice.PracticeSpeed);
}

// Ends in one of three ways: a MIDI file, a WAV rendering or live sound. Options are taken first,
// so that the song file is the one argument left, and the song is checked before a sound system is
// created.
int Play(Invocation& call) {
    std::string renderTo, midiTo, tempo, program;
    bool render = TakeOption(call.args, "--render", renderTo);
    bool midi = TakeOption(call.args, "--midi", midiTo);
    TakeOption(call.args, "--tempo", tempo);
    TakeOption(call.args, "--program", program);
    SongToPlay song;
    song.practice = TakePracticeFlags(call.args);
    if (!program.empty())
        song.program = int(ParseNumber(program, "--program", 0, 127));
    // 0 stands for no --tempo given, which is why the option itself starts at 1.
    int songTempo = tempo.empty() ? 0 : int(ParseNumber(tempo, "--tempo", 1, kMaxTempo));
    std::string songFile = OneArgument(call, "SONGFILE");
    // Both outputs are compared with the song file before anything is written, so a mistyped name
    // cannot replace the song.
    RefuseOutputOverInput(songFile, renderTo, "--render");
    RefuseOutputOverInput(songFile, midiTo, "--midi");
    song.text = ReadSongFile(songFile);
    // The loop can be checked against the song only now, because its timeline comes from the text
    // just read.
    if (song.practice.practising()) {
        std::string problem = PracticeProblem(song.practice, ReadSongTimeline(song.text));
        if (!problem.empty())
            throw WorkFailure(OneLine({problem}));
    }
    // This branch returns before SystemSound is created, so a MIDI file can be written on a
    // machine without a soundfont or audio.
    if (midi) {
        std::string bytes = SongMidiFile(song.text, songTempo, song.practice);
        std::string problem = WriteOutput(midiTo, ".mid", call.out, [&](const std::string& path) {
            return ReplaceFileContents(path, bytes).message;
        });
        if (!problem.empty())
            throw WorkFailure(OneLine({problem}));
        return 0;
    }
    if (render) {
        // The length is checked before rendering because the sound is kept in memory. The endless
        // case, -1, is tested first, as it would slip under the upper limit. That limit is 600000
        // ms, which the message divides by 60000 to show 10 minutes.
        std::int64_t ms = PlayingMs(song, songTempo);
        if (ms < 0)
            throw UsageError("--times 0 plays until it is stopped: a rendering needs --times N");
        if (ms > kMaxRenderMs) {
            throw WorkFailure("the song lasts longer than the " +
                              std::to_string(kMaxRenderMs / 60000) +
                              " minutes a rendering may last");
        }
    }

    // Live playing and rendering both need the synthesizer, but only live playing passes true here
    // and goes on to require audio.
    SystemSound sound(SoundfontSetting(), !render);
    if (!sound.synthesizer())
        throw WorkFailure("no General MIDI soundfont found: the built-in synthesizer cannot play");
    if (render) {
        // The rendering and the player share this one clock, so both follow the same time and not
        // the time of day. It is declared first because the rendering refers to it.
        ManualClock clock;
        OfflineRendering rendering(*sound.synthesizer(), clock);
        MidiOutput output(rendering);
        output.songTempo = songTempo;
        PlayOn(output, clock, song);
        // PlayOn has finished by now, so the rendering holds the whole song; writeWav adds the
        // tail for the last notes.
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
    PlayOn(output, clock, song);
    // The sound object is destroyed on return, so the command waits here to let the last notes
    // fade.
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
                           // Only the built-in synthesizer's line gets a third field; the other
                           // devices have two.
                           if (device.id == kBuiltInSynthesizerId)
                               line += "\t" + sound.soundfontFile();
                           PrintLine(call.out, line);
                       }
                       return 0;
                   }});

VELMO_CLI_COMMAND({"play",
                   "play SONGFILE [--render OUT.wav | --midi OUT.mid] [--tempo N] [--program N] "
                   "[--speed P] "
                   "[--count-in N] [--metronome] [--loop A-B] [--times N] [--speed-up P]",
                   "plays a song file on the built-in synthesizer (tempo 1..1000, program "
                   "0..127), or renders up to ten minutes of it to a WAV file, or writes it as a "
                   "MIDI file (the clicks on a metronome track; - for standard output); for "
                   "practice: "
                   "speed 25..200 % of the tempo, a count-in of 0..8 bars of clicks, a "
                   "metronome click on every beat, bars A-B played 0..99 times (0 until "
                   "stopped) and P 0..50 % faster after each time",
                   Play});

}  // namespace velmo::cli
