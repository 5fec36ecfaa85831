// The chord connection, the chord-melody progressions and the smoothest path
// from a terminal.
#include "base/file_io.h"
#include "base/text.h"
#include "cli/command_table.h"
#include "cli/search_options.h"
#include "cli/text_output.h"
#include "core/chord_symbol.h"
#include "core/intervals.h"
#include "core/notes.h"
#include "finder/chords/chord_options.h"
#include "finder/chords/chord_positions.h"
#include "finder/connection/chord_connection.h"
#include "finder/connection/path_chords.h"
#include "finder/connection/progressions.h"
#include "finder/connection/smoothest_path.h"

namespace velmo::cli {
namespace {

// The search settings a chord is searched under: the finder's defaults, or
// what the options dialog proposes for the chord, changed by every --set.
struct SettingsRecipe {
    SearchOptions options;
    // Settings that belong to one command, each a name with the address of the field it stands
    // for. The fields are locals of the command and must live as long as the recipe is used.
    std::vector<CommandSetting> own;

    // Removes the search options from `args`, so the command can then treat what is left as its
    // own words. `own` starts empty and is filled once the command has its settings object.
    static SettingsRecipe take(std::vector<std::string>& args) {
        return {TakeSearchOptions(args), {}};
    }
    // Builds new settings at each call, so chords with different formulas can be searched under
    // one recipe. It reads `lastString`, so the instrument must be set up before the call.
    SearchSettings forFormula(std::string_view formula, const Instrument& instrument) const {
        return SearchSettingsFor(options, formula, instrument.lastString, own);
    }
};

// A text argument as the finder's boxes hold it, bounded like every argument.
std::string TextArgument(const std::string& text, const std::string& what) {
    // Measures the bytes as the user gave them, before the conversion to Latin-1. The text itself
    // is left out of the message.
    if (text.size() > kMaxArgumentLength)
        throw UsageError(what + " is longer than " + std::to_string(kMaxArgumentLength) + " bytes");
    return Utf8ToLatin1(text);
}

// The progression search finds every sequence, and their number grows with
// the power of the steps: the command ends its work after this many steps
// accepted.
constexpr long kMaxProgressionSteps = 20000;

class StepBudget : public RunControl {
public:
    // Counts first and compares afterwards: calls 1 to 20000 return true and call 20001 returns
    // false.
    bool keepGoing() override { return ++steps_ <= kMaxProgressionSteps; }
    // True only after a step was refused, so a search that needs exactly 20000 steps is not
    // reported as cut short.
    bool spent() const { return steps_ > kMaxProgressionSteps; }

private:
    long steps_ = 0;
};

// The most chords the smoothest path takes here: its search grows linearly
// with them (64 chords take a few milliseconds).
constexpr std::size_t kMaxPathChords = 1024;

// Everything the connection or progression text receives, in order.
struct ReceivedText : ConnectionEvents, ProgressionEvents {
    void textAppended(const std::string& text) override { received += text; }
    // Replaced text is added like appended text, so what was received before it stays in the
    // output.
    void textReplaced(const std::string& text) override { received += text; }
    // Kept apart from `received`, so that a command can print its text first and then fail with
    // the message.
    void message(const std::string& text) override { messages.push_back(text); }
    std::string received;
    std::vector<std::string> messages;
};

int Connect(Invocation& call) {
    std::vector<std::string>& args = call.args;
    // Options come out first; otherwise they would be counted among the three arguments checked
    // below.
    SettingsRecipe recipe = SettingsRecipe::take(args);
    ConnectionSettings connection;
    // These addresses reach the settings code through forFormula, which therefore runs before the
    // engine is given `connection`. The last two names lead to the same field: \xE0 is "à" in
    // Latin-1, so the setting can be written with or without the accent.
    recipe.own = {{"MaxVoiceMove", &connection.MaxVoiceMove},
                  {"AccordoColl", &connection.AccordoColl},
                  {"TabAccordoColl", &connection.TabAccordoColl},
                  {"InTutteLeTonalita", &connection.InTutteLeTonalita},
                  {"InTutteLeTonalit\xE0", &connection.InTutteLeTonalita}};
    if (args.size() != 3)
        throw UsageError("needs ENTRY, ROOT and FORMULA");
    Instrument guitar;
    std::string entry = TextArgument(args[0], "ENTRY");
    // `guitar` goes through ReadSourcePosition before forFormula reads its `lastString`; keep this
    // order.
    if (!ReadSourcePosition(entry, guitar))
        throw UsageError("not a chord position entry: " + Quoted(args[0]));
    int root = ParseRoot(args[1]);
    std::string formula = ParseFormula(args[2]);
    SearchSettings settings = recipe.forFormula(formula, guitar);

    // The engine asks for three outputs, but only what reaches `received` is printed.
    std::string shownText;
    NullLogSink tablatureLog;
    ReceivedText received;
    UnboundedRun run;
    ChordConnection engine(guitar, settings, connection, {shownText, tablatureLog, &received}, run);
    // The source entry is passed twice, as the entry itself and as the only member of the list.
    // The root also goes in twice, as a note name and as a pitch class.
    engine.ConnectChords(entry, {entry}, NoteName(root), formula, root);
    PrintText(call.out, received.received);
    return 0;
}

// The positions the chord search finds for every chord item that gives a
// value; an item without one cannot be searched.
PositionList SearchedPositions(const std::string& chords, const SettingsRecipe& recipe,
                               const Instrument& guitar) {
    PositionList positions;
    UnboundedRun run;
    // A view is enough for cutting off items, since `chords` outlives the loop.
    std::string_view items = chords;
    while (true) {
        // For "Dm7,G7" the comma is at 3: the item is "Dm7" and removing 4 characters leaves "G7".
        // There find gives npos, substr takes the rest and the loop ends after that item. An empty
        // item, as after a trailing comma, is still parsed.
        std::size_t comma = items.find(',');
        std::string_view item = items.substr(0, comma);
        ProgressionChord chord = ParseProgressionChord(item);
        if (chord.mask == 0) {
            throw UsageError("the chord " + Quoted(std::string(item)) +
                             " has no value to search: give --positions FILE");
        }
        // The search takes a formula, so the mask of the chord is turned back into intervals.
        std::string formula = IntervalsFromMask(chord.mask);
        // A negative root means that the chord names none. Pitch class 0 then fills the key, and
        // the flag `chord.root < 0` passed below tells the search so.
        int key = chord.root >= 0 ? chord.root : 0;
        FoundPositions found =
            ChordPositions(guitar, recipe.forFormula(formula, guitar),
                           NoteName(key) + ChordSuffix(formula), formula, key, chord.root < 0, run);
        // Chords may share positions. An entry is added only if the list holds none starting with
        // it, so the first one found keeps its place.
        for (const std::string& entry : found.entries) {
            if (!HoldsEntryStartingWith(positions, entry))
                positions.push_back(entry);
        }
        if (comma == std::string_view::npos)
            return positions;
        items.remove_prefix(comma + 1);
    }
}

// An archive holds a few thousand entries of some 30 bytes.
constexpr std::uintmax_t kMaxPositionsFileBytes = 1 << 20;

// One position per line. The size limit is checked before the text is split, which bounds the list
// as well.
PositionList FilePositions(const std::string& path) {
    return SplitLines(ReadCheckedFile(path, kMaxPositionsFileBytes, "positions file"));
}

int Progression(Invocation& call) {
    std::vector<std::string>& args = call.args;
    std::string melody, chords, positionsFile;
    // The two are taken in turn, so a missing --melody is reported before --chords is looked for.
    // One message serves both.
    if (!TakeOption(args, "--melody", melody) || !TakeOption(args, "--chords", chords))
        throw UsageError("needs --melody TEXT and --chords TEXT");
    bool fromFile = TakeOption(args, "--positions", positionsFile);
    // --scale is followed by two words, which TakeOption cannot take, so it is cut out by hand.
    auto scale = std::find(args.begin(), args.end(), "--scale");
    // The distance to the end counts --scale itself, so 3 means that both words are there.
    if (scale == args.end() || args.end() - scale < 3)
        throw UsageError("needs --scale ROOT FORMULA");
    int scaleRoot = ParseRoot(*(scale + 1));
    std::string scaleFormula = ParseFormula(*(scale + 2), "FORMULA of the scale");
    // Erasing invalidates `scale`, so both words are read before this.
    args.erase(scale, scale + 3);
    SettingsRecipe recipe = SettingsRecipe::take(args);
    ProgressionSettings progression;
    recipe.own = {{"AllowedOutOfScale", &progression.AllowedOutOfScale},
                  {"MelodyMapping", &progression.MelodyMapping}};
    // This command has no plain arguments, so a word still here is a mistyped or repeated option.
    if (!args.empty())
        throw UsageError("unexpected '" + args[0] + "'");
    Instrument guitar;
    // The empty formula gives settings tied to no chord. SearchedPositions asks again for each
    // chord with its own formula.
    SearchSettings settings = recipe.forFormula("", guitar);

    ProgressionForm form;
    form.melodyLine = TextArgument(melody, "--melody");
    form.chords = TextArgument(chords, "--chords");
    if (form.melodyLine.empty() || form.chords.empty())
        throw UsageError("the melody and the chords must not be empty");
    // Comes before the positions are searched, because SearchedPositions reads `form.chords` as
    // this call leaves it.
    PrepareProgressionForm(form, progression.MelodyMapping, settings.StringFilter,
                           guitar.lastString);
    // The form holds this number as text. It is filled in after forFormula has been given the
    // address of the setting.
    form.outsideNotes = std::to_string(progression.AllowedOutOfScale);
    form.scale = SetProgressionScale(scaleFormula, scaleRoot);
    PositionList positions =
        fromFile ? FilePositions(positionsFile) : SearchedPositions(form.chords, recipe, guitar);

    std::string shownText;
    ReceivedText received;
    // Takes the place of the UnboundedRun used elsewhere in these commands, and is asked
    // afterwards whether it stopped the search.
    StepBudget budget;
    ProgressionSearch search(guitar, positions, {shownText, &received}, budget);
    search.beginProgressions();
    search.BuildProgressions(form, settings, progression);
    // Printed before the checks below, so the progressions found up to a failure or the step limit
    // still reach the user. The exit status then tells that the list is not complete.
    PrintText(call.out, received.received);
    // A message from the search goes before the step limit when both apply.
    if (!received.messages.empty())
        throw WorkFailure(Latin1ToUtf8(received.messages.front()));
    if (budget.spent()) {
        throw WorkFailure("more than " + std::to_string(kMaxProgressionSteps) +
                          " steps: the search ended there");
    }
    return 0;
}

int Path(Invocation& call) {
    std::vector<std::string>& args = call.args;
    // Flags and options must be gone before the chords are joined, since every word left over is
    // read as a chord.
    bool tab = TakeFlag(args, "--tab");
    SettingsRecipe recipe = SettingsRecipe::take(args);
    PathSettings path;
    // The preset goes in before forFormula is given the addresses in `own`, so a value set by
    // --set is not overwritten by it.
    if (!recipe.options.preset.empty())
        ApplyPathPreset(recipe.options.preset, path);
    recipe.own = {{"FattoreSpostamentoMano", &path.FattoreSpostamentoMano},
                  {"FattoreGiocabilita", &path.FattoreGiocabilita}};
    if (args.empty())
        throw UsageError("needs the chords of the progression");
    std::string progression;
    // The blank keeps neighbouring chords apart. Each word is bounded by itself, while the number
    // of chords is checked on the joined text, since one quoted argument may hold several.
    for (const std::string& chord : args)
        progression += TextArgument(chord, "a CHORD") + " ";
    if (ReadPathChords(progression).chords.size() > kMaxPathChords)
        throw UsageError("at most " + std::to_string(kMaxPathChords) + " chords");
    Instrument guitar;
    recipe.forFormula("", guitar);  // a wrong --set is told before any search
    UnboundedRun run;
    // The path asks for settings by formula, so the lambda builds them from the recipe on demand.
    // It captures by reference, which holds because `recipe` and `guitar` are locals that outlive
    // the call.
    PathReport report = PercorsoMinimo(
        progression, guitar,
        [&](std::string_view formula) { return recipe.forFormula(formula, guitar); }, path, run);
    // A message means that there is no result to show, so it is checked before a line is printed.
    if (!report.message.empty())
        throw WorkFailure(Latin1ToUtf8(report.message));
    for (const std::string& line : report.lines)
        PrintLine(call.out, line);
    PrintLine(call.out, report.totalLine);
    if (tab) {
        PrintLine(call.out, "");
        PrintText(call.out, report.tablature);
    }
    return 0;
}

}  // namespace

// Runs before main as the initialiser of a static constant whose name contains the line number, so
// several registrations can stand in one file. The macro is variadic because the commas inside the
// braces would otherwise split its argument.
VELMO_CLI_COMMAND(
    {"connect",
     "connect ENTRY ROOT FORMULA [--set NAME=VALUE]... [--options-dialog | --finder-defaults]",
     "the positions of the chord ROOT FORMULA reached from the position ENTRY "
     "by small voice moves, with their movement (the chord connection)",
     Connect});

VELMO_CLI_COMMAND(
    {"progression",
     "progression --melody TEXT --chords TEXT --scale ROOT FORMULA "
     "[--positions FILE] [--set NAME=VALUE]... [--options-dialog | --finder-defaults]",
     "every chord-melody progression over the positions of FILE (or those the "
     "chord search finds for the chords)",
     Progression});

// Path itself applies the preset to its PathSettings, so this usage text names --preset.
VELMO_CLI_COMMAND({"path",
                   "path CHORD... [--set NAME=VALUE]... [--options-dialog | --finder-defaults] "
                   "[--preset guitarist] "
                   "[--tab]",
                   "the smoothest path through a progression of chord symbols (slash chords "
                   "such as G/B name their bass): one position per chord with its step's cost "
                   "(movement, hand shift, FattoreGiocabilita times its difficulty), then the "
                   "total",
                   Path});

}  // namespace velmo::cli
