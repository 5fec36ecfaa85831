#include <algorithm>

#include "base/text.h"
#include "cli/command_table.h"
#include "cli/search_options.h"
#include "cli/text_output.h"
#include "core/notes.h"
#include "finder/chords/capo.h"
#include "finder/chords/chord_search.h"
#include "finder/chords/finger_numbers.h"
#include "finder/chords/fingering.h"

namespace velmo::cli {
namespace {

// What a search finds, printed as it is found and then forgotten, so that an
// output of any size takes no more memory: the results list's new entries,
// the text diagrams, or the tablature log's lines. A failed write ends the search.
class PrintedAsFound : public SearchEvents, public LogSink, public RunControl {
public:
    enum class Shown { List, Text, Tablature };
    PrintedAsFound(std::ostream& out, Shown shown, int capoFret)
        : out_(out), shown_(shown), capoFret_(capoFret) {}

    PositionList list1;
    std::string text1;

    void resultsChanged() override {
        if (shown_ == Shown::List) {
            MarkCapoEntries(list1, 0, capoFret_);
            for (const std::string& entry : list1)
                PrintLine(out_, entry);
        } else if (shown_ == Shown::Text) {
            PrintText(out_, text1);
        }
        list1.clear();
        text1.clear();
    }
    bool showsCounters() const override { return false; }
    void writeLine(const std::string& line) override {
        if (shown_ == Shown::Tablature)
            PrintLine(out_, line);
    }
    bool discards() const override { return shown_ != Shown::Tablature; }
    bool keepGoing() override { return out_.good(); }

private:
    std::ostream& out_;
    Shown shown_;
    int capoFret_;
};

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
    int capoFret = 0;
    SearchSettings settings =
        SearchSettingsFor(options, formula, guitar.lastString, {{"Capo", &capoFret}});
    // Above a capo the positions are those of the shorter neck it leaves.
    guitar = NeckAboveCapo(guitar, capoFret);

    using Shown = PrintedAsFound::Shown;
    Shown shown = text ? Shown::Text : tab ? Shown::Tablature : Shown::List;
    PrintedAsFound printed(call.out, shown, capoFret);
    NullLogSink analysisLog;
    SearchOutputs outputs{printed.list1, printed.text1, analysisLog, printed, &printed, {}};
    outputs.keepText1 = text;
    ChordSearch search(guitar, settings, outputs, printed);
    search.StartSearch(NoteName(root) + Utf8ToLatin1(name), formula, root);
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
                   "diagrams, or tablature); FretSpan -1..11, ExtraSpan 0..12; Capo 0..12 "
                   "searches above a capo, its frets counted from the capo, each entry "
                   "naming its shape and the capo",
                   Positions});

}  // namespace velmo::cli
