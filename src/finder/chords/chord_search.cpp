#include "finder/chords/chord_search.h"

#include <algorithm>
#include <bit>
#include <climits>

#include "base/text.h"
#include "core/notes.h"
#include "finder/chords/hand_positions.h"
#include "finder/chords/literal_count.h"
#include "finder/chords/position_enumeration.h"
#include "finder/chords/position_rules.h"

namespace velmo {

ChordSearch::ChordSearch(const Instrument& instrument, const SearchSettings& settings,
                         SearchOutputs outputs, RunControl& run)
    : instrument_(instrument),
      settings_(settings),
      run_(run),
      out_(std::move(outputs)),
      verdicts_(settings, 0, 0) {}

std::string ChordSearch::counters() const {
    return std::to_string(SelectedCount) + "/" + std::to_string(analysedCount());
}

int ChordSearch::analysedCount() const {
    if (analysedPending_) {
        analysedPending_ = false;
        long literal = LiteralAnalysedCount(neck_, settings_, verdicts_);
        AnalysedCount = int(std::min(AnalysedCount + literal, long(INT_MAX)));
    }
    return AnalysedCount;
}

void ChordSearch::setChord(const SearchChord& chord) {
    analysedCount();  // the count of the chord set before, while it still can be
    chord_ = chord;
    neck_.lay(instrument_, chord, settings_.FretLimit());
    verdicts_ = ToneVerdicts(settings_, chord.SearchKey, chord.ChordPitchMask());
    diagramHeading_.reset();
}

void ChordSearch::StartSearch(const std::string& caption, std::string_view formula, int firstKey) {
    StopRequested = false;
    caption_ = caption;
    formula_ = std::string(formula);
    // The entries listed before the search; a key's entries never repeat one
    // of another key, whose note name they do not begin with.
    listed_.reset();
    for (int k = 0; k < 12; ++k) {
        int key = PitchClass(firstKey + k);
        caption_ = NoteName(key) + (caption_.size() > 2 ? caption_.substr(2) : "");
        if (out_.events)
            out_.events->keyStarted(key, caption_);
        out_.tablatureLog.writeLine("Ricerca delle posizioni di " + caption_);
        out_.analysisLog.writeLine("Ricerca delle posizioni di " + caption_);
        SelectedCount = 0;
        AnalysedCount = 0;
        analysedPending_ = false;
        nextCountersShown_ = 1000;
        setChord(BuildSearchChord(key, formula_));
        // A run over all keys keeps every key's diagrams.
        if (k == 0)
            out_.textDiagrams.clear();
        if (settings_.NotesPerString == 1) {
            startKey();
        } else if (scalePositionSearch) {
            scalePositionSearch(key, caption_);
        }
        if (!inEveryKey())
            break;
    }
}

bool ChordSearch::inEveryKey() const {
    if (settings_.NotesPerString != 1 && scaleInEveryKey)
        return scaleInEveryKey();
    return settings_.InTutteLeTonalita;
}

void ChordSearch::startKey() {
    if (settings_.PulisciListaAccordi && !settings_.InTutteLeTonalita)
        out_.entries.clear();
    listed_.follow(out_.entries);
    if (out_.events)
        out_.events->resultsChanged();
    out_.tablatureLog.writeLine(caption_ + ":");
    if (settings_.PosizioniDellaMano)
        searchHandPositions();
    else
        searchPositions();
    tablature_.flush(instrument_.lastString, out_.tablatureLog);
    run_.reportProgress(1.0);
    if (showsCounters())
        out_.events->keyFinished(counters());
}

void ChordSearch::searchPositions() {
    if (StopRequested)
        return;
    // The candidates the literal enumeration would have counted, added before
    // the first position is recorded: worked out then when the window shows
    // them, else when they are asked for.
    bool counted = false;
    auto count = [&] {
        if (counted)
            return;
        counted = true;
        if (showsCounters())
            countAnalysed(LiteralAnalysedCount(neck_, settings_, verdicts_));
        else
            analysedPending_ = true;
    };
    PositionEnumeration enumeration(instrument_, settings_, chord_, neck_, verdicts_, run_);
    bool completed = enumeration.run(
        [&](const FoundPosition& position) {
            if (!run_.keepGoing()) {
                StopRequested = true;
                return;
            }
            count();
            Fingering_ = position.enumerated;
            working_ = position.working;
            MinFret = position.minFret;
            record(0, position.fromWindow);
        },
        StopRequested);
    statistics_.built += enumeration.built();
    statistics_.judged += enumeration.judged();
    if (completed)
        count();
}

void ChordSearch::searchHandPositions() {
    if (StopRequested)
        return;
    // The hand search leaves out a shape when a fuller one is as easy: it
    // knows its positions only when it has found them all.
    std::vector<FoundPosition> found;
    HandPositionSearch hand(instrument_, settings_, chord_, run_);
    bool completed = hand.run(found, StopRequested);
    statistics_.built += hand.built();
    statistics_.judged += hand.built();
    if (!completed)
        return;
    countAnalysed(hand.built());
    for (const FoundPosition& position : found) {
        if (StopRequested || !run_.keepGoing()) {
            StopRequested = true;
            break;
        }
        Fingering_ = position.enumerated;
        working_ = position.working;
        MinFret = position.minFret;
        record(0, position.fromWindow);
    }
}

void ChordSearch::pollRun() {
    // Asking every few candidates keeps the window answering within microseconds.
    if (++sinceLastPoll_ == kCandidatesPerPoll) {
        sinceLastPoll_ = 0;
        if (!run_.keepGoing())
            StopRequested = true;
    }
}

void ChordSearch::countAnalysed(long count) {
    AnalysedCount = int(std::min(AnalysedCount + count, long(INT_MAX)));
    if (AnalysedCount >= nextCountersShown_) {
        nextCountersShown_ = (long(AnalysedCount) / 1000 + 1) * 1000;
        if (showsCounters())
            out_.events->countersShown(counters());
    }
}

int ChordSearch::playedPitchClasses() const {
    int played = 0;
    for (int s = 0; s <= instrument_.lastString; ++s) {
        if (Sounds(working_[s]))
            played |= neck_.pitchBit[s][working_[s]];
    }
    return played;
}

bool ChordSearch::TonesCovered(int required, int& count) {
    return verdicts_.covers(playedPitchClasses(), required, count);
}

int ChordSearch::CheckTones() {
    return verdicts_.verdict(playedPitchClasses());
}

int ChordSearch::MeasureSpan() {
    MinFret = MaxFret = FretOf(Fingering_[0]);
    for (int s = 1; s <= instrument_.lastString; ++s) {
        int fret = FretOf(Fingering_[s]);
        if (settings_.Apert && fret == 0)
            continue;
        if (settings_.Apert && MinFret == 0)
            MinFret = fret;
        if (fret > MaxFret)
            MaxFret = fret;
        if (Fingering_[s] < MinFret)
            MinFret = fret;
    }
    working_ = Fingering_;
    return MaxFret - MinFret;
}

void ChordSearch::EvaluatePosition(int mode) {
    working_ = Fingering_;
    int played = playedPitchClasses();
    MeasureSpan();
    bool muted =
        std::any_of(Fingering_.begin(), Fingering_.begin() + instrument_.stringCount(), IsMuted);
    judgeCandidate(mode, played, muted);
}

void ChordSearch::judgeCandidate(int mode, int played, bool anyMuted) {
    ConnectionFound = false;
    pollRun();
    countAnalysed(1);
    if (verdicts_.verdict(played) > 0)
        return;
    int span = MaxFret - MinFret;
    if (span > 2L * settings_.FretSpan + 2)
        return;
    if (span > settings_.FretSpan || anyMuted) {
        if (!settings_.estratti || span > settings_.widestCut())
            return;
        int base = MinFret;
        --AnalysedCount;  // the windows are counted instead
        judgeWindows(base, span, mode);
        MinFret = base;
    } else {
        working_ = Fingering_;
        judgeFullPosition(mode);
    }
}

bool ChordSearch::passesStringFilter() const {
    for (int s = 0; s <= instrument_.lastString; ++s) {
        if (Sounds(working_[s]) && !settings_.stringAllowed(s))
            return false;
    }
    return true;
}

void ChordSearch::judgeWindows(int base, int span, int mode) {
    // The strings every window holds (open ones with Apert) and, by distance
    // above the base fret, the strings fretted there; muted strings lie in no
    // window. Moving the window up one fret drops the strings on its lowest
    // fret and takes those one fret above its highest.
    // A window narrower than one fret holds no fretted string.
    const int width = std::clamp(settings_.FretSpan, -1, kMaxFret);
    std::array<int, kMaxStrings> bits{};
    const int reach = span + std::max(width, 0) + 1;  // the farthest distance a window looks at
    std::array<int, 2 * kMaxFret + 2> byDistance;
    std::fill_n(byDistance.begin(), reach + 1, 0);
    int always = 0;
    for (int s = 0; s <= instrument_.lastString; ++s) {
        int value = Fingering_[s];
        if (IsMuted(value))
            continue;
        bits[s] = neck_.pitchBit[s][value];
        int distance = value - base;
        if (settings_.Apert && value == 0) {
            always |= 1 << s;
        } else if (distance >= 0 && distance <= reach && width >= 0) {
            byDistance[distance] |= 1 << s;
        }
    }
    int inside = always;
    for (int d = 0; d <= width; ++d)
        inside |= byDistance[d];
    int previousInside = -1;
    bool previousCounted = false;
    for (int w = 0; w <= span; ++w) {
        if (w > 0)
            inside = (inside & ~byDistance[w - 1]) | byDistance[w + width];
        // In the results list (mode 0) a window sounding the same strings as
        // the one before would be the same entry, which the list's duplicate
        // test drops: it is judged alike. The connection output (mode 1)
        // writes every window it judges, so each one is judged.
        bool sameEntryAsBefore = mode == 0 && inside == previousInside;
        if (sameEntryAsBefore) {
            if (previousCounted)
                ++AnalysedCount;
            continue;
        }
        previousInside = inside;
        // Without Rivolti a window is skipped, uncounted, when nothing sounds
        // but string 0 or its bass is not the root.
        int bass = std::bit_width(unsigned(inside)) - 1;
        previousCounted = settings_.Rivolti || (inside > 1 && neck_.isRoot(bass, Fingering_[bass]));
        if (!previousCounted)
            continue;
        ++AnalysedCount;
        int played = 0;
        for (int strings = inside; strings; strings &= strings - 1) {
            played |= bits[std::countr_zero(unsigned(strings))];
        }
        if (inside != 0 && verdicts_.verdict(played) == 0)
            judgeWindow(inside, mode);
    }
}

void ChordSearch::judgeWindow(int inside, int mode) {
    const SearchSettings& o = settings_;
    int last = instrument_.lastString;
    ++statistics_.judged;
    // The rules that read only which strings sound come first: they are cheap.
    int pressed = std::popcount(unsigned(inside));
    if (o.NumMacCorPremCons && LongestRun(inside) < o.MinConsecutiveStrings)
        return;
    if (!o.Spezzati && IsBroken(inside))
        return;
    if (o.NumMinCorde && pressed < o.MinPressedStrings)
        return;
    if (o.NumMaxCordeDaPremere && pressed > o.MaxPressedStrings)
        return;
    MinFret = 30;
    for (int s = 0; s <= last; ++s) {
        int value = Fingering_[s];
        working_[s] = inside & (1 << s) ? value : FretOf(value) + kMuted;
        MinFret = std::min(MinFret, working_[s]);
    }
    bool accepted = (!o.PlettrabiliFunky || IsStrummable(working_, last)) &&
                    (!o.Pizzicati || IsOnePlusThree(working_, last)) &&
                    (!o.FiltraCorde || passesStringFilter()) &&
                    (!o.DropDue || IsDropTwo(working_, instrument_, chord_)) &&
                    (!o.ControllaDita || CountFingers(working_, last, MinFret) <= o.MaxFingers);
    if (accepted)
        record(mode, true);
}

void ChordSearch::judgeFullPosition(int mode) {
    const SearchSettings& o = settings_;
    int last = instrument_.lastString;
    ++statistics_.judged;
    // A full position is never an inversion, whatever Rivolti says.
    if (pitchClassAt(last, Fingering_[last]) != chord_.SearchKey)
        return;
    if (CheckTones() != 0)
        return;
    if (o.ControllaDita && CountFingers(working_, last, MinFret) > o.MaxFingers)
        return;
    if (o.Pizzicati)
        return;
    if (o.FiltraCorde && !passesStringFilter())
        return;
    int pressed = instrument_.stringCount();
    if (o.NumMinCorde && pressed < o.MinPressedStrings)
        return;
    if (o.NumMaxCordeDaPremere && pressed > o.MaxPressedStrings)
        return;
    if (o.DropDue && !IsDropTwo(working_, instrument_, chord_))
        return;
    record(mode, false);
}

void ChordSearch::record(int mode, bool fromWindow) {
    int bass = instrument_.lastString;
    while (bass >= 0 && IsMuted(working_[bass]))
        --bass;
    if (bass < 0)
        return;  // nothing sounds: not a position
    int bassClass = pitchClassAt(bass, working_[bass]);
    std::string slash = bassClass != chord_.SearchKey ? "\\" + NoteName(bassClass) : "";
    if (!slash.empty() && !settings_.Rivolti)
        return;
    if (settings_.Basso >= 0 && bassClass != PitchClass(settings_.Basso))
        return;
    std::string fretList = FretList(working_, instrument_.lastString);
    if (mode == 1) {
        ConnectionFound = true;
        if (onConnection)
            onConnection({fretList, slash, fromWindow, working_});
        return;
    }
    // The name and slash in 15 characters, then the fret list.
    std::string entry = TrimRight(caption_);
    entry.append(slash).resize(15, ' ');
    entry.append("[").append(fretList).append("]");
    if (!listed_.addUnlessListed(out_.entries, std::move(entry), !findsEachEntryOnce()))
        return;
    if (!out_.analysisLog.discards())
        out_.analysisLog.writeLine(" " + std::to_string(SelectedCount) + " " + out_.entries.back());
    if (out_.events)
        out_.events->resultsChanged();
    ++SelectedCount;
    AddTextDiagram();
    if (!out_.tablatureLog.discards())
        tablature_.AddTabColumn(working_, instrument_.lastString, out_.tablatureLog);
}

void ChordSearch::AddTextDiagram() {
    if (showsCounters())
        out_.events->countersShown(counters());
    if (!keepsTextDiagrams())
        return;
    if (!diagramHeading_) {
        std::string name = out_.namer ? out_.namer(formula_) : "";
        diagramHeading_ = name + NoteNamesText(chord_.SearchKey, formula_);
    }
    out_.analysisLog.writeLine(*diagramHeading_);
    WriteTextDiagram(diagram_, caption_, Fingering_, working_, MinFret, chord_.SearchKey,
                     instrument_, settings_);
    for (const std::string& line : diagram_) {
        if (out_.keepTextDiagrams)
            out_.textDiagrams.append(line).append(kLineEnd);
        out_.analysisLog.writeLine(line);
    }
    if (out_.keepTextDiagrams)
        out_.textDiagrams += kLineEnd;
    out_.analysisLog.writeLine("");
    out_.analysisLog.writeLine("");
    if (out_.events)
        out_.events->resultsChanged();
}

}  // namespace velmo
