/*
 * Registers five commands that turn interval strings, chord symbols and roots into printed theory,
 * and a sixth that lists the catalogue. Each handler takes its options and arguments from the
 * Invocation, passes the text through the core parsers and writes the result line by line to
 * call.out. The commands that take several formulas or symbols run their work once per argument
 * through ForEachArgument. Bad usage leaves a handler as a UsageError, and a handler that reaches
 * its end returns 0.
 */
#include "base/text.h"
#include "cli/command_table.h"
#include "core/catalogue.h"
#include "core/chord_symbol.h"
#include "core/fretboard_text.h"
#include "core/mode_name.h"
#include "core/notes.h"
#include "core/object_notes.h"
#include "core/tuning.h"

namespace velmo::cli {

namespace {

// ROOT FORMULA as the two words of a command.
std::pair<int, std::string> RootAndFormula(const Invocation& call) {
    // Exactly two words must be left, so a command with options has to take them out of call.args
    // before it calls this.
    if (call.args.size() != 2)
        throw UsageError("expected ROOT FORMULA");
    return {ParseRoot(call.args[0]), ParseFormula(call.args[1])};
}

void PrintLines(std::ostream& out, const std::string& text) {
    // The step of 2 is the length of kLineEnd, and a line is printed only once its kLineEnd is
    // found, so the text must end with one. With two-letter lines "ab" and "cd", the ends are
    // found at 2 and 6, the second search starts at 4, and the search from 8 finds nothing and
    // stops the loop.
    for (std::size_t start = 0, end; (end = text.find(kLineEnd, start)) != std::string::npos;
         start = end + 2) {
        PrintLine(out, text.substr(start, end - start));
    }
}

}  // namespace

VELMO_CLI_COMMAND({"name", "name FORMULA... | -", "the chord suffix of each interval string",
                   [](Invocation& call) {
                       ForEachArgument(call, [&](const std::string& formula) {
                           PrintLine(call.out, ChordSuffix(ParseFormula(formula)));
                       });
                       return 0;
                   }});

VELMO_CLI_COMMAND({"parse", "parse SYMBOL... | -",
                   "the mask, interval string and unread rest of each chord symbol",
                   [](Invocation& call) {
                       // The symbol is taken by value because ParseChordSymbol changes it: what it
                       // leaves there is the unread rest printed as the third line.
                       ForEachArgument(call, [&](std::string symbol) {
                           IntervalMask mask = ParseChordSymbol(symbol);
                           PrintLine(call.out, std::to_string(mask));
                           PrintLine(call.out, IntervalsFromMask(mask));
                           PrintLine(call.out, symbol);
                       });
                       return 0;
                   }});

VELMO_CLI_COMMAND({"mode", "mode FORMULA... | -", "the mode name of each interval string",
                   [](Invocation& call) {
                       ForEachArgument(call, [&](const std::string& formula) {
                           PrintLine(call.out, ModeName(ParseFormula(formula)));
                       });
                       return 0;
                   }});

VELMO_CLI_COMMAND({"notes", "notes ROOT FORMULA", "the note names and the melody line of an object",
                   [](Invocation& call) {
                       auto [root, formula] = RootAndFormula(call);
                       ObjectNotes object = DeriveNotes(formula, root, root);
                       PrintLine(call.out, object.composition);
                       PrintLine(call.out, object.melodyLine);
                       return 0;
                   }});

VELMO_CLI_COMMAND({"fretboard", "fretboard ROOT FORMULA [--tuning TEXT] [--left-handed]",
                   "the notes of an object on every string and fret; --left-handed mirrors "
                   "the neck (the nut on the right)",
                   [](Invocation& call) {
                       std::string tuning(kStandardTuningText);
                       // Both options come out before RootAndFormula runs, since it counts
                       // whatever is left.
                       TakeOption(call.args, "--tuning", tuning);
                       bool leftHanded = TakeFlag(call.args, "--left-handed");
                       auto [root, formula] = RootAndFormula(call);
                       Instrument instrument = ParseTuning(tuning);
                       PrintLines(call.out, FretboardText(FretboardNotes(formula, root), instrument,
                                                          leftHanded));
                       return 0;
                   }});

VELMO_CLI_COMMAND({"catalogue", "catalogue scales|chords|tunings",
                   "the entries of the catalogue in the settings file", [](Invocation& call) {
                       if (call.args.size() != 1)
                           throw UsageError("expected scales, chords or tunings");
                       const std::string& list = call.args[0];
                       // Checking the word here lets the choice below treat everything that is
                       // neither scales nor chords as tunings, and a wrong word fails before the
                       // settings are read.
                       if (list != "scales" && list != "chords" && list != "tunings")
                           throw UsageError("expected scales, chords or tunings");
                       Catalogue catalogue = SettingsCatalogue();
                       // The reference points into the local catalogue without copying a list, so
                       // catalogue must stay alive until the loop ends.
                       const std::vector<std::string>& entries = list == "scales" ? catalogue.scales
                                                                 : list == "chords"
                                                                     ? catalogue.chords
                                                                     : catalogue.tunings;
                       for (const std::string& entry : entries)
                           PrintLine(call.out, entry);
                       return 0;
                   }});

}  // namespace velmo::cli
