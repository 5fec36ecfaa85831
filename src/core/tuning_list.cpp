/*
 * Keeps the tuning entries, the listed string items and the instrument in step. SelectTuning reads
 * an entry into both the instrument and the items, while CurrentTuningText rebuilds a text from
 * the items. AddTuning and ModifyTuning store that rebuilt text and select the entry again, so the
 * items must describe the instrument before either is called; DescribeInstrument brings them up to
 * date.
 */
#include "core/tuning_list.h"

#include <algorithm>

#include "base/text.h"
#include "core/notes.h"
#include "core/tuning.h"

namespace velmo {
namespace {

constexpr int kHighestStringPitch = 10 * 12 - 1;  // octave 9, B

void ListEveryString(TuningList& list, const Instrument& instrument) {
    list.strings.clear();
    for (int s = 0; s <= instrument.lastString; ++s)
        list.strings.push_back(StringLabel(instrument, s));
}

std::string StringCountRefusal() {
    return "Il numero di corde deve essere compreso tra 1 e " + std::to_string(kMaxStrings) + ".";
}

}  // namespace

std::string SelectTuning(TuningList& list, int index, Instrument& instrument) {
    // Set before any check, so an entry whose text is refused stays selected.
    list.selected = index;
    if (!list.hasSelection())
        return {};
    std::string text = TrimRight(TuningTextOfEntry(list.entries[std::size_t(index)]));
    // Rounds up, so a group cut short by the trimming still counts: 17 characters give 19 / 3 = 6
    // strings and lastString 5.
    int lastString = int((text.size() + 2) / 3) - 1;
    if (lastString < 0 || lastString >= kMaxStrings)
        return StringCountRefusal();
    instrument.lastString = lastString;
    list.strings.clear();
    int k = 0;
    // The text has no trailing blanks, so this runs once per group counted above and s ends at 0.
    // In the standard tuning "0E " goes to string 5 and "2E " to string 0; inserting at the front
    // lists them highest first.
    for (std::string_view rest = text; !TrimRight(rest).empty(); ++k) {
        std::string group = Mid(std::string(rest) + "   ", 1, 3);
        // The raw groups are listed, so a natural note's item ends with a blank.
        list.strings.insert(list.strings.begin(), group);
        rest.remove_prefix(std::min<std::size_t>(3, rest.size()));
        int s = lastString - k;
        instrument.openStringOctave[s] = DigitValue(group[0]);
        instrument.openStringPitch[s] = PitchFromTuningCell(group.substr(1, 2));
    }
    list.stringCountText = std::to_string(k);
    return {};
}

void RetuneString(TuningList& list, Instrument& instrument, int item, bool leftButton) {
    // Both bounds are needed, because the items may be out of step with the instrument's string
    // count.
    if (item < 0 || item > instrument.lastString || item >= int(list.strings.size()))
        return;
    int pitch = instrument.openPitch(item) + (leftButton ? -1 : 1);
    if (pitch < 0 || pitch > kHighestStringPitch)
        return;
    // Splitting the pitch again carries over the octave: 11 raised to 12 becomes pitch class 0 in
    // octave 1.
    instrument.openStringPitch[item] = pitch % 12;
    instrument.openStringOctave[item] = pitch / 12;
    list.strings[std::size_t(item)] = StringLabel(instrument, item);
}

std::string CurrentTuningText(const TuningList& list, int lastString) {
    std::string text;
    for (int i = 0; i <= lastString; ++i) {
        int item = lastString - i;
        // A string without an item is written as three blanks, which keeps the later groups in
        // position.
        std::string label = item < int(list.strings.size()) ? list.strings[std::size_t(item)] : "";
        text += Mid(label + "   ", 1, 3);
    }
    return text;
}

void DescribeInstrument(TuningList& list, const Instrument& instrument) {
    // The sizes are compared first because CurrentTuningText does not look at items past
    // lastString, so surplus ones would go unnoticed.
    if (int(list.strings.size()) != instrument.stringCount() ||
        CurrentTuningText(list, instrument.lastString) != TuningText(instrument)) {
        ListEveryString(list, instrument);
    }
}

InputPrompt NewTuningNamePrompt() {
    return {"Qual \xE8 il nome della nuova accordatura?", kTuningsTitle, ""};
}

void AddTuning(TuningList& list, Instrument& instrument, const std::string& name) {
    // Taken before SelectTuning, which clears the items this text is built from.
    std::string text = CurrentTuningText(list, instrument.lastString);
    // An empty list has no last entry to stand before: the new one is the first.
    int at = list.hasSelection() ? list.selected : std::max(int(list.entries.size()) - 1, 0);
    list.entries.insert(list.entries.begin() + at, TuningEntry(name, text));
    SelectTuning(list, at, instrument);
}

void ModifyTuning(TuningList& list, Instrument& instrument) {
    if (!list.hasSelection())
        return;
    std::string& entry = list.entries[std::size_t(list.selected)];
    std::size_t tab = entry.find(kTab);
    // An entry without a TAB is all tuning text: it has no name to keep.
    std::string name = tab == std::string::npos ? std::string() : entry.substr(0, tab);
    entry = TuningEntry(name, CurrentTuningText(list, instrument.lastString));
    SelectTuning(list, list.selected, instrument);
}

void RemoveTuning(TuningList& list, Instrument& instrument) {
    if (list.entries.size() < 2 || !list.hasSelection())
        return;
    int at = list.selected;
    list.entries.erase(list.entries.begin() + at);
    // With three entries and the second removed, the former third is now at the same index and
    // becomes the instrument's tuning. After removing the last one, the instrument and the items
    // stay as they are.
    if (at < int(list.entries.size())) {
        SelectTuning(list, at, instrument);
    } else {
        list.selected = -1;
    }
}

InputPrompt StringCountPrompt(const Instrument& instrument) {
    return {"Definisci il nuovo numero di corde", kTuningsTitle,
            std::to_string(instrument.stringCount())};
}

std::string SetStringCount(TuningList& list, Instrument& instrument, std::string_view answer) {
    // Two arguments pick the function that works on the instrument alone.
    StringCountResult result = SetStringCount(instrument, answer);
    if (result.changed)
        ListEveryString(list, instrument);
    return result.refusal;
}

}  // namespace velmo
