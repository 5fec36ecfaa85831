// Tuning texts and tuning entries. A tuning text has one 3-character group
// per string, lowest string first: the octave digit and the note cell
// ("0E 0A 1D 1G 1B 2E"); the last group may lack its third character. A
// tuning entry is a name, a TAB and a tuning text.
#pragma once

#include <string>
#include <string_view>

#include "core/instrument.h"

namespace velmo {

inline constexpr std::string_view kStandardTuningName = "Standard";
inline constexpr std::string_view kStandardTuningText = "0E 0A 1D 1G 1B 2E";

std::string TuningEntry(std::string_view name, std::string_view tuningText);
// The built-in entry: "Standard", TAB, the standard tuning text.
std::string StandardTuningEntry();

// The part of an entry after its first TAB; the whole text when it has none.
std::string TuningTextOfEntry(std::string_view entry);

// The number of strings a tuning text describes: (length + 1) \ 3.
int TuningStringCount(std::string_view tuningText);

// The pitch class of a note cell as the tuning reader finds it: the first
// occurrence of the two characters in the note-name table, (position - 1) / 2
// rounded half to even; a cell that is not there gives 0.
int PitchFromTuningCell(std::string_view cell);

// Makes the tuning text the instrument's tuning. Strings past the text's last
// keep what the arrays hold. Refused (false, nothing changed) when the text
// describes no string or more strings than the instrument can hold.
bool ApplyTuningText(Instrument& instrument, std::string_view tuningText);

// The tuning text of the instrument, every group 3 characters.
std::string TuningText(const Instrument& instrument);

// The label of string s: its octave digit and its note cell ("2E ").
std::string StringLabel(const Instrument& instrument, int s);

struct StringCountResult {
    bool changed = false;
    std::string refusal;  // the message to show when the count was refused
};

// Sets the number of strings from a typed answer. 0 (also an empty or
// non-numeric answer) changes nothing; a count the instrument cannot hold is
// refused. Strings that were never tuned keep pitch class 0 and octave 0.
StringCountResult SetStringCount(Instrument& instrument, std::string_view answer);

}  // namespace velmo
