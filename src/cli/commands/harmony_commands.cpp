/*
 * Answers questions about a chord or a scale on the command line: its harmonizations, inversions,
 * subscales, related scales and resolutions. Apart from degrees and resolve, the commands share
 * one path: ObjectOf makes an AnalysisView of the positional words, an analysis fills that view,
 * and PrintResults prints its results or throws its message. Options must be taken out of
 * call.args before ObjectOf runs, because it accepts an exact number of words.
 */
#include <tuple>

#include "base/program_path.h"
#include "base/text.h"
#include "cli/command_table.h"
#include "core/catalogue.h"
#include "core/chord_resolution.h"
#include "core/chord_utilities.h"
#include "core/chords_in_scale.h"
#include "core/harmonization.h"
#include "core/harmony_dialogs.h"
#include "core/object_notes.h"
#include "core/scale_analysis.h"
#include "core/subscales.h"

namespace velmo::cli {

namespace {

// The object of ROOT FORMULA (and `extra` more words), as the main window
// holds it with ROOT selected in the tonality list.
AnalysisView ObjectOf(const Invocation& call, std::size_t extra = 0) {
    // The count is exact, so a stray word or an unknown option left in the list fails here. It
    // also covers the caller's own words: with extra = 1 there are three, and args[2] may be read
    // afterwards.
    if (call.args.size() != 2 + extra)
        throw UsageError("expected ROOT FORMULA");
    AnalysisView view;
    view.tonic = ParseRoot(call.args[0]);
    view.formula = ParseFormula(call.args[1]);
    return view;
}

// The option's value within [min, max], or `value` when it is not given.
int NumberOption(Invocation& call, const std::string& name, int value, int min, int max) {
    std::string text;
    // Only typed text is checked against min and max; a default is returned as the caller passed
    // it. The option and its value leave call.args here, which the word count in ObjectOf relies
    // on.
    if (TakeOption(call.args, name, text))
        value = int(ParseNumber(text, name, min, max));
    return value;
}

// The results, or the message an analysis gave instead (a limit of its work).
int PrintResults(const Invocation& call, const AnalysisView& view) {
    // A message outranks the results: any entries beside it are not printed. An empty list without
    // a message prints nothing and still counts as success.
    if (!view.message.empty())
        throw WorkFailure(Latin1ToUtf8(view.message));
    for (const std::string& entry : view.results)
        PrintLine(call.out, entry);
    return 0;
}

// Notes per chord and steps: a chord stacks no more notes than a formula has.
constexpr int kMaxCount = int(kMaxFormulaLength);

}  // namespace

VELMO_CLI_COMMAND({"harmonize", "harmonize ROOT FORMULA [--notes N] [--step S]",
                   "one chord of N notes (1..16) on every degree, every S-th scale note "
                   "(1..16; 2 = thirds)",
                   [](Invocation& call) {
                       HarmonySettings settings;
                       settings.harmonyNotesPerChord = NumberOption(
                           call, "--notes", settings.harmonyNotesPerChord, 1, kMaxCount);
                       settings.harmonyStep =
                           NumberOption(call, "--step", settings.harmonyStep, 1, kMaxCount);
                       // After both options: ROOT FORMULA --notes 4 is four words until
                       // NumberOption has taken two of them, and ObjectOf wants exactly two.
                       AnalysisView view = ObjectOf(call);
                       NullLogSink log;
                       Harmonize(view, settings, log);
                       return PrintResults(call, view);
                   }});

VELMO_CLI_COMMAND({"harmonize-mask", "harmonize-mask ROOT FORMULA MASK [--notes N]",
                   "one chord of N notes (1..16) on every degree, on the degrees the mask "
                   "digits name",
                   [](Invocation& call) {
                       HarmonySettings settings;
                       settings.harmonyNotesPerChord = NumberOption(
                           call, "--notes", settings.harmonyNotesPerChord, 1, kMaxCount);
                       AnalysisView view = ObjectOf(call, 1);
                       settings.harmonyMask = ParseFormula(call.args[2], "MASK");
                       NullLogSink log;
                       HarmonizeWithMask(view, settings, log);
                       return PrintResults(call, view);
                   }});

VELMO_CLI_COMMAND({"chords-in-scale", "chords-in-scale ROOT FORMULA MAXNOTES",
                   "every chord with a fifth of up to MAXNOTES notes (1..16) on every degree",
                   [](Invocation& call) {
                       AnalysisView view = ObjectOf(call, 1);
                       // The analysis asks for this number through a prompt and expects text, so
                       // the word is checked as a number first and then turned back into a string.
                       // The callback below returns it whatever the prompt says.
                       std::string maxNotes =
                           std::to_string(ParseNumber(call.args[2], "MAXNOTES", 1, kMaxCount));
                       NullLogSink log;
                       UnboundedRun run;
                       ChordsInScale(
                           view, {}, [&](const InputPrompt&) { return maxNotes; }, log, run);
                       return PrintResults(call, view);
                   }});

VELMO_CLI_COMMAND({"inversions", "inversions ROOT FORMULA", "the chord on each of its notes",
                   [](Invocation& call) {
                       AnalysisView view = ObjectOf(call);
                       NullLogSink log;
                       Inversions(view, log);
                       return PrintResults(call, view);
                   }});

VELMO_CLI_COMMAND({"one-note-apart", "one-note-apart ROOT FORMULA",
                   "the chords with a fifth made by moving one note", [](Invocation& call) {
                       AnalysisView view = ObjectOf(call);
                       OneNoteApart(view);
                       return PrintResults(call, view);
                   }});

VELMO_CLI_COMMAND({"degrees", "degrees FORMULA", "the degree names of a scale",
                   [](Invocation& call) {
                       PrintLine(call.out,
                                 ScaleDegrees(ParseFormula(OneArgument(call, "FORMULA"))));
                       return 0;
                   }});

VELMO_CLI_COMMAND({"associated-scales", "associated-scales ROOT FORMULA",
                   "the scales of the settings file that hold the object, with their roots",
                   [](Invocation& call) {
                       AnalysisView view = ObjectOf(call);
                       CatalogueList scales{SettingsCatalogue().scales};
                       NullLogSink log;
                       AssociatedScales(view, scales, log);
                       return PrintResults(call, view);
                   }});

VELMO_CLI_COMMAND(
    {"subscales", "subscales ROOT FORMULA [--notes N --min S --max S]",
     "the subscales of N notes (1..16) whose steps lie between S and S (0..12, as the "
     "dialog shows them)",
     [](Invocation& call) {
         HarmonySettings settings;
         SubscaleForm dialog = OpenSubscaleDialog(settings);
         // Each field's present text serves as the default, so it has to be a number for
         // std::stoi. With only --min 1 given, minStep becomes "1" and the other two fields are
         // written back with their own values. The tuple is a copy, but it holds a pointer, so the
         // assignment reaches the dialog.
         for (auto [name, field, min, max] :
              {std::tuple{"--notes", &dialog.noteCount, 1, kMaxCount},
               {"--min", &dialog.minStep, 0, 12},
               {"--max", &dialog.maxStep, 0, 12}}) {
             *field = std::to_string(NumberOption(call, name, std::stoi(*field), min, max));
         }
         // The form holds text; closing it carries the fields into settings, where FindSubscales
         // gets them. Before this call the options have changed the dialog alone.
         CloseSubscaleDialog(dialog, settings);
         AnalysisView view = ObjectOf(call);
         UnboundedRun run;
         FindSubscales(view, ObjectNotesOf(view.formula, -1, view.tonic), settings, CatalogueList{},
                       run);
         return PrintResults(call, view);
     }});

VELMO_CLI_COMMAND({"resolve", "resolve SCALE KEY FORMULA ROOT",
                   "the two resolutions of a chord in a key (SCALE: Maggiore, Minore, "
                   "\"Minore Arm\" or \"Minore Mel\")",
                   [](Invocation& call) {
                       if (call.args.size() != 4)
                           throw UsageError("expected SCALE KEY FORMULA ROOT");
                       const std::string& name = call.args[0];
                       std::string scaleEntry;
                       // ResolveChord takes a whole catalogue entry, so the typed name is matched
                       // against the listed entries, exact in case, with trailing blanks trimmed
                       // from theirs. The entry is copied because the list is a temporary that
                       // ends with the loop. If two entries had the same name, the later one would
                       // win.
                       for (const std::string& entry : PrepareResolution({}).scales) {
                           if (TrimRight(EntryName(entry)) == name)
                               scaleEntry = entry;
                       }
                       if (scaleEntry.empty()) {
                           throw UsageError("not a resolution scale: " + Quoted(name) +
                                            " (Maggiore, Minore, Minore Arm, Minore Mel)");
                       }
                       std::vector<std::string> results;
                       // The chord's formula comes before its root here, the reverse of the other
                       // commands: args[1] is the key's root and args[3] the chord's. The formula
                       // is wrapped in an entry with an empty name to give it the form
                       // ResolveChord takes.
                       ResolveChord(scaleEntry, ParseRoot(call.args[1]),
                                    CatalogueEntry("", ParseFormula(call.args[2])),
                                    ParseRoot(call.args[3]), results);
                       for (const std::string& entry : results)
                           PrintLine(call.out, entry);
                       return 0;
                   }});

}  // namespace velmo::cli
