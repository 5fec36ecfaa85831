/*
 * Connects listed chord positions to a target chord and writes the accepted targets as text.
 * ConnectChords makes a ChordSearch for the run, lends it to the other methods through search_ and
 * walks the selected entries; each is parsed into frets and sorted pitches, then tried in one key
 * or in twelve. In a key, the voice moves yield pitch sets, each set is laid on the strings, and
 * the search judges every layout and hands accepted ones to writeConnection. That callback reads
 * source_, TargetPitches and VoiceMovement, so they must be set before a layout is judged. Results
 * gather in ConnectionText and move to the output in blocks.
 */
#include "finder/connection/chord_connection.h"

#include <algorithm>

#include "base/text.h"
#include "core/intervals.h"
#include "core/notes.h"
#include "finder/chords/entry_frets.h"
#include "finder/chords/search_chord.h"
#include "finder/chords/stored_chords.h"
#include "finder/connection/voice_moves.h"

namespace velmo {

namespace {

// Complete voicings between two questions to the run control.
constexpr int kVoicingsPerPoll = 64;

}  // namespace

std::optional<SourcePosition> ReadSourcePosition(std::string_view entry,
                                                 const Instrument& instrument) {
    std::optional<std::vector<int>> items = EntryFretItems(entry);
    int count = items ? int(items->size()) : 0;
    if (count == 0 || count > instrument.stringCount())
        return std::nullopt;
    SourcePosition source;
    source.SourceFrets.assign(instrument.stringCount(), kMutedItem);
    for (int k = 0; k < count; ++k) {
        // With 6 items, item 0 goes to string 5 and item 5 to string 0, the highest. With 4 items
        // on six strings, strings 4 and 5 keep kMutedItem.
        int s = count - 1 - k;
        int fret = (*items)[k];
        source.SourceFrets[s] = fret;
        // Values from 100 up stay in SourceFrets for the tablature but add no pitch. An entry with
        // no sounding string thus gives a source without pitches, which connectEntry passes over.
        if (fret < 100)
            source.SourcePitches.push_back(fret + instrument.openPitch(s));
    }
    // A high fret on a low string can sound above its neighbour. Sorting makes index v the same
    // voice in source and target, which the voice movement sum relies on.
    std::sort(source.SourcePitches.begin(), source.SourcePitches.end());
    return source;
}

// Looks only for something other than blanks from character 16 on; whether it reads as frets is
// left to ReadSourcePosition.
bool EntryClicked(std::string_view clickedEntry) {
    return !TrimRight(Mid(clickedEntry, 16)).empty();
}

bool HoldsChordList(std::string_view clipboard) {
    for (const StoredChord& chord : StoredChordList(clipboard)) {
        // The test for an empty formula is needed because find_first_not_of also returns npos on
        // an empty string.
        if (chord.key >= 0 && !chord.formula.empty() &&
            chord.formula.find_first_not_of("0123456789") == std::string::npos)
            return true;
    }
    return false;
}

// Values 0 to 99 and muted strings all give three characters, so the columns line up: 5 gives
// "--5", 12 gives "-12".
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

bool ChordConnection::stopRequested() const {
    // search_ is null between runs, so it is tested before the search's own stop flag is asked.
    return StopRequested || (search_ && search_->stopRequested());
}

bool ChordConnection::pollStop() {
    // A refusal is kept in StopRequested, so later stopRequested calls see it without asking the
    // run control again.
    if (!run_.keepGoing())
        StopRequested = true;
    return stopRequested();
}

void ChordConnection::appendText(const std::string& text) {
    out_.connectionText += text;
    if (out_.events)
        out_.events->textAppended(text);
}

void ChordConnection::emptyText() {
    out_.connectionText.clear();
    if (out_.events)
        out_.events->textEmptied();
}

void ChordConnection::ConnectChords(std::string_view clicked,
                                    const std::vector<std::string>& selected,
                                    const std::string& caption, std::string_view formula, int key) {
    if (!EntryClicked(clicked))
        return;
    // During a clipboard list the text was emptied once by ConnectStoredChords and has to grow
    // from chord to chord.
    if (!StoredListRun)
        emptyText();
    ConnectionText.clear();
    // Clears any earlier stop, so ConnectStoredChords has to test for a stop after each call,
    // before it goes on to the next chord.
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
    // search_ points at a local object and must not outlive this call, as stopRequested follows it
    // whenever it is set.
    search_ = nullptr;
}

void ChordConnection::connectEntry(const std::string& entry, const std::string& caption,
                                   std::string_view formula, int key) {
    if (out_.events)
        out_.events->entryShown(entry);
    appendText(entry + kLineEnd);
    out_.tablatureLog.writeLine(entry);
    std::optional<SourcePosition> source = ReadSourcePosition(entry, instrument_);
    if (source && !source->SourcePitches.empty()) {
        int keys = settings_.InTutteLeTonalita ? 12 : 1;
        for (int k = 0; k < keys && !stopRequested(); ++k) {
            // The keys wrap round the octave: from key 10 they run 10, 11, 0 and on to 9.
            connectInKey(*source, entry, caption, formula, PitchClass(key + k));
        }
        // connectInKey selects each key it tries, so the starting tonality is selected again here.
        if (out_.events)
            out_.events->tonalitySelected(key);
    }
    // Writes out what stayed below the block size in writeConnection, also after a stop.
    appendText(ConnectionText);
    ConnectionText.clear();
}

void ChordConnection::connectInKey(const SourcePosition& source, const std::string& entry,
                                   const std::string& caption, std::string_view formula, int key) {
    // The key's name replaces the first two characters of the caption; a caption of two characters
    // or fewer becomes the name alone.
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
    source_ = &source;
    EnumerateVoiceMoves(source.SourcePitches, target.ChordPitchMask(), settings_.MaxVoiceMove,
                        instrument_, [&](const std::vector<int>& pitches) {
                            TargetPitches = pitches;
                            VoiceMovement = 0;
                            // Sums the semitones each voice moves, whatever the direction: from 48
                            // 52 55 to 48 53 57 gives 0 + 1 + 2 = 3.
                            for (std::size_t v = 0; v < pitches.size(); ++v)
                                VoiceMovement += std::abs(pitches[v] - source.SourcePitches[v]);
                            PlaceVoicing();
                            // The counter is a member and is not reset per key or entry, so many
                            // small enumerations still reach the poll.
                            if (++sincePoll_ == kVoicingsPerPoll) {
                                sincePoll_ = 0;
                                pollStop();
                            }
                            return !stopRequested();
                        });
    source_ = nullptr;
}

// Lays TargetPitches on the strings in every way and judges each layout.
void ChordConnection::PlaceVoicing() {
    LayVoicing(TargetPitches, instrument_, [this](const std::vector<int>& strings) {
        judgeLayout(strings);
        return !stopRequested();
    });
}

// The layout as a fingering: the voices' frets, every other string muted on
// the fret of the last voice placed, so that it never widens the span.
void ChordConnection::judgeLayout(const std::vector<int>& strings) {
    Fingering& fingering = search_->fingering();
    // connectEntry lets no source without pitches through, and a voicing has one pitch per source
    // voice, so this index is at least 0.
    int last = int(TargetPitches.size()) - 1;
    fingering.fill(kMuted + TargetPitches[last] - instrument_.openPitch(strings[last]));
    for (int v = 0; v <= last; ++v) {
        int s = strings[v];
        fingering[s] = TargetPitches[v] - instrument_.openPitch(s);
    }
    search_->EvaluatePosition(1);
}

void ChordConnection::writeConnection(const RecordedPosition& target) {
    std::string caption = search_->caption();
    std::string entry = target.fromWindow
                            ? TrimRight(Mid(TrimRight(caption) + target.slash, 1, 15)) + " [" +
                                  target.fretList + "]"
                            : PadRight(caption + target.slash, 15) + "[" + target.fretList + "]";
    // With AccordoColl off an empty line is still written, which keeps successive tablatures
    // apart. The log gets the entry and the cells whatever the check marks say.
    ConnectionText += settings_.AccordoColl
                          ? entry + " d=" + std::to_string(VoiceMovement) + kLineEnd
                          : std::string(kLineEnd);
    out_.tablatureLog.writeLine(entry);
    for (int s = 0; s <= instrument_.lastString; ++s) {
        // Source and target stand side by side: fret 3 going to a muted string gives "--3--X--".
        std::string cells =
            ConnectionCell(source_->SourceFrets[s]) + ConnectionCell(target.position[s]) + "--";
        if (settings_.TabAccordoColl)
            ConnectionText += "   " + cells + kLineEnd;
        out_.tablatureLog.writeLine(cells);
    }
    // Targets from a window skip the size checks below; their text waits in ConnectionText for a
    // later block or the end of the entry.
    if (target.fromWindow)
        return;
    // Keeps the output from growing without end. Only text already handed over is dropped; the
    // targets still in ConnectionText are kept.
    if (out_.connectionText.size() > 20000)
        emptyText();
    if (ConnectionText.size() > 2000) {
        appendText(ConnectionText);
        ConnectionText.clear();
    }
}

bool ChordConnection::ConnectStoredChords(std::string_view clipboard, std::string_view clicked,
                                          const std::vector<std::string>& selected, int key) {
    emptyText();
    if (clipboard.size() >= 10 && !HoldsChordList(clipboard))
        return false;
    StoredListRun = true;
    int remembered = key;
    std::string clickedEntry(clicked);
    std::vector<StoredChord> chords = StoredChordList(clipboard);
    for (const StoredChord& chord : chords) {
        if (chord.key >= 0) {
            // A chord without a root of its own keeps the key of the chord before it, or the
            // caller's key at the start of the list.
            key = chord.key;
            if (out_.events)
                out_.events->tonalitySelected(key);
        }
        std::string caption = TrimRight(NoteName(key)) + " " + chord.name;
        if (out_.events)
            out_.events->chordShown(caption, chord.formula);
        if (pollStop())
            break;
        ConnectChords(clickedEntry, selected, caption, chord.formula, key);
        // connectEntry shows each source as the entry last clicked, so the next chord starts from
        // the last one selected.
        if (!selected.empty())
            clickedEntry = selected.back();
        if (stopRequested())
            break;
    }
    if (!chords.empty() && out_.events)
        out_.events->tonalitySelected(remembered);
    StoredListRun = false;
    return true;
}

}  // namespace velmo
