#include "base/text.h"
#include "cli/command_table.h"
#include "cli/print_text.h"
#include "cli/setting_assignment.h"
#include "core/notes.h"
#include "finder/chord_options.h"
#include "finder/chord_search.h"

namespace velmo::cli {
namespace {

int Positions(Invocation& call) {
    std::vector<std::string>& args = call.args;
    SearchSettings settings;
    bool optionsDialog = TakeFlag(args, "--options-dialog");
    bool text = TakeFlag(args, "--text");
    bool tab = TakeFlag(args, "--tab");
    std::string name;
    TakeOption(args, "--name", name);
    std::vector<std::string> assignments = TakeAssignments(args);
    if (args.size() != 2)
        throw UsageError("needs ROOT and FORMULA");
    int root = ParseRoot(args[0]);
    std::string formula = ParseFormula(args[1]);
    if (name.size() > kMaxArgumentLength)
        throw UsageError("--name is longer than " + std::to_string(kMaxArgumentLength) + " bytes");
    Instrument guitar;
    if (optionsDialog)
        settings = OptionsDialogProposal(settings, formula, guitar.lastString);
    for (const std::string& assignment : assignments)
        ApplySetting(settings, assignment);

    PositionList list1;
    std::string text1;
    NullLogSink analysisLog;
    VectorLogSink tablatureLog;
    UnboundedRun run;
    ChordSearch search(guitar, settings, {list1, text1, analysisLog, tablatureLog, nullptr, {}},
                       run);
    search.StartSearch(NoteName(root) + Utf8ToLatin1(name), formula, root);
    if (text) {
        PrintText(call.out, text1);
    } else if (tab) {
        for (const std::string& line : tablatureLog.lines)
            PrintLine(call.out, line);
    } else {
        for (const std::string& entry : list1)
            PrintLine(call.out, entry);
    }
    return 0;
}

}  // namespace

VELMO_CLI_COMMAND({"positions",
                   "positions ROOT FORMULA [--name NAME] [--set NAME=VALUE]... "
                   "[--options-dialog] [--text | --tab]",
                   "the chord positions the finder's Start button lists (or their text "
                   "diagrams, or tablature); FretSpan -1..11, ExtraSpan 0..12",
                   Positions});

}  // namespace velmo::cli
