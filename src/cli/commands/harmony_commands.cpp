#include <filesystem>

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
    if (call.args.size() != 2 + extra)
        throw UsageError("expected ROOT FORMULA");
    AnalysisView view;
    view.tonic = ParseRoot(call.args[0]);
    view.formula = Utf8ToLatin1(call.args[1]);
    return view;
}

int NumberOption(Invocation& call, const std::string& name, int value) {
    std::string text;
    if (TakeOption(call.args, name, text))
        value = int(ParseNumber(text, name));
    return value;
}

int PrintResults(const Invocation& call, const AnalysisView& view) {
    for (const std::string& entry : view.results)
        PrintLine(call.out, entry);
    return 0;
}

}  // namespace

VELMO_CLI_COMMAND({"harmonize", "harmonize ROOT FORMULA [--notes N] [--step S]",
                   "one chord on every degree, every S-th scale note (2 = thirds)",
                   [](Invocation& call) {
                       HarmonySettings settings;
                       settings.harmonyNotesPerChord =
                           NumberOption(call, "--notes", settings.harmonyNotesPerChord);
                       settings.harmonyStep = NumberOption(call, "--step", settings.harmonyStep);
                       AnalysisView view = ObjectOf(call);
                       NullLogSink log;
                       Harmonize(view, settings, log);
                       return PrintResults(call, view);
                   }});

VELMO_CLI_COMMAND({"harmonize-mask", "harmonize-mask ROOT FORMULA MASK [--notes N]",
                   "one chord on every degree, on the degrees the mask digits name",
                   [](Invocation& call) {
                       HarmonySettings settings;
                       settings.harmonyNotesPerChord =
                           NumberOption(call, "--notes", settings.harmonyNotesPerChord);
                       AnalysisView view = ObjectOf(call, 1);
                       settings.harmonyMask = Utf8ToLatin1(call.args[2]);
                       NullLogSink log;
                       HarmonizeWithMask(view, settings, log);
                       return PrintResults(call, view);
                   }});

VELMO_CLI_COMMAND({"chords-in-scale", "chords-in-scale ROOT FORMULA MAXNOTES",
                   "every chord with a fifth of up to MAXNOTES notes on every degree",
                   [](Invocation& call) {
                       AnalysisView view = ObjectOf(call, 1);
                       std::string maxNotes = std::to_string(ParseNumber(call.args[2], "MAXNOTES"));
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
                       if (call.args.size() != 1)
                           throw UsageError("expected FORMULA");
                       PrintLine(call.out, ScaleDegrees(Utf8ToLatin1(call.args[0])));
                       return 0;
                   }});

VELMO_CLI_COMMAND({"associated-scales", "associated-scales ROOT FORMULA",
                   "the delivered scales that hold the object, with their roots",
                   [](Invocation& call) {
                       AnalysisView view = ObjectOf(call);
                       SettingsFile settings(std::filesystem::path(DataFolder()) /
                                             kSettingsFileName);
                       CatalogueList scales{LoadCatalogue(settings).scales};
                       NullLogSink log;
                       AssociatedScales(view, scales, log);
                       return PrintResults(call, view);
                   }});

VELMO_CLI_COMMAND(
    {"subscales", "subscales ROOT FORMULA [--notes N --min S --max S]",
     "the subscales of N notes whose steps lie between S and S (as the dialog "
     "shows them)",
     [](Invocation& call) {
         HarmonySettings settings;
         SubscaleDialog dialog = OpenSubscaleDialog(settings);
         TakeOption(call.args, "--notes", dialog.noteCount);
         TakeOption(call.args, "--min", dialog.minStep);
         TakeOption(call.args, "--max", dialog.maxStep);
         for (const std::string* value : {&dialog.noteCount, &dialog.minStep, &dialog.maxStep}) {
             ParseNumber(*value, "a subscale setting");
         }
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
                       for (const std::string& entry : PrepareResolution({}).scales) {
                           if (TrimRight(EntryName(entry)) == name)
                               scaleEntry = entry;
                       }
                       if (scaleEntry.empty()) {
                           throw UsageError("not a resolution scale: '" + name +
                                            "' (Maggiore, Minore, Minore Arm, Minore Mel)");
                       }
                       std::vector<std::string> results;
                       ResolveChord(scaleEntry, ParseRoot(call.args[1]),
                                    CatalogueEntry("", Utf8ToLatin1(call.args[2])),
                                    ParseRoot(call.args[3]), results);
                       for (const std::string& entry : results)
                           PrintLine(call.out, entry);
                       return 0;
                   }});

}  // namespace velmo::cli
