/*
 * Runs the finder's scale search from the command line and prints its positions, or builds a
 * sequence exercise from them. ParseScaleRun turns the --set arguments, ROOT and FORMULA into a
 * ScaleRun; its start() runs the search and leaves what it wrote in the struct's own fields, from
 * which the commands print. Tuning and caption have to be settled before start(), which hands them
 * to the search. Finish comes last, so a failed key changes the outcome only after the output is
 * written.
 */
#include <variant>

#include "base/text.h"
#include "cli/command_table.h"
#include "cli/setting_assignment.h"
#include "cli/text_output.h"
#include "core/notes.h"
#include "core/tuning.h"
#include "finder/chords/chord_search.h"
#include "finder/scales/finder_search.h"
#include "finder/scales/scale_setting_names.h"
#include "finder/scales/sequence_exercise.h"

namespace velmo::cli {
namespace {

// The values a numeric setting takes here: frets an entry can write, and the
// shift of a window within them.
void CheckedRange(const std::string& name, long& min, long& max) {
    // The range for a name not singled out below; the upper end stays 99 for all. BackShift=-5
    // passes, NotesPerString=0 does not.
    min = 0;
    max = 99;
    if (name == "NotesPerString")
        min = 1;
    if (name == "BackShift")
        min = -99;
    if (name == "ExerciseGroup")
        min = 1;
}

void ApplyScaleSetting(ScaleToolSettings& settings, const std::string& argument) {
    Assignment assignment = SplitAssignment(argument);
    std::optional<SettingTarget> target = FindScaleSetting(assignment.name, settings);
    if (!target) {
        throw UsageError("no scale setting or check mark named " +
                         Quoted(Latin1ToUtf8(assignment.name)));
    }
    long min = 0, max = 0;
    CheckedRange(assignment.name, min, max);
    // The target points into settings, so the assignment changes them in place; the type of the
    // pointer decides how AssignValue reads the text.
    std::visit([&](auto* value) { AssignValue(*value, assignment, min, max); }, *target);
}

// A scale search as the finder's Start runs it after the scale options were
// confirmed, collecting what it writes.
struct ScaleRun {
    ScaleToolSettings settings;
    Instrument instrument;
    std::string caption;
    std::string formula;

    // From here on the fields are outputs that start() passes to the search. They are not cleared
    // first: a second start() would add its keys to keyTexts.
    PositionList entries;
    std::string textDiagrams;
    std::string MelodyLine;
    std::vector<PositionNote> PositionNotes;
    NullLogSink analysisLog;
    VectorLogSink tablatureLog;
    std::vector<std::string> keyTexts;  // the text diagrams after each key
    // Empty unless the search reports a failure; a later message replaces an earlier one.
    std::string failure;

    void start(int root) {
        UnboundedRun run;
        FinderSearchRequest request;
        // The request carries two formulas; a command line gives one, which serves as both.
        request.finderFormula = request.mainFormula = formula;
        RunFinderSearch(instrument, settings.search, settings.scale, request,
                        {entries,
                         textDiagrams,
                         analysisLog,
                         tablatureLog,
                         MelodyLine,
                         PositionNotes,
                         nullptr,
                         nullptr,
                         {},
                         [this](const std::string& message) { failure = message; }},
                        run, [&](ChordSearch& search) {
                            // The search's own hook is kept and called first, so textDiagrams
                            // already holds this key's diagrams when they are copied. The new hook
                            // refers to eachKey in this callback's frame, so StartSearch has to be
                            // called in here, before the callback returns.
                            auto eachKey = search.scalePositionSearch;
                            search.scalePositionSearch = [&](int key,
                                                             const std::string& keyCaption) {
                                eachKey(key, keyCaption);
                                keyTexts.push_back(textDiagrams);
                            };
                            search.StartSearch(caption, formula, root);
                        });
    }
};

// ROOT FORMULA and the --set arguments; the notes per string are the scale
// options' own until a --set changes them.
ScaleRun ParseScaleRun(std::vector<std::string>& args, int& root) {
    ScaleRun scaleRun;
    ScaleToolSettings& settings = scaleRun.settings;
    settings.search.NotesPerString = settings.scale.ScaleNotesPerString;
    for (std::string assignment; TakeOption(args, "--set", assignment);)
        ApplyScaleSetting(settings, assignment);
    // Tested on the final value, once the --set arguments have been applied, since the default or
    // an assignment may have set it.
    if (settings.search.NotesPerString == 1)
        throw UsageError("NotesPerString 1 searches chord positions (see positions)");
    // An option the caller has not taken still counts as a word, so exercise ROOT FORMULA --text
    // is refused.
    if (args.size() != 2)
        throw UsageError("needs ROOT and FORMULA");
    root = ParseRoot(args[0]);
    scaleRun.formula = ParseFormula(args[1]);
    scaleRun.caption = NoteName(root);
    return scaleRun;
}

// A key whose tones could not be placed fails the command, after what was found.
int Finish(const ScaleRun& scaleRun) {
    if (!scaleRun.failure.empty())
        throw WorkFailure(scaleRun.failure);
    return 0;
}

int ScalePositions(Invocation& call) {
    std::vector<std::string>& args = call.args;
    bool text = TakeFlag(args, "--text");
    bool tab = TakeFlag(args, "--tab");
    bool song = TakeFlag(args, "--song");
    std::string name;
    TakeOption(args, "--name", name);
    std::string tuning;
    // Kept apart from the text, so that an empty --tuning value is judged by ApplyTuningText and
    // not taken for a missing option.
    bool retuned = TakeOption(args, "--tuning", tuning);
    int root = 0;
    ScaleRun scaleRun = ParseScaleRun(args, root);
    if (name.size() > kMaxArgumentLength)
        throw UsageError("--name is longer than " + std::to_string(kMaxArgumentLength) + " bytes");
    if (retuned && !ApplyTuningText(scaleRun.instrument, Utf8ToLatin1(tuning))) {
        throw UsageError("a tuning text describes 1 to " + std::to_string(kMaxStrings) +
                         " strings: " + Quoted(tuning));
    }
    scaleRun.caption += Utf8ToLatin1(name);
    scaleRun.start(root);
    // With several of the flags given, --text wins over --tab and --tab over --song.
    if (text) {
        for (const std::string& keyText : scaleRun.keyTexts)
            PrintText(call.out, keyText);
    } else if (tab) {
        for (const std::string& line : scaleRun.tablatureLog.lines)
            PrintLine(call.out, line);
    } else if (song) {
        PrintLine(call.out, scaleRun.MelodyLine);
    } else {
        for (const std::string& entry : scaleRun.entries)
            PrintLine(call.out, entry);
    }
    return Finish(scaleRun);
}

int ExerciseCommand(Invocation& call) {
    int root = 0;
    ScaleRun scaleRun = ParseScaleRun(call.args, root);
    scaleRun.start(root);
    NullLogSink tablatureLog;
    // Works on the PositionNotes that start() collected, so the search has to run first. The
    // exercise logs to a sink of its own, apart from the search's tablatureLog.
    Exercise exercise =
        BuildExercise(scaleRun.PositionNotes, scaleRun.instrument, scaleRun.settings.exercise,
                      scaleRun.caption, scaleRun.formula, tablatureLog);
    PrintText(call.out, exercise.text);
    PrintLine(call.out, "--");
    PrintLine(call.out, exercise.song);
    return Finish(scaleRun);
}

}  // namespace

VELMO_CLI_COMMAND({"scale-positions",
                   "scale-positions ROOT FORMULA [--name NAME] [--tuning TEXT] "
                   "[--set NAME=VALUE]... [--text | --tab | --song]",
                   "the scale positions Start lists after CalcolaScale (or their text "
                   "diagrams, tablature, or song tokens)",
                   ScalePositions});

VELMO_CLI_COMMAND({"exercise", "exercise ROOT FORMULA [--set NAME=VALUE]...",
                   "the sequence exercise (ElaboraTab) of a scale search: its tablature, "
                   "a line --, its song text",
                   ExerciseCommand});

}  // namespace velmo::cli
