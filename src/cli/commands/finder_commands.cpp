#include <variant>

#include "base/text.h"
#include "cli/command_table.h"
#include "core/notes.h"
#include "finder/chord_options.h"
#include "finder/chord_search.h"
#include "finder/search_setting_names.h"

namespace velmo::cli {
namespace {

struct Range {
    long min, max;
};

// The values a numeric setting takes here. A span of an octave at most keeps a
// search in all twelve keys within seconds; counts of strings and of tones
// cannot pass the instrument's strings and the twelve pitch classes.
Range RangeOf(const std::string& name) {
    static const std::pair<const char*, Range> ranges[] = {
        {"FretSpan", {-1, 11}},
        {"ExtraSpan", {0, 12}},
        {"NotesPerString", {1, kMaxStrings}},
        {"MaxFingers", {0, kMaxStrings}},
        {"MinPressedStrings", {0, kMaxStrings}},
        {"MaxPressedStrings", {0, kMaxStrings}},
        {"MinConsecutiveStrings", {0, kMaxStrings}},
        {"MinVoicingTones", {0, 12}},
        {"MaxVoicingTones", {0, 12}},
        {"VoicingMask", {0, 4095}},
    };
    for (const auto& [setting, range] : ranges) {
        if (name == setting)
            return range;
    }
    return {0, 99};
}

// "NAME=VALUE": a number for a setting, 1 or 0 for a check mark.
void ApplySetting(SearchSettings& settings, const std::string& assignment) {
    if (assignment.size() > kMaxArgumentLength)
        throw UsageError("--set is longer than " + std::to_string(kMaxArgumentLength) + " bytes");
    std::string text = Utf8ToLatin1(assignment);
    std::size_t equals = text.find('=');
    if (equals == std::string::npos)
        throw UsageError("--set needs NAME=VALUE: " + Quoted(assignment));
    std::string name = text.substr(0, equals);
    std::string value = text.substr(equals + 1);
    const NamedSetting* found = FindSearchSetting(name);
    if (found == nullptr) {
        throw UsageError("no search setting or check mark named " + Quoted(Latin1ToUtf8(name)));
    }
    std::visit(
        [&](auto member) {
            using Value = std::remove_reference_t<decltype(settings.*member)>;
            if constexpr (std::is_same_v<Value, bool>) {
                if (value != "0" && value != "1") {
                    throw UsageError("check mark " + Latin1ToUtf8(name) + " takes 1 or 0");
                }
                settings.*member = value == "1";
            } else if constexpr (std::is_same_v<Value, int>) {
                Range range = RangeOf(name);
                settings.*member =
                    int(ParseNumber(value, Latin1ToUtf8(name), range.min, range.max));
            } else {
                settings.*member = value;
            }
        },
        found->member);
}

void PrintText(std::ostream& out, const std::string& text) {
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(kLineEnd, start)) != std::string::npos;
         start = end + 2) {
        PrintLine(out, text.substr(start, end - start));
    }
    if (start < text.size())
        PrintLine(out, text.substr(start));
}

int Positions(Invocation& call) {
    std::vector<std::string>& args = call.args;
    SearchSettings settings;
    bool optionsDialog = TakeFlag(args, "--options-dialog");
    bool text = TakeFlag(args, "--text");
    bool tab = TakeFlag(args, "--tab");
    std::string name;
    TakeOption(args, "--name", name);
    std::vector<std::string> assignments;
    for (std::string assignment; TakeOption(args, "--set", assignment);) {
        assignments.push_back(assignment);
    }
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
