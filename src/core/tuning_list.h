// The tunings window's list of tuning entries and its view of the
// current tuning, one string item per string, highest first, with
// the operations that choose, retune, store and remove tunings. Choosing an
// entry makes it the instrument; every operation that changes the instrument
// rewrites the string items, which other views read as string labels.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/input_prompt.h"
#include "core/instrument.h"

namespace velmo {

struct TuningList {
    std::vector<std::string> entries;  // name, TAB, tuning text
    int selected = -1;                 // -1: no entry selected
    std::vector<std::string> strings;  // item i describes string i
    std::string stringCountText;       // the strings of the entry last chosen

    bool hasSelection() const { return selected >= 0 && selected < int(entries.size()); }
};

inline constexpr const char* kTuningsTitle = "Accordature";

// Selects entry `index` and makes its tuning the instrument's. Returns the
// message to show when its text describes no string or more strings than the
// instrument holds: the instrument and the string items then stay as they were.
std::string SelectTuning(TuningList& list, int index, Instrument& instrument);

// A mouse button released over string item `item` (-1: none selected): the
// left button lowers the string a semitone, any other raises it. A string
// stays within octaves 0..9, the octaves a tuning text can write.
void RetuneString(TuningList& list, Instrument& instrument, int item, bool leftButton);

// Lists every string of the instrument again, unless the items already
// describe it: the instrument may have been changed elsewhere meanwhile.
void DescribeInstrument(TuningList& list, const Instrument& instrument);

// The tuning text of the string items, lowest string first, 3 characters per string.
std::string CurrentTuningText(const TuningList& list, int lastString);

// The question AddTuning asks; the answer is the new entry's name as typed.
InputPrompt NewTuningNamePrompt();
// Stores the current tuning as a new entry before the selected one (before
// the last one when none is selected) and selects it.
void AddTuning(TuningList& list, Instrument& instrument, const std::string& name);
// Writes the current tuning over the selected entry, keeping its name.
void ModifyTuning(TuningList& list, Instrument& instrument);
// Removes the selected entry, unless it is the only one; the entry that moves
// up into its place is selected, and when none does nothing is.
void RemoveTuning(TuningList& list, Instrument& instrument);

// The question SetStringCount asks, starting from the number of strings.
InputPrompt StringCountPrompt(const Instrument& instrument);
// Sets the number of strings from the answer and lists every string; the
// string count text is left as it is. Returns the message to show when the count is refused.
std::string SetStringCount(TuningList& list, Instrument& instrument, std::string_view answer);

}  // namespace velmo
