#include <algorithm>

#include "base/text.h"
#include "cli/command_table.h"
#include "cli/search_options.h"
#include "cli/text_output.h"
#include "core/notes.h"
#include "finder/chords/chord_search.h"
#include "finder/chords/finger_numbers.h"
#include "finder/chords/fingering.h"

namespace velmo::cli {
namespace {

int Positions(Invocation& call) {
    std::vector<std::string>& args = call.args;
    SearchOptions options = TakeSearchOptions(args);
    bool text = TakeFlag(args, "--text");
    bool tab = TakeFlag(args, "--tab");
    std::string name;
    TakeOption(args, "--name", name);
    if (args.size() != 2)
        throw UsageError("needs ROOT and FORMULA");
    int root = ParseRoot(args[0]);
    std::string formula = ParseFormula(args[1]);
    if (name.size() > kMaxArgumentLength)
        throw UsageError("--name is longer than " + std::to_string(kMaxArgumentLength) + " bytes");
    Instrument guitar;
    SearchSettings settings = SearchSettingsFor(options, formula, guitar.lastString);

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

// A fret list as an entry writes it ("X 3 2 0 1 0", lowest string first).
std::vector<int> ParseFretList(const std::string& list) {
    std::size_t strings = list.empty() ? 0 : 1 + std::count(list.begin(), list.end(), ' ');
    std::optional<std::vector<int>> frets;
    if (strings >= 1 && strings <= std::size_t(kMaxStrings))
        frets = ChordEntryFrets("[" + list + "]", int(strings));
    if (!frets) {
        throw UsageError("not a fret list such as \"X 3 2 0 1 0\": '" + Latin1ToUtf8(list) + "'");
    }
    return *frets;
}

int Fingers(Invocation& call) {
    ForEachArgument(call, [&call](const std::string& list) {
        std::vector<int> fingers = FingerNumbers(ParseFretList(list));
        std::string line;
        for (auto finger = fingers.rbegin(); finger != fingers.rend(); ++finger)
            line += (line.empty() ? "" : " ") + (*finger == 0 ? "0" : FingerText(*finger));
        PrintLine(call.out, line);
    });
    return 0;
}

}  // namespace

VELMO_CLI_COMMAND({"fingers", "fingers FRETS... | -",
                   "the finger on each string of each position (lowest string first; 0 open "
                   "or muted, ? out of the hand's reach)",
                   Fingers});

VELMO_CLI_COMMAND({"positions",
                   "positions ROOT FORMULA [--name NAME] [--set NAME=VALUE]... "
                   "[--options-dialog] [--text | --tab]",
                   "the chord positions the finder's Start button lists (or their text "
                   "diagrams, or tablature); FretSpan -1..11, ExtraSpan 0..12",
                   Positions});

}  // namespace velmo::cli
