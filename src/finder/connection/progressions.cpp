/*
 * Finds the sequences of chord positions that play a melody, by a depth-first search with one
 * level per melody note. BuildProgressions first reads the position list into positions_, so that
 * the steps compare ready figures instead of entry texts. ProgressionStep takes one item off the
 * melody and one off the chords, tries the positions that fits accepts and calls itself with the
 * rest; complete collects the finished tablature for the screen and the file. Call
 * beginProgressions before a run, because BuildProgressions resets neither StopRequested nor the
 * count.
 */
#include "finder/connection/progressions.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "core/notes.h"
#include "finder/chords/entry_frets.h"

namespace velmo {

int ProgressionRoot(std::string_view text) {
    std::string root = Trim(text);
    if (root.empty())
        return -1;
    if (root.size() >= 2 && root[1] == '#')
        return PitchFromNoteName(root.substr(0, 2));
    return PitchFromNoteName(root.substr(0, 1) + " ");
}

namespace {

bool IsWholeNumber(std::string_view text) {
    std::size_t start = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    return text.size() > start && std::all_of(text.begin() + start, text.end(),
                                              [](char c) { return c >= '0' && c <= '9'; });
}

// The first item of a list of items each followed by ",", and the rest after it.
std::string_view TakeItem(std::string_view& items) {
    std::size_t comma = items.find(',');
    std::string_view item = items.substr(0, comma);
    items.remove_prefix(comma == std::string_view::npos ? items.size() : comma + 1);
    return item;
}

}  // namespace

std::optional<int> MelodyNote(std::string_view item, int previousNote) {
    std::string text = Trim(item);
    // Numbers are tested first and need no sign: after 28, "2" gives 30, "-1" gives 27 and "0"
    // repeats the note.
    if (IsWholeNumber(text))
        return previousNote + SettingValue(text);
    if (text.size() < 2)
        return std::nullopt;
    std::size_t at = kNoteNames.find(std::string_view(text).substr(0, text.size() - 1));
    if (at == std::string_view::npos)
        return std::nullopt;
    // Names take two characters each in kNoteNames, hence the halving: for "E2", E lies at 8, so 8
    // / 2 + 12 * 2 = 28.
    return int(at / 2) + 12 * DigitValue(text.back());
}

ProgressionChord ParseProgressionChord(std::string_view item) {
    std::size_t paren = item.find('(');
    if (paren == std::string_view::npos)
        return {ProgressionRoot(item.substr(0, 2)), 0};
    // Bit i of the mask asks for the interval of i semitones above the root: 145 = 1 + 16 + 128
    // wants 0, 4 and 7. The mask 0 of an item without "(" turns the interval test in fits off.
    return {ProgressionRoot(item.substr(0, paren)), int(NumericValue(item.substr(paren + 1)))};
}

ProgressionSearch::ProgressionSearch(const Instrument& instrument, const PositionList& currentList,
                                     ProgressionOutputs outputs, RunControl& run)
    : instrument_(instrument), list_(currentList), out_(std::move(outputs)), run_(run) {}

void ProgressionSearch::appendText(const std::string& text) {
    out_.progressionText += text;
    if (out_.events)
        out_.events->textAppended(text);
}

void ProgressionSearch::replaceText(const std::string& text) {
    out_.progressionText = text;
    if (out_.events)
        out_.events->textReplaced(text);
}

void ProgressionSearch::beginProgressions() {
    replaceText("");
    ProgressionText.clear();
    file_.clear();
    ProgressionCount = 0;
    if (out_.events)
        out_.events->countShown(0);
    StopRequested = false;
    noteErrorShown_ = false;
}

bool ProgressionSearch::BuildProgressions(const ProgressionForm& form, SearchSettings& search,
                                          ProgressionSettings& settings) {
    // Missing digits count as 1: "110" becomes "110" and eleven ones. The loop below asks
    // stringAllowed, so the filter must be stored first.
    search.StringFilter = Mid(form.stringFilter + "1111111111111", 1, 14);
    settings.AllowedOutOfScale = SettingValue(form.outsideNotes);
    // The added comma ends the last item too, so ProgressionStep knows the last note by finding no
    // comma after it.
    std::string melody = form.melodyLine + ",";
    std::string chords = form.chords + ",";
    if (melody == "," || chords == ",")
        return false;
    settings.MelodyMapping = form.mappingIndex;
    melodyText_ = form.melodyLine;
    scaleMask_ = form.scale.ProgressionScaleMask;
    allowedOutOfScale_ = settings.AllowedOutOfScale;
    mapping_ = settings.MelodyMapping;
    positions_.clear();
    int last = instrument_.lastString;
    for (const std::string& entry : list_) {
        Position position;
        position.entry = entry;
        std::optional<std::vector<int>> items = EntryFretItems(entry);
        position.readable = items && int(items->size()) <= instrument_.stringCount();
        position.root = ProgressionRoot(Mid(entry, 1, 2));
        position.frets.assign(instrument_.stringCount(), kMutedItem);
        double fretted = 0, sum = 0;
        for (int k = 0; position.readable && k < int(items->size()); ++k) {
            // Items run from the bass, strings from the highest, so item 0 goes to string last; a
            // shorter entry leaves the highest strings muted.
            int s = last - k;
            int fret = (*items)[k];
            position.frets[s] = fret;
            if (fret >= 100)
                continue;
            int pitch = fret + instrument_.openPitch(s);
            position.pitches.push_back(pitch);
            // Open strings sound but do not enter the average: frets 0, 2, 3, 0 give 2.5.
            if (fret > 0) {
                sum += fret;
                ++fretted;
            }
            if (!(scaleMask_ & (1 << PitchClass(pitch))))
                ++position.outOfScale;
            if (!search.stringAllowed(s))
                position.filtered = true;
        }
        if (fretted > 0)
            position.average = sum / fretted;
        positions_.push_back(std::move(position));
    }
    file_ = "Progressione di: " + form.melodyLine + "  " + form.chords + kLineEnd + kLineEnd +
            kLineEnd + kLineEnd;
    // Average -1 means no hand position yet, and previous note 0 makes a number as first item a
    // pitch in itself.
    ProgressionStep(melody, chords, 0, -1, NamedTablature{});
    appendText(ProgressionText);
    file_ += ProgressionText + kLineEnd;
    ProgressionText.clear();
    return true;
}

bool ProgressionSearch::fits(const Position& position, const ProgressionChord& chord,
                             int note) const {
    if (!position.readable || position.pitches.empty())
        return false;
    if (chord.root >= 0 && position.root != chord.root)
        return false;
    if (position.outOfScale > allowedOutOfScale_ || position.filtered)
        return false;
    switch (mapping_) {
        // Pitches stand in string order, not sorted, so this is the highest sounding string, and
        // case 1 the lowest.
        case 0:
            if (position.pitches.back() != note)
                return false;
            break;
        case 1:
            if (position.pitches.front() != note)
                return false;
            break;
        default:
            if (std::find(position.pitches.begin(), position.pitches.end(), note) ==
                position.pitches.end())
                return false;
    }
    if (chord.mask == 0)
        return true;
    int root = chord.root >= 0 ? chord.root : position.root;
    if (root < 0)
        return false;
    // A sounding pitch clears the bit of its interval, and notes beyond the mask are accepted.
    // Over root C, an E clears bit 4 of 145, leaving 129 for C and G.
    int missing = chord.mask;
    for (int pitch : position.pitches)
        missing &= ~(1 << PitchClass(pitch - root));
    return missing == 0;
}

void ProgressionSearch::ProgressionStep(std::string_view melody, std::string_view chords,
                                        int previousNote, double previousAverage,
                                        const NamedTablature& tablature) {
    if (StopRequested)
        return;
    // TakeItem shortens this call's own views, so all positions in the loop pass on the same
    // remainder. The melody sets the length: surplus chords are not read, and when the chords run
    // out the empty item accepts any chord.
    std::optional<int> note = MelodyNote(TakeItem(melody), previousNote);
    ProgressionChord chord = ParseProgressionChord(TakeItem(chords));
    if (!note) {
        // The same wrong note is met once for every sequence that reaches it:
        // it is told once.
        if (!noteErrorShown_ && out_.events)
            out_.events->message(kNoteError);
        noteErrorShown_ = true;
        return;
    }
    for (const Position& position : positions_) {
        if (StopRequested)
            return;
        // A position without fretted strings passes the earlier average on, so the limit of 4
        // holds across it: from 2, a step to 6 is taken, one to 6.5 refused.
        double average = position.average.value_or(previousAverage);
        if (previousAverage > -1 && std::abs(average - previousAverage) > 4)
            continue;
        if (!fits(position, chord, *note))
            continue;
        NamedTablature next = WithColumn(tablature, position.entry, position.frets);
        // The flag is read at the next position, so a sequence finished by this one is still
        // recorded.
        if (!run_.keepGoing())
            StopRequested = true;
        if (melody.find(',') == std::string_view::npos) {
            complete(next);
            continue;
        }
        long indent = std::lrint((double(melodyText_.size()) - double(melody.size())) / 2);
        appendText(std::string(std::size_t(std::max(indent, 0L)), ' ') + position.entry + kLineEnd);
        ProgressionStep(melody, chords, *note, average, next);
    }
}

void ProgressionSearch::complete(const NamedTablature& tablature) {
    ++ProgressionCount;
    if (out_.events)
        out_.events->countShown(ProgressionCount);
    ProgressionText += NamedTablatureText(tablature) + kLineEnd;
    // Past 20000 characters the block goes to the file and takes the place of the shown text, step
    // lines included; the file keeps the earlier blocks.
    if (ProgressionText.size() > 20000) {
        file_ += ProgressionText + kLineEnd + kLineEnd;
        replaceText(ProgressionText);
        ProgressionText.clear();
    }
}

}  // namespace velmo
