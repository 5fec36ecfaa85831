// Naming the chord of a position on the neck and of notes on a staff.
#include <algorithm>
#include <sstream>

#include "cli/command_table.h"
#include "core/fret_set_name.h"
#include "core/staff_notes.h"
#include "core/tuning.h"

namespace velmo::cli {

namespace {

// The blank-separated words of all the arguments.
std::vector<std::string> Words(const std::vector<std::string>& args) {
    // Quoting makes no difference: "X 3 2" as one argument gives the same three words as three
    // arguments. Runs of blanks and empty arguments add no words.
    std::vector<std::string> words;
    for (const std::string& arg : args) {
        std::istringstream stream(arg);
        for (std::string word; stream >> word;)
            words.push_back(word);
    }
    return words;
}

int ParseFret(const std::string& item) {
    // X has to be handled before ParseNumber, which accepts digits only.
    if (item == "X" || item == "x")
        return kNotPlayed;
    return int(ParseNumber(item, "a fret (or X)", 0, kHighestChosenFret));
}

// The frets of the list, lowest string first, as the instrument holds them:
// index 0 the highest string. Strings the list does not reach are not played.
std::vector<int> FretsOfList(const std::vector<std::string>& items, const Instrument& instrument) {
    if (items.empty())
        throw UsageError("expected FRETS, e.g. \"X 3 2 0 1 0\"");
    // The size check also keeps the index below from running under 0.
    if (int(items.size()) > instrument.stringCount()) {
        throw UsageError(std::to_string(items.size()) + " frets for " +
                         std::to_string(instrument.stringCount()) + " strings");
    }
    std::vector<int> frets(instrument.stringCount(), kNotPlayed);
    // The list runs from the lowest string and the instrument from the highest, so the order is
    // reversed. With lastString 5, "X 3 2 0 1 0" puts X at index 5, 3 at index 4 and the final 0
    // at index 0. A shorter list leaves the lowest indexes, the highest strings, at kNotPlayed.
    for (std::size_t i = 0; i < items.size(); ++i)
        frets[instrument.lastString - i] = ParseFret(items[i]);
    return frets;
}

std::vector<StaffNote> NotesOfList(const std::vector<std::string>& items) {
    if (items.empty() || int(items.size()) > kMaxStaffNotes)
        throw UsageError("expected 1 to 9 notes, e.g. C4 E4 G4 B4");
    std::vector<StaffNote> notes;
    for (const std::string& item : items) {
        std::optional<StaffNote> note = ParseStaffNote(item);
        if (!note) {
            throw UsageError("not a note from E3 to B6 (letter, b, bb, # or ##, octave): '" + item +
                             "'");
        }
        notes.push_back(*note);
    }
    // Sorted so that the order in which the notes were typed does not matter to NameStaffNotes.
    std::sort(notes.begin(), notes.end());
    return notes;
}

}  // namespace

VELMO_CLI_COMMAND({"name-frets", "name-frets FRETS [--tuning TEXT]",
                   "the formula and the chord titles of a position (lowest string first, X "
                   "not played)",
                   [](Invocation& call) {
                       std::string tuning(kStandardTuningText);
                       // Has to come before Words, or the option and its value would be read as
                       // frets. Without the option the standard tuning set above stays.
                       TakeOption(call.args, "--tuning", tuning);
                       Instrument instrument = ParseTuning(tuning);
                       FretSetName name =
                           NameFretSet(instrument, FretsOfList(Words(call.args), instrument));
                       PrintLine(call.out, name.formula);
                       PrintLine(call.out, name.titles);
                       return 0;
                   }});

VELMO_CLI_COMMAND({"name-notes", "name-notes NOTE...",
                   "the formula and the chord titles of staff notes (C4 is middle C)",
                   [](Invocation& call) {
                       // An empty list or a bad note throws before anything is printed.
                       StaffChord chord = NameStaffNotes(NotesOfList(Words(call.args)));
                       PrintLine(call.out, chord.formula);
                       PrintLine(call.out, chord.titles);
                       return 0;
                   }});

}  // namespace velmo::cli
