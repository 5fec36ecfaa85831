// velmo-cli tab: a song mapped onto the strings as the finder's Mus2Tab (or
// its best way) writes it, and the exports a guitarist takes elsewhere. The
// MusicXML writer is Qt's: only a MusicXML file loads the extension for it.
#include <sstream>
#include <variant>

#include "base/file_io.h"
#include "base/text.h"
#include "cli/command_table.h"
#include "cli/extension_loader.h"
#include "cli/setting_assignment.h"
#include "core/tuning.h"
#include "finder/chords/search_settings.h"
#include "finder/songs/best_way.h"
#include "finder/songs/melody_mapping.h"
#include "finder/songs/note_placement.h"
#include "finder/songs/way_score.h"
#include "midi/song_midi.h"

namespace velmo::cli {
namespace {

struct TabRequest {
    Song song;
    Instrument guitar;
    MelodySettings settings;
    std::string StringFilter = kAllStringsSound;
    bool best = false;
    std::string musicXmlFile, midiFile;
};

// The values a setting takes here: a hand, a capo and a group within the
// neck, a song's notes, transpositions within the MIDI range.
struct Range {
    long min, max;
};
Range RangeOf(const std::string& name) {
    // FirstNote is an index and ends one short of kSongCapacity; NotesExamined is a count and may
    // reach it.
    static const std::pair<const char*, Range> ranges[] = {
        {"CapoFret", {0, kHighestMelodyFret}},
        {"PositionFrets", {1, 48}},
        {"GroupFretSpan", {0, 48}},
        {"MelodyTransposition", {-127, 127}},
        {"FirstNote", {0, kSongCapacity - 1}},
        {"NotesExamined", {0, kSongCapacity}},
        {"GroupSize", {1, kSongCapacity}},
    };
    for (const auto& [setting, range] : ranges) {
        if (name == setting)
            return range;
    }
    // A whole-number setting that the table does not list takes 0 or 1.
    return {0, 1};
}

// "NAME=VALUE": a number for a setting, 1 or 0 for a check mark, the
// string filter as typed.
void ApplySetting(TabRequest& request, const std::string& argument) {
    Assignment assignment = SplitAssignment(argument);
    const std::string& name = assignment.name;
    // The filter is a field of the request and not of MelodySettings, so it is handled before the
    // lookup.
    if (name == "StringFilter") {
        AssignValue(request.StringFilter, assignment, 0, 0);
        return;
    }
    const NamedMelodySetting* setting = FindMelodySetting(name);
    if (setting == nullptr) {
        throw UsageError("no mapping setting or check mark named " + Quoted(Latin1ToUtf8(name)));
    }
    double number = 0;
    // The variant holds a pointer to member, and its type picks the parser: a bool takes 0 or 1,
    // an int a whole number within RangeOf, anything else a real number. The last two meet in a
    // double, the form StoreMelodyNumber takes.
    if (auto* mark = std::get_if<bool MelodySettings::*>(&setting->member)) {
        AssignValue(request.settings.*(*mark), assignment, 0, 1);
        return;
    }
    if (std::holds_alternative<int MelodySettings::*>(setting->member)) {
        Range range = RangeOf(name);
        number = double(ParseNumber(assignment.value, name, range.min, range.max));
    } else {
        number = ParseReal(assignment.value, name);
    }
    StoreMelodyNumber(request.settings, *setting, number);
}

TabRequest ReadRequest(Invocation& call) {
    std::vector<std::string>& args = call.args;
    TabRequest request;
    request.best = TakeFlag(args, "--best");
    TakeOption(args, "--musicxml", request.musicXmlFile);
    TakeOption(args, "--midi", request.midiFile);
    // Refused before the song is read: two files run together in one stream could not be taken
    // apart.
    if (request.musicXmlFile == kStandardOutputName && request.midiFile == kStandardOutputName)
        throw UsageError("only one of --musicxml and --midi can write to standard output (-)");
    std::string tuning(kStandardTuningText);
    TakeOption(args, "--tuning", tuning);
    request.guitar = ParseTuning(tuning);
    // Held back until the song is loaded, because loading sets NotesExamined to the song's note
    // count. Applied at once, --set NotesExamined=10 would be overwritten.
    std::vector<std::string> assignments;
    for (std::string assignment; TakeOption(args, "--set", assignment);)
        assignments.push_back(assignment);
    std::string song = OneArgument(call, "SONG (a song text or @FILE)");
    // For @song.txt the name is song.txt; both outputs are compared with it before the file is
    // read, so that an export aimed at its own source is refused.
    if (song.starts_with("@")) {
        RefuseOutputOverInput(song.substr(1), request.musicXmlFile, "--musicxml");
        RefuseOutputOverInput(song.substr(1), request.midiFile, "--midi");
    }
    request.song =
        ParseSong(song.starts_with("@") ? ReadSongFile(song.substr(1)) : Utf8ToLatin1(song));
    request.settings.NotesExamined = request.song.SongNoteCount();  // as every load sets it
    for (const std::string& assignment : assignments)
        ApplySetting(request, assignment);
    return request;
}

// The result text as the terminal shows it: LF line ends.
class PrintedText : public MappingEvents {
public:
    void appendResultText(const std::string& text) override { resultText += text; }
    void messageShown(const std::string& text) override { message = text; }
    std::string resultText;
    std::string message;
};

void PrintLines(std::ostream& out, const std::string& text) {
    std::vector<std::string> lines = SplitLines(text);
    for (const std::string& line : lines)
        PrintLine(out, line);
}

// The messages arrive in Latin-1, while WorkFailure is given UTF-8. Since this does not return,
// code after a Fail may count on the test before it, as the use of *wayShown does.
[[noreturn]] void Fail(const std::string& latin1) {
    throw WorkFailure(Latin1ToUtf8(latin1));
}

// The search that prunes may try more ways than anyone waits for: it stops
// after this many steps, having shown what it found.
constexpr long kMaxSearchSteps = 10'000'000;

struct StepLimit : RunControl {
    // Counts before comparing: call 10,000,000 still goes on, call 10,000,001 stops with steps one
    // above the cap. Tab relies on this to tell a stopped search from one that ended by itself on
    // the last permitted step.
    bool keepGoing() override { return ++steps <= kMaxSearchSteps; }
    long steps = 0;
};

// Maps the song, prints the result, then writes the files asked for. The text is printed before
// the exports, so an export that fails leaves it on the screen.
int Tab(Invocation& call) {
    TabRequest request = ReadRequest(call);
    if (request.song.cut)
        PrintError("", Latin1ToUtf8(kMessageSongCut));
    PrintedText shown;
    StepLimit run;
    MappingInput input{request.song, request.guitar, request.settings, request.StringFilter,
                       std::nullopt};
    // The way MusicXML is made from: the best way, or the first one written by the plain mapping.
    // It stays empty when the mapping has none to give.
    std::optional<Way> wayShown;
    // Collected first and not written straight away, because a message from the mapping or an
    // export to standard output means none of it may appear.
    std::ostringstream text;  // what the terminal is shown
    if (request.best) {
        BestWayOutcome outcome = MapMelodyBest(input, shown, run);
        if (!shown.message.empty())
            Fail(shown.message);
        // With --best the first line is the way's average; without a way the caption takes its
        // place.
        PrintLine(text, outcome.way ? DecimalText(outcome.way->average) : outcome.solutionCaption);
        wayShown = outcome.way;
    } else {
        MappingOutcome outcome = MapMelody(input, shown, run);
        if (!shown.message.empty())
            Fail(shown.message);
        PrintLine(text, outcome.solutionCaption);
        wayShown = outcome.firstWrittenWay;
    }
    PrintLines(text, shown.resultText);
    // A file written to standard output is all that goes there.
    if (request.musicXmlFile == kStandardOutputName || request.midiFile == kStandardOutputName)
        text.str("");
    call.out << text.str();
    // Thrown only after the text is out, so what was found stays visible; the exports below are
    // then skipped.
    if (run.steps > kMaxSearchSteps) {
        Fail("the search stopped at its cap of " + std::to_string(kMaxSearchSteps) +
             " steps, having shown what it found: a better way may be left; the best way "
             "(--best, or the finder's TrasformaMusInTabOttimale) finds the optimum at once");
    }

    if (!request.musicXmlFile.empty()) {
        if (!wayShown)
            Fail("no way was written: there is no tablature to save as MusicXML");
        // The returned text is the reason for a failed load; it is used only when the saver is
        // missing.
        std::string unloaded = LoadExtension();
        if (!Extension().saveMusicXml)
            Fail("MusicXML cannot be written here: " + unloaded);
        TabScore score = BuildTabScore(request.song, *wayShown, request.guitar);
        std::string problem = WriteOutput(
            request.musicXmlFile, ".musicxml", call.out,
            [&](const std::string& path) { return Extension().saveMusicXml(score, path); });
        if (!problem.empty())
            Fail(problem);
    }
    if (!request.midiFile.empty()) {
        // Made from the song's text and not from a way, so --midi works even when no tablature was
        // written. With both exports asked for, a MusicXML failure ends the command before this
        // point.
        std::string bytes = SongMidiFile(request.song.text, 0);
        std::string problem = WriteOutput(
            request.midiFile, ".mid", call.out,
            [&](const std::string& path) { return ReplaceFileContents(path, bytes).message; });
        if (!problem.empty())
            Fail(problem);
    }
    return 0;
}

}  // namespace

VELMO_CLI_COMMAND({"tab",
                   "tab SONG [--tuning TEXT] [--set NAME=VALUE]... [--best] [--musicxml FILE] "
                   "[--midi FILE]",
                   "a song (a song text or @FILE) mapped onto the strings as tablature: the "
                   "finder's caption, then its text (or, with --best, the best way's average "
                   "and block); --musicxml and --midi save the tablature shown and the song "
                   "(- writes it to standard output in place of the text)",
                   Tab});

}  // namespace velmo::cli
