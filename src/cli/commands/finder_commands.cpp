#include <algorithm>

#include "base/text.h"
#include "cli/command_table.h"
#include "cli/search_options.h"
#include "cli/text_output.h"
#include "core/notes.h"
#include "finder/chords/capo.h"
#include "finder/chords/chord_positions.h"
#include "finder/chords/chord_search.h"
#include "finder/chords/finger_numbers.h"
#include "finder/chords/fingering.h"
#include "finder/chords/playability.h"
#include "finder/connection/path_chords.h"

namespace velmo::cli {
namespace {

// What a search finds, printed as it is found and then forgotten, so that an
// output of any size takes no more memory: the results list's new entries,
// the text diagrams, or the tablature log's lines. A failed write ends the search.
// In the order by playability a key's entries are printed when its search
// ends, easiest first; `difficulty` prints each entry's difficulty after it.
class PrintedAsFound : public SearchEvents, public LogSink, public RunControl {
public:
    enum class Shown { List, Text, Tablature };
    PrintedAsFound(std::ostream& out, Shown shown, int capoFret)
        : out_(out), shown_(shown), capoFret_(capoFret) {}

    PositionList entries;
    std::string textDiagrams;
    const Instrument* ordered = nullptr;     // the instrument, when ordered by playability
    const Instrument* difficulty = nullptr;  // the instrument, when difficulties are printed
    int wantedBass = -1;
    std::size_t listed = 0;  // entries the search listed, however they are shown

    void resultsChanged() override {
        if (shown_ == Shown::List && ordered)
            return;
        listed += entries.size();
        printList();
        if (shown_ == Shown::Text)
            PrintText(out_, textDiagrams);
        entries.clear();
        textDiagrams.clear();
    }
    void keyFinished(const std::string&) override {
        if (!ordered)
            return;
        OrderByPlayability(entries, 0, *ordered);
        listed += entries.size();
        printList();
        entries.clear();
    }
    // The key's end is only told while counters are shown.
    bool showsCounters() const override { return ordered != nullptr; }
    void writeLine(const std::string& line) override {
        if (shown_ == Shown::Tablature)
            PrintLine(out_, line);
    }
    bool discards() const override { return shown_ != Shown::Tablature; }
    bool keepGoing() override { return out_.good(); }

private:
    void printList() {
        if (shown_ != Shown::List)
            return;
        MarkCapoEntries(entries, 0, capoFret_);
        for (const std::string& entry : entries) {
            PrintLine(
                out_,
                difficulty
                    ? entry + " " + std::to_string(EntryPlayability(entry, *difficulty, wantedBass))
                    : entry);
        }
    }

    std::ostream& out_;
    Shown shown_;
    int capoFret_;
};

// The chord a search is asked for: ROOT FORMULA, or --symbol and a chord
// symbol ("G/B", "Am7").
struct AskedChord {
    int root = 0;
    std::string formula;
    std::string name;  // the caption after the root's cell
    int bass = -1;     // a slash chord's bass
};

AskedChord TakeAskedChord(std::vector<std::string>& args) {
    AskedChord asked;
    std::string symbol;
    if (TakeOption(args, "--symbol", symbol)) {
        if (!args.empty())
            throw UsageError("--symbol names the chord: no ROOT and FORMULA beside it");
        if (symbol.size() > kMaxArgumentLength)
            throw UsageError("the chord symbol is too long");
        PathChord chord;
        std::string badBass;
        if (!ReadChordSymbol(Utf8ToLatin1(symbol), chord, &badBass)) {
            if (!badBass.empty()) {
                throw UsageError("the bass of " + Quoted(symbol) +
                                 " is not a note: " + Quoted(Latin1ToUtf8(badBass)));
            }
            throw UsageError("not a chord symbol: " + Quoted(symbol));
        }
        asked = {chord.root, chord.formula, chord.caption.substr(2), chord.bass};
        if (asked.bass >= 0)
            asked.formula = WithBassTone(asked.formula, asked.root, asked.bass);
        return asked;
    }
    if (args.size() != 2)
        throw UsageError("needs ROOT and FORMULA, or --symbol SYMBOL");
    asked.root = ParseRoot(args[0]);
    asked.formula = ParseFormula(args[1]);
    return asked;
}

int Positions(Invocation& call) {
    std::vector<std::string>& args = call.args;
    SearchOptions options = TakeSearchOptions(args);
    bool text = TakeFlag(args, "--text");
    bool tab = TakeFlag(args, "--tab");
    bool playability = TakeFlag(args, "--playability");
    std::string name;
    bool named = TakeOption(args, "--name", name);
    AskedChord asked = TakeAskedChord(args);
    if (name.size() > kMaxArgumentLength)
        throw UsageError("--name is longer than " + std::to_string(kMaxArgumentLength) + " bytes");
    Instrument guitar;
    int capoFret = 0;
    SearchSettings settings =
        SearchSettingsFor(options, asked.formula, guitar.lastString, {{"Capo", &capoFret}});
    // Above a capo the positions are those of the shorter neck it leaves.
    guitar = NeckAboveCapo(guitar, capoFret);
    if (asked.bass >= 0) {
        settings.Rivolti = true;
        settings.Basso = asked.bass;
    }

    using Shown = PrintedAsFound::Shown;
    Shown shown = text ? Shown::Text : tab ? Shown::Tablature : Shown::List;
    PrintedAsFound printed(call.out, shown, capoFret);
    if (settings.OrdinePerGiocabilita && settings.NotesPerString == 1)
        printed.ordered = &guitar;
    if (playability)
        printed.difficulty = &guitar;
    printed.wantedBass = settings.Basso;
    NullLogSink analysisLog;
    SearchOutputs outputs{
        printed.entries, printed.textDiagrams, analysisLog, printed, &printed, {}};
    outputs.keepTextDiagrams = text;
    ChordSearch search(guitar, settings, outputs, printed);
    std::string caption = NoteName(asked.root) + (named ? Utf8ToLatin1(name) : asked.name);
    search.StartSearch(caption, asked.formula, asked.root);
    if (printed.listed == 0) {
        throw WorkFailure("no position of " + Quoted(Latin1ToUtf8(TrimRight(caption))) +
                          " under these settings");
    }
    return 0;
}

// A fret list as an entry writes it ("X 3 2 0 1 0", lowest string first).
std::vector<int> ParseFretList(const std::string& list) {
    // The count is blanks plus one: "X 3 2 0 1 0" has 5 blanks and gives 6 strings. A doubled
    // blank counts as one string more.
    std::size_t strings = list.empty() ? 0 : 1 + std::count(list.begin(), list.end(), ' ');
    std::optional<std::vector<int>> frets;
    // The bound is tested before the cast to int; a list outside it leaves frets empty and ends in
    // the same error as an unreadable one.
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
        // The numbers are read from the back, because the printed line starts with the lowest
        // string.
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

VELMO_CLI_COMMAND(
    {"positions",
     "positions ROOT FORMULA | --symbol SYMBOL [--name NAME] [--set NAME=VALUE]... "
     "[--options-dialog | --finder-defaults] [--preset guitarist] [--order playability|search] "
     "[--playability] [--text | --tab]",
     "the chord positions the finder's Start button lists (or their text "
     "diagrams, or tablature), each with its difficulty after --playability; "
     "a SYMBOL such as G/B or Am7 names the chord; FretSpan -1..11, ExtraSpan "
     "0..12",
     Positions});

}  // namespace velmo::cli
