#include "finder/chord_search.h"

#include <algorithm>
#include <bit>

#include "core/notes.h"
#include "core/text.h"
#include "finder/position_rules.h"

namespace velmo {

ChordSearch::ChordSearch(const Instrument& instrument, const SearchSettings& settings,
                         SearchOutputs outputs, RunControl& run)
    : instrument_(instrument), settings_(settings), out_(std::move(outputs)), run_(run) {}

std::string ChordSearch::counters() const {
    return std::to_string(SelectedCount) + "/" + std::to_string(AnalysedCount);
}

void ChordSearch::setChord(const SearchChord& chord) {
    chord_ = chord;
    chordPitchMask_ = chord.ChordPitchMask();
}

void ChordSearch::StartSearch(const std::string& caption, std::string_view formula, int firstKey) {
    StopRequested = false;
    caption_ = caption;
    formula_ = std::string(formula);
    for (int k = 0; k < 12; ++k) {
        int key = PitchClass(firstKey + k);
        caption_ = NoteName(key) + (caption_.size() > 2 ? caption_.substr(2) : "");
        if (out_.events)
            out_.events->keyStarted(key, caption_);
        out_.tablatureLog.writeLine("Ricerca delle posizioni di " + caption_);
        out_.analysisLog.writeLine("Ricerca delle posizioni di " + caption_);
        SelectedCount = 0;
        AnalysedCount = 0;
        setChord(BuildSearchChord(key, formula_));
        out_.Text1.clear();
        if (settings_.NotesPerString == 1) {
            if (settings_.PulisciListaAccordi && !settings_.InTutteLeTonalita)
                out_.List1.clear();
            if (out_.events)
                out_.events->resultsChanged();
            fretLimit_ = settings_.FretLimit();
            out_.tablatureLog.writeLine(caption_ + ":");
            Fingering_[0] = 0;
            EnumerateFrets(0);
            tablature_.Flush(instrument_.lastString, out_.tablatureLog);
            run_.reportProgress(1.0);
            if (out_.events)
                out_.events->keyFinished(counters());
        } else if (scalePositionSearch) {
            scalePositionSearch(key, caption_);
        }
        if (!settings_.InTutteLeTonalita)
            break;
    }
}

void ChordSearch::EnumerateFrets(int s) {
    while (Fingering_[s] < fretLimit_) {
        if (StopRequested)
            break;
        if (chordPitchMask_ & (1 << pitchClassAt(s, Fingering_[s]))) {
            if (s < instrument_.lastString) {
                Fingering_[s + 1] = 0;
                EnumerateFrets(s + 1);
            } else {
                EvaluatePosition(0);
            }
        }
        ++Fingering_[s];
        if (s == 1) {
            reportEnumerationProgress();
            if (!run_.keepGoing())
                StopRequested = true;
        }
    }
}

void ChordSearch::reportEnumerationProgress() {
    int first = Fingering_[0];
    int next = first + 1;
    while (next < first + 12 && !(chordPitchMask_ & (1 << pitchClassAt(0, next))))
        ++next;
    double limit = fretLimit_;
    int percent =
        int(first * 100 / limit) + int((Fingering_[1] / limit) * 100 * (next - first) / limit);
    if (percent > 100)
        percent = 99;
    run_.reportProgress(percent / 100.0);
}

int ChordSearch::playedPitchClasses() const {
    int played = 0;
    for (int s = 0; s <= instrument_.lastString; ++s) {
        if (Sounds(working_[s]))
            played |= 1 << pitchClassAt(s, working_[s]);
    }
    return played;
}

bool ChordSearch::TonesCovered(int required, int& count) {
    int played = playedPitchClasses();
    count = std::popcount(unsigned(played));
    int key = chord_.SearchKey;
    int covered = played;
    if (settings_.MascheraAttiva)
        covered |= RotateUp(settings_.VoicingMask, key) & required;
    if (settings_.EscludiAutomaticamenteLaV) {
        covered |= RotateUp(WithOptionalTones(RotateDown(covered, key)), key);
    }
    return (required & ~covered) == 0;
}

int ChordSearch::CheckTones() {
    int count = 0;
    bool covered = TonesCovered(chordPitchMask_, count);
    if (settings_.ToniPerVoicing) {
        return RotateDown(playedPitchClasses(), chord_.SearchKey) == settings_.VoicingMask ? 0 : -3;
    }
    if (settings_.MinVoicingTones <= count && count <= settings_.MaxVoicingTones) {
        return covered ? 0 : 3;
    }
    return covered ? -3 : 3;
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
    ConnectionFound = false;
    if (!run_.keepGoing())
        StopRequested = true;
    ++AnalysedCount;
    if (AnalysedCount % 1000 == 0 && out_.events)
        out_.events->countersShown(counters());
    working_ = Fingering_;
    if (CheckTones() > 0)
        return;
    int span = MeasureSpan();
    int fretSpan = settings_.FretSpan;
    if (span > 2 * fretSpan + 2)
        return;
    bool anyMuted =
        std::any_of(Fingering_.begin(), Fingering_.begin() + instrument_.stringCount(), IsMuted);
    if (span > fretSpan || anyMuted) {
        if (!settings_.estratti || span > fretSpan + settings_.ExtraSpan)
            return;
        int base = MinFret;
        --AnalysedCount;  // the windows are counted instead
        for (int w = 0; w <= span; ++w)
            judgeWindow(base + w, base + w + fretSpan, mode);
        MinFret = base;
    } else {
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

void ChordSearch::judgeWindow(int low, int high, int mode) {
    const SearchSettings& o = settings_;
    int last = instrument_.lastString;
    int pressed = 0, longest = 0, run = 0;
    bool started = false, gap = false, broken = false;
    MinFret = 30;
    for (int s = 0; s <= last; ++s) {
        int value = Fingering_[s];
        int fret = FretOf(value);
        bool outside = (fret < low || fret > high) && !(o.Apert && fret == 0);
        // A string muted in the position itself stays muted in every window.
        if (IsMuted(value) || outside) {
            working_[s] = fret + kMuted;
            run = 0;
            if (started)
                gap = true;
        } else {
            working_[s] = value;
            ++pressed;
            longest = std::max(longest, ++run);
            if (started && gap)
                broken = true;
            started = true;
        }
        MinFret = std::min(MinFret, working_[s]);
    }
    if (!o.Rivolti) {
        int bass = last;
        while (bass > 0 && IsMuted(working_[bass]))
            --bass;
        if (bass == 0 || pitchClassAt(bass, working_[bass]) != chord_.SearchKey)
            return;
    }
    ++AnalysedCount;
    bool accepted =
        CheckTones() == 0 && (!o.NumMacCorPremCons || longest >= o.MinConsecutiveStrings) &&
        (!broken || o.Spezzati) && (!o.PlettrabiliFunky || IsStrummable(working_, last)) &&
        (!o.Pizzicati || IsOnePlusThree(working_, last)) &&
        (!o.FiltraCorde || passesStringFilter()) &&
        (!o.DropDue || IsDropTwo(working_, instrument_, chord_)) &&
        (!o.NumMinCorde || pressed >= o.MinPressedStrings) &&
        (!o.NumMaxCordeDaPremere || pressed <= o.MaxPressedStrings) &&
        (!o.ControllaDita || CountFingers(working_, last, MinFret) <= o.MaxFingers);
    if (accepted)
        record(mode, true);
}

void ChordSearch::judgeFullPosition(int mode) {
    const SearchSettings& o = settings_;
    int last = instrument_.lastString;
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
    std::string fretList = FretList(working_, instrument_.lastString);
    if (mode == 1) {
        ConnectionFound = true;
        if (onConnection)
            onConnection({fretList, slash, fromWindow, working_});
        return;
    }
    std::string entry = PadRight(TrimRight(caption_) + slash, 15) + "[" + fretList + "]";
    if (HoldsEntryStartingWith(out_.List1, entry))
        return;
    out_.List1.push_back(entry);
    if (out_.events)
        out_.events->resultsChanged();
    out_.analysisLog.writeLine(" " + std::to_string(SelectedCount) + " " + entry);
    ++SelectedCount;
    AddTextDiagram();
    tablature_.AddTabColumn(working_, instrument_.lastString, out_.tablatureLog);
}

void ChordSearch::AddTextDiagram() {
    if (out_.events)
        out_.events->countersShown(counters());
    std::string name = out_.namer ? out_.namer(formula_) : "";
    out_.analysisLog.writeLine(name + NoteNamesText(chord_.SearchKey, formula_));
    for (const std::string& line : TextDiagram(caption_, Fingering_, working_, MinFret,
                                               chord_.SearchKey, instrument_, settings_)) {
        out_.Text1 += line + kLineEnd;
        out_.analysisLog.writeLine(line);
    }
    out_.Text1 += kLineEnd;
    out_.analysisLog.writeLine("");
    out_.analysisLog.writeLine("");
    if (out_.events)
        out_.events->resultsChanged();
}

}  // namespace velmo
