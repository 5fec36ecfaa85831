// velmo-cli tab: a song mapped onto the strings as the finder's Mus2Tab (or
// its best way) writes it, and the exports a guitarist takes elsewhere. It
// lives in the extension because the MusicXML writer is Qt's.
#include <iostream>
#include <variant>

#include "base/file_io.h"
#include "base/text.h"
#include "cli/command_table.h"
#include "core/tuning.h"
#include "finder/best_way.h"
#include "finder/melody_mapping.h"
#include "finder/search_settings.h"
#include "finder/way_score.h"
#include "midi/instrument_names.h"
#include "midi/song_midi.h"
#include "platform/musicxml_writer.h"

namespace velmo::cli {
namespace {

// All that the command line asks for, filled by ReadRequest before any mapping starts. An empty
// file name means that export is not wanted.
struct TabRequest {
    Song song;
    Instrument guitar;
    MelodySettings settings;
    std::string StringFilter = kAllStringsSound;
    bool best = false;
    std::string musicXmlFile, midiFile;
};

// "NAME=VALUE": a number for a setting, 1 or 0 for a check mark, the
// string filter as typed.
void ApplySetting(TabRequest& request, const std::string& assignment) {
    // The name and value are handled as Latin-1 and turned back into UTF-8 where a message quotes
    // them. The split is at the first equals sign, so a value may contain others:
    // "StringFilter=a=b" gives the value "a=b".
    std::string text = Utf8ToLatin1(assignment);
    std::size_t equals = text.find('=');
    if (equals == std::string::npos)
        throw UsageError("--set needs NAME=VALUE: '" + assignment + "'");
    std::string name = text.substr(0, equals), value = text.substr(equals + 1);
    // The filter is text, so it is stored before the lookup of settings that hold numbers.
    if (name == "StringFilter") {
        request.StringFilter = value;
        return;
    }
    const NamedMelodySetting* setting = FindMelodySetting(name);
    if (setting == nullptr)
        throw UsageError("no mapping setting or check mark named '" + Latin1ToUtf8(name) + "'");
    double number = 0;
    // The type of the member the setting points to decides how the value is read: a bool takes
    // just 0 or 1, an int a whole number, and the remaining kind a real number. All become a
    // double for StoreMelodyNumber.
    if (std::holds_alternative<bool MelodySettings::*>(setting->member)) {
        if (value != "0" && value != "1")
            throw UsageError("check mark " + name + " takes 1 or 0");
        number = value == "1";
    } else if (std::holds_alternative<int MelodySettings::*>(setting->member)) {
        number = double(ParseNumber(value, name));
    } else {
        number = ParseReal(value, name);
    }
    // A refused number is reported with the setting's minimum.
    if (!StoreMelodyNumber(request.settings, *setting, number))
        throw UsageError(name + " must be at least " + std::to_string(setting->minimum));
}

// Takes every option off the arguments first, because OneArgument expects the song to be all that
// remains.
TabRequest ReadRequest(Invocation& call) {
    std::vector<std::string>& args = call.args;
    TabRequest request;
    request.best = TakeFlag(args, "--best");
    TakeOption(args, "--musicxml", request.musicXmlFile);
    TakeOption(args, "--midi", request.midiFile);
    std::string tuning(kStandardTuningText);
    TakeOption(args, "--tuning", tuning);
    if (!ApplyTuningText(request.guitar, Utf8ToLatin1(tuning))) {
        throw UsageError("not a tuning of 1 to " + std::to_string(kMaxStrings) + " strings: '" +
                         tuning + "'");
    }
    std::vector<std::string> assignments;
    // Each call of TakeOption removes one --set, so the loop ends when none is left. The
    // assignments are only collected here: they are applied after NotesExamined has its count from
    // the song, so that what the user sets is not overwritten.
    for (std::string assignment; TakeOption(args, "--set", assignment);)
        assignments.push_back(assignment);
    std::string song = OneArgument(call, "SONG (a song text or @FILE)");
    // "@song.txt" reads the file song.txt, while text without the @ is itself the song, converted
    // from the terminal's UTF-8.
    request.song =
        ParseSong(song.starts_with("@") ? ReadSongFile(song.substr(1)) : Utf8ToLatin1(song));
    request.settings.NotesExamined = request.song.SongNoteCount();  // as every load sets it
    for (const std::string& assignment : assignments)
        ApplySetting(request, assignment);
    return request;
}

// Text1 as the terminal shows it: LF line ends.
class PrintedText : public MappingEvents {
public:
    // Text pieces are joined in the order they arrive, but a new message replaces the one before.
    // An empty message after the mapping means that none was shown.
    void text1Appended(const std::string& text) override { text1 += text; }
    void messageShown(const std::string& text) override { message = text; }
    std::string text1;
    std::string message;
};

void PrintLines(std::ostream& out, const std::string& text) {
    std::vector<std::string> lines = SplitLines(text);
    for (const std::string& line : lines)
        PrintLine(out, line);
}

// Prints a Latin-1 message to standard error and returns the exit code, so that Tab can return the
// call directly.
int Fail(const std::string& message) {
    std::cerr << Latin1ToUtf8(message) << "\n";
    return 1;
}

// Maps the song, prints the caption and the tablature, then writes the exports asked for. The
// first failure ends the command with 1, so a failed MusicXML export also skips the MIDI file.
int Tab(Invocation& call) {
    TabRequest request = ReadRequest(call);
    PrintedText shown;
    UnboundedRun run;
    MappingInput input{request.song, request.guitar, request.settings, request.StringFilter,
                       std::nullopt};
    std::optional<Way> wayShown;
    if (request.best) {
        BestWayOutcome outcome = MapMelodyBest(input, shown, run);
        // The message is checked before anything is printed, so a failed mapping leaves standard
        // output empty.
        if (!shown.message.empty())
            return Fail(shown.message);
        // The average is printed if a best way was found, otherwise the caption the mapping
        // returned.
        PrintLine(call.out, outcome.way ? DecimalText(outcome.way->average) : outcome.label1);
        wayShown = outcome.way;
    } else {
        MappingOutcome outcome = MapMelody(input, shown, run);
        if (!shown.message.empty())
            return Fail(shown.message);
        PrintLine(call.out, outcome.label1);
        // Without --best, the MusicXML export uses the first way written.
        wayShown = outcome.firstWrittenWay;
    }
    PrintLines(call.out, shown.text1);

    if (!request.musicXmlFile.empty()) {
        // wayShown is empty when the mapping wrote no way, and it must hold one before it is
        // dereferenced below.
        if (!wayShown)
            return Fail("no way was written: there is no tablature to save as MusicXML");
        std::string problem = SaveMusicXml(BuildTabScore(request.song, *wayShown, request.guitar),
                                           request.musicXmlFile);
        if (!problem.empty())
            return Fail(problem);
    }
    if (!request.midiFile.empty()) {
        // The MIDI file is made from the song text alone, so it can be written even when no way
        // was found.
        std::string problem =
            ReplaceFileContents(request.midiFile, SongMidiFile(request.song.text, 0, kKotoProgram));
        if (!problem.empty())
            return Fail(problem);
    }
    return 0;
}

}  // namespace

VELMO_CLI_COMMAND({"tab",
                   "tab SONG [--tuning TEXT] [--set NAME=VALUE]... [--best] [--musicxml FILE] "
                   "[--midi FILE]",
                   "a song (a song text or @FILE) mapped onto the strings as tablature: the "
                   "finder's caption, then its text (or, with --best, the best way's average "
                   "and block); --musicxml and --midi save the tablature shown and the song",
                   Tab});

}  // namespace velmo::cli
