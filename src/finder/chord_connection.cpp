/*
 * Finds ways to pass from given chord positions to a target chord by moving each sounding voice a
 * limited distance. For each selected entry and key, moveVoice picks the target pitches,
 * placeVoice spreads them over the strings and judgeLayout hands the fingering to a ChordSearch,
 * which calls writeConnection for what it accepts. These steps share member state: the target
 * pitches, the strings chosen and pointers to the source and the search that are valid only during
 * a run. Results gather in ConnectionText and pass to Text1 in batches. ConnectStoredChords
 * repeats the run for a list of chords.
 */
#include "finder/chord_connection.h"

#include <algorithm>

#include "base/text.h"
#include "core/intervals.h"
#include "core/notes.h"
#include "finder/entry_frets.h"
#include "finder/search_chord.h"
#include "finder/stored_chords.h"

namespace velmo {

namespace {

// Frets from 100 up would read as muted strings: no position holds them.
constexpr int kHighestFret = 99;

// Complete voicings between two questions to the run control.
constexpr int kVoicingsPerPoll = 64;

}  // namespace

// Items run from the lowest string, which has the highest index, so item 0 goes to string count -
// 1. With 4 items on 6 strings, strings 3 to 0 are filled and 5 and 4 stay muted. No items, or
// more than there are strings, give nothing.
std::optional<SourcePosition> ReadSourcePosition(std::string_view entry,
                                                 const Instrument& instrument) {
    std::optional<std::vector<int>> items = EntryFretItems(entry);
    int count = items ? int(items->size()) : 0;
    if (count == 0 || count > instrument.stringCount())
        return std::nullopt;
    SourcePosition source;
    source.SourceFrets.assign(instrument.stringCount(), kMutedItem);
    for (int k = 0; k < count; ++k) {
        int s = count - 1 - k;
        int fret = (*items)[k];
        source.SourceFrets[s] = fret;
        if (fret < 100)
            source.SourcePitches.push_back(fret + instrument.openPitch(s));
    }
    // Voices are numbered by pitch, not by string: a high fret on a low string can sound above its
    // neighbour, and moveVoice needs them ascending.
    std::sort(source.SourcePitches.begin(), source.SourcePitches.end());
    return source;
}

// A cell is three characters wide up to fret 99, which keeps the tablature aligned: 5 gives "--5",
// 12 gives "-12".
std::string ConnectionCell(int value) {
    if (IsMuted(value))
        return "--X";
    return (value < 10 ? "--" : "-") + std::to_string(value);
}

ChordConnection::ChordConnection(const Instrument& instrument, const SearchSettings& search,
                                 const ConnectionSettings& settings, ConnectionOutputs outputs,
                                 RunControl& run)
    : instrument_(instrument),
      searchSettings_(search),
      settings_(settings),
      out_(std::move(outputs)),
      run_(run) {}

// The search polls the run control too while judging, so a stop may be noted there first.
bool ChordConnection::stopRequested() const {
    return StopRequested || (search_ && search_->stopRequested());
}

bool ChordConnection::pollStop() {
    if (!run_.keepGoing())
        StopRequested = true;
    return stopRequested();
}

void ChordConnection::appendText1(const std::string& text) {
    out_.Text1 += text;
    if (out_.events)
        out_.events->text1Appended(text);
}

void ChordConnection::emptyText1() {
    out_.Text1.clear();
    if (out_.events)
        out_.events->text1Emptied();
}

void ChordConnection::ConnectChords(std::string_view clicked,
                                    const std::vector<std::string>& selected,
                                    const std::string& caption, std::string_view formula, int key) {
    // The name fills the first 15 characters of an entry; with nothing after them there is no
    // position to start from, and earlier output is left alone.
    if (TrimRight(Mid(clicked, 16)).empty())
        return;
    // In a stored list run the text was emptied once at the start, so the chords' results add up.
    if (!StoredListRun)
        emptyText1();
    ConnectionText.clear();
    StopRequested = false;
    // The judging writes nowhere of its own in mode 1: every accepted layout
    // comes back through onConnection.
    PositionList unusedList;
    std::string unusedText;
    NullLogSink unusedLog;
    ChordSearch search(instrument_, searchSettings_,
                       {unusedList, unusedText, unusedLog, unusedLog, nullptr, {}}, run_);
    search.onConnection = [this](const RecordedPosition& target) { writeConnection(target); };
    search_ = &search;
    for (const std::string& entry : selected) {
        if (pollStop())
            break;
        connectEntry(entry, caption, formula, key);
    }
    // The search is local to this call, and stopRequested would otherwise read a dangling pointer.
    search_ = nullptr;
}

void ChordConnection::connectEntry(const std::string& entry, const std::string& caption,
                                   std::string_view formula, int key) {
    if (out_.events)
        out_.events->entryShown(entry);
    appendText1(entry + kLineEnd);
    out_.tablatureLog.writeLine(entry);
    std::optional<SourcePosition> source = ReadSourcePosition(entry, instrument_);
    // A position with all strings muted has no voices, and moveVoice reads voice 0 without
    // checking.
    if (source && !source->SourcePitches.empty()) {
        int keys = searchSettings_.InTutteLeTonalita ? 12 : 1;
        // The keys wrap round: from key 10 they run 10, 11, 0 and on to 9.
        for (int k = 0; k < keys && !stopRequested(); ++k) {
            connectInKey(*source, entry, caption, formula, PitchClass(key + k));
        }
        if (out_.events)
            out_.events->tonalitySelected(key);
    }
    // Hands over what stayed below the batch size in writeConnection.
    appendText1(ConnectionText);
    ConnectionText.clear();
}

void ChordConnection::connectInKey(const SourcePosition& source, const std::string& entry,
                                   const std::string& caption, std::string_view formula, int key) {
    // The key's note name replaces the first two characters of the caption; the rest is kept.
    std::string keyCaption = NoteName(key) + (caption.size() > 2 ? caption.substr(2) : "");
    if (out_.events) {
        out_.events->tonalitySelected(key);
        out_.events->chordShown(keyCaption, std::string(formula));
    }
    out_.tablatureLog.writeLine("Analisi del collegamento tra " + entry + " e " + keyCaption);
    // The layouts are judged against the target chord of this key, all its
    // tone data, not only its pitch classes.
    SearchChord target = BuildSearchChord(key, formula);
    search_->setChord(target);
    search_->setCaption(keyCaption);
    targetMask_ = target.ChordPitchMask();
    source_ = &source;
    // Pitches outside what some string can hold are never placed.
    lowestPitch_ = instrument_.openPitch(0);
    highestPitch_ = lowestPitch_;
    for (int s = 0; s <= instrument_.lastString; ++s) {
        lowestPitch_ = std::min(lowestPitch_, instrument_.openPitch(s));
        highestPitch_ = std::max(highestPitch_, instrument_.openPitch(s) + kHighestFret);
    }
    // Both vectors are written by voice number, so they need their full size before the recursion
    // starts.
    TargetPitches.assign(source.SourcePitches.size(), 0);
    voiceStrings_.assign(source.SourcePitches.size(), 0);
    moveVoice(0);
    source_ = nullptr;
}

// The odometer: voice v takes, in ascending order, every chord tone from
// MaxVoiceMove below its source pitch to one less above it, always above the
// voice below it; the last voice turns fastest.
void ChordConnection::moveVoice(int v) {
    const std::vector<int>& from = source_->SourcePitches;
    int move = settings_.MaxVoiceMove;
    int low = std::max(from[v] - move, lowestPitch_);
    // Starting one above the voice below means no two voices share a pitch, even if they did in
    // the source.
    if (v > 0)
        low = std::max(low, TargetPitches[v - 1] + 1);
    // With a source pitch of 60 and MaxVoiceMove 3 the voice tries 57 to 62. With 0 the range is
    // empty and nothing is found.
    int high = std::min(from[v] + move - 1, highestPitch_);
    for (int t = low; t <= high; ++t) {
        if (stopRequested())
            return;
        if (!(targetMask_ & (1 << PitchClass(t))))
            continue;
        TargetPitches[v] = t;
        if (v + 1 < int(from.size())) {
            moveVoice(v + 1);
            continue;
        }
        // Source 48, 52, 55 moved to 48, 53, 57 gives 0 + 1 + 2 = 3.
        VoiceMovement = 0;
        for (std::size_t i = 0; i < from.size(); ++i)
            VoiceMovement += std::abs(TargetPitches[i] - from[i]);
        PlaceVoicing();
        if (++sincePoll_ == kVoicingsPerPoll) {
            sincePoll_ = 0;
            pollStop();
        }
    }
}

// Every layout of the ascending target pitches on strings: voice 0 from the
// lowest string, each further voice on a higher string than the one before.
void ChordConnection::PlaceVoicing() {
    placeVoice(0, instrument_.lastString);
}

void ChordConnection::placeVoice(int v, int firstString) {
    for (int s = firstString; s >= 0 && !stopRequested(); --s) {
        int fret = TargetPitches[v] - instrument_.openPitch(s);
        if (fret < 0)
            return;  // below this string: the voice before moves on
        // Only this string is passed over: on a higher tuned one the same pitch has a lower fret.
        if (fret > kHighestFret)
            continue;
        voiceStrings_[v] = s;
        // Going on from s - 1 gives each voice its own string. After string 0 the next call finds
        // no string left and the layout is dropped.
        if (v + 1 < int(TargetPitches.size())) {
            placeVoice(v + 1, s - 1);
        } else {
            judgeLayout();
        }
    }
}

// The layout as a fingering: the voices' frets, every other string muted on
// the fret of the last voice placed, so that it never widens the span.
void ChordConnection::judgeLayout() {
    Fingering& fingering = search_->fingering();
    int last = int(TargetPitches.size()) - 1;
    // If the last voice lies on fret 5, the other strings hold kMuted + 5, which FretOf reads as
    // 5.
    fingering.fill(kMuted + TargetPitches[last] - instrument_.openPitch(voiceStrings_[last]));
    for (int v = 0; v <= last; ++v) {
        int s = voiceStrings_[v];
        fingering[s] = TargetPitches[v] - instrument_.openPitch(s);
    }
    // Mode 1 reports through onConnection during this call, so VoiceMovement and the pitches still
    // belong to this layout. One layout may be reported several times, once for each accepted
    // window.
    search_->EvaluatePosition(1);
}

void ChordConnection::writeConnection(const RecordedPosition& target) {
    std::string caption = search_->caption();
    std::string entry = target.fromWindow
                            ? TrimRight(Mid(TrimRight(caption) + target.slash, 1, 15)) + " [" +
                                  target.fretList + "]"
                            : PadRight(caption + target.slash, 15) + "[" + target.fretList + "]";
    ConnectionText += settings_.AccordoColl
                          ? entry + " d=" + std::to_string(VoiceMovement) + kLineEnd
                          : std::string(kLineEnd);
    out_.tablatureLog.writeLine(entry);
    // One row per string, source cell before target cell: fret 3 going to a muted string reads
    // "--3--X--". The log gets the rows whatever TabAccordoColl says.
    for (int s = 0; s <= instrument_.lastString; ++s) {
        std::string cells =
            ConnectionCell(source_->SourceFrets[s]) + ConnectionCell(target.position[s]) + "--";
        if (settings_.TabAccordoColl)
            ConnectionText += "   " + cells + kLineEnd;
        out_.tablatureLog.writeLine(cells);
    }
    // Text from windows waits in ConnectionText until a later full layout or the end of the entry
    // passes it on.
    if (target.fromWindow)
        return;
    if (out_.Text1.size() > 20000)
        emptyText1();
    if (ConnectionText.size() > 2000) {
        appendText1(ConnectionText);
        ConnectionText.clear();
    }
}

void ChordConnection::ConnectStoredChords(std::string_view clipboard, std::string_view clicked,
                                          const std::vector<std::string>& selected, int key) {
    emptyText1();
    StoredListRun = true;
    int remembered = key;
    std::string label2(clicked);
    std::vector<StoredChord> chords = StoredChordList(clipboard);
    for (const StoredChord& chord : chords) {
        // A chord with a negative key takes the key in force, which is that of the chord before it
        // or the one passed in.
        if (chord.key >= 0) {
            key = chord.key;
            if (out_.events)
                out_.events->tonalitySelected(key);
        }
        std::string caption = TrimRight(NoteName(key)) + " " + chord.name;
        if (out_.events)
            out_.events->chordShown(caption, chord.formula);
        if (pollStop())
            break;
        ConnectChords(label2, selected, caption, chord.formula, key);
        if (!selected.empty())
            label2 = selected.back();
        // ConnectChords clears StopRequested when it starts its work, so a stop has to end the
        // loop here or the next chord would lose it.
        if (stopRequested())
            break;
    }
    if (!chords.empty() && out_.events)
        out_.events->tonalitySelected(remembered);
    StoredListRun = false;
}

}  // namespace velmo
