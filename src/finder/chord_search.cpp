/*
 * Searches the neck for positions of a chord, in one key or all twelve, and lists those that pass
 * the settings. StartSearch builds the tables for a key, then enumerateFrets tries the chord tones
 * string by string and judgeCandidate sorts the results. Narrow positions are judged whole; wider
 * ones, and those with muted strings, are cut into windows of neighbouring frets. Both ways end in
 * record. EvaluatePosition judges a fingering set from outside by the same rules. Fingering_ holds
 * the candidate and working_ the form being judged; setChord has to come first, as it fills the
 * pitch bits and clears the cached verdicts.
 */
#include "finder/chord_search.h"

#include <algorithm>
#include <bit>
#include <climits>

#include "base/text.h"
#include "core/notes.h"
#include "finder/position_rules.h"

namespace velmo {

ChordSearch::ChordSearch(const Instrument& instrument, const SearchSettings& settings,
                         SearchOutputs outputs, RunControl& run)
    : instrument_(instrument), settings_(settings), out_(std::move(outputs)), run_(run) {}

std::string ChordSearch::counters() const {
    return std::to_string(SelectedCount) + "/" + std::to_string(AnalysedCount);
}

// Lies outside the verdicts -3, 0 and 3 and still fits the cache's 8-bit type.
constexpr std::int8_t kUnknownVerdict = 127;

void ChordSearch::setChord(const SearchChord& chord) {
    chord_ = chord;
    chordPitchMask_ = chord.ChordPitchMask();
    for (int s = 0; s <= instrument_.lastString; ++s) {
        for (int fret = 0; fret < 100; ++fret)
            pitchBit_[s][fret] = 1 << pitchClassAt(s, fret);
    }
    // A verdict depends on the chord's key and tones, so those of the chord before must not
    // survive.
    verdicts_.fill(kUnknownVerdict);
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
        nextCountersShown_ = 1000;
        setChord(BuildSearchChord(key, formula_));
        out_.Text1.clear();
        if (settings_.NotesPerString == 1) {
            // In a run over all keys the list is not emptied here, since each key would wipe out
            // the results of the one before.
            if (settings_.PulisciListaAccordi && !settings_.InTutteLeTonalita)
                out_.List1.clear();
            // The duplicate check has to match List1 as it now stands, including entries kept from
            // earlier searches.
            listed_.rebuild(out_.List1);
            if (out_.events)
                out_.events->resultsChanged();
            // Frets from 100 up would read as muted strings.
            int fretLimit = std::min(settings_.FretLimit(), 100);
            // Needs the pitch bits from setChord. A string without chord tones gets an empty list,
            // and then no position can be completed.
            for (int s = 0; s <= instrument_.lastString; ++s) {
                toneFrets_[s].clear();
                for (int fret = 0; fret < fretLimit; ++fret) {
                    if (chordPitchMask_ & pitchBit_[s][fret])
                        toneFrets_[s].push_back(fret);
                }
            }
            fretLimit_ = fretLimit;
            long completions = 1;
            // completions_[s] is the number of ways to fill the strings after s. With 3, 4 and 5
            // tones on the last three strings it holds 20, 5 and 1 there. The cap keeps the
            // product from overflowing.
            for (int s = instrument_.lastString; s >= 0; --s) {
                completions_[s] = completions;
                completions = std::min(completions * long(toneFrets_[s].size()), long(INT_MAX));
            }
            out_.tablatureLog.writeLine(caption_ + ":");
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
    enumerateFrets(s, 0, FretRange{});
}

// The frets that widen a position's span: every fret, or with Apert the
// fretted ones only (open strings then never widen it).
ChordSearch::FretRange ChordSearch::FretRange::with(int fret, bool apert) const {
    if (apert && fret == 0)
        return *this;
    return {std::min(low, fret), std::max(high, fret)};
}

// Depth first from string 0, carrying the pitch classes and the fret range down so that a finished
// position needs no second pass. The range can only widen, so a branch that is too wide is cut at
// once.
void ChordSearch::enumerateFrets(int s, int played, FretRange range) {
    // The same bound as in judgeCandidate: with FretSpan 3 it is 8, so frets 1 and 10 on two
    // strings end the branch.
    const int widest = 2 * settings_.FretSpan + 2;
    for (int fret : toneFrets_[s]) {
        if (StopRequested)
            break;
        Fingering_[s] = fret;
        FretRange widened = range.with(fret, settings_.Apert);
        if (widened.span() > widest) {
            // Every position completing this one is too wide: count them as judged.
            countAnalysed(completions_[s]);
        } else if (s < instrument_.lastString) {
            enumerateFrets(s + 1, played | pitchBit_[s][fret], widened);
        } else {
            // The span as MeasureSpan gives it: the range of the frets that widen it.
            MinFret = widened.high < widened.low ? 0 : widened.low;
            MaxFret = widened.high < widened.low ? 0 : widened.high;
            // Every string has a fret here, so none is muted.
            judgeCandidate(0, played | pitchBit_[s][fret], false);
        }
        // Once for each fret tried on string 1: often enough to show progress, and the poll also
        // happens when whole branches are cut and no candidate is judged.
        if (s == 1) {
            reportEnumerationProgress();
            if (!run_.keepGoing())
                StopRequested = true;
        }
    }
}

void ChordSearch::countAnalysed(long count) {
    AnalysedCount = int(std::min(AnalysedCount + count, long(INT_MAX)));
    if (AnalysedCount >= nextCountersShown_) {
        // The next full thousand above the count: after a jump to 2345 it is 3000, so one large
        // batch shows the counters once.
        nextCountersShown_ = (AnalysedCount / 1000 + 1) * 1000;
        if (out_.events)
            out_.events->countersShown(counters());
    }
}

void ChordSearch::reportEnumerationProgress() {
    int first = Fingering_[0];
    int next = first + 1;
    // The step just taken on string 1.
    double second = Fingering_[1] + 1;
    // Looks for the next chord tone on string 0, at most an octave up, to know how much of the
    // neck the present first fret stands for.
    while (next < first + 12 && !(chordPitchMask_ & (1 << pitchClassAt(0, next))))
        ++next;
    double limit = fretLimit_;
    // With limit 15, first fret 3, next tone at 5 and fret 5 on string 1: 20 + int(6 / 15 * 100 *
    // 2 / 15) = 25 percent.
    int percent = int(first * 100 / limit) + int((second / limit) * 100 * (next - first) / limit);
    if (percent > 100)
        percent = 99;
    run_.reportProgress(percent / 100.0);
}

// Reads working_, not Fingering_, so working_ must be set before the call.
int ChordSearch::playedPitchClasses() const {
    int played = 0;
    for (int s = 0; s <= instrument_.lastString; ++s) {
        if (Sounds(working_[s]))
            played |= pitchBit_[s][working_[s]];
    }
    return played;
}

bool ChordSearch::covers(int played, int required, int& count) const {
    // Counts distinct pitch classes really played, before the tones excused below are added.
    count = std::popcount(unsigned(played));
    int key = chord_.SearchKey;
    int covered = played;
    // Tones in VoicingMask count as present even when no string plays them. The mask is relative
    // to the root, hence the rotation by the key.
    if (settings_.MascheraAttiva)
        covered |= RotateUp(settings_.VoicingMask, key) & required;
    if (settings_.EscludiAutomaticamenteLaV) {
        // Turned down to the root and back, as the optional tones are reckoned from the root.
        covered |= RotateUp(WithOptionalTones(RotateDown(covered, key)), key);
    }
    return (required & ~covered) == 0;
}

bool ChordSearch::TonesCovered(int required, int& count) {
    return covers(playedPitchClasses(), required, count);
}

// 0 accepts, 3 rejects the candidate with all its windows, and -3 refuses it as it stands but lets
// its windows be tried. With at most 4 tones allowed, a covered chord of 5 gives -3, since fewer
// strings may still fit; missing tones give 3, since muting strings adds none.
int ChordSearch::verdictFor(int played) const {
    if (settings_.ToniPerVoicing) {
        return RotateDown(played, chord_.SearchKey) == settings_.VoicingMask ? 0 : -3;
    }
    int count = 0;
    bool covered = covers(played, chordPitchMask_, count);
    if (settings_.MinVoicingTones <= count && count <= settings_.MaxVoicingTones) {
        return covered ? 0 : 3;
    }
    return covered ? -3 : 3;
}

// Many candidates share a set of pitch classes, so each set is worked out once per chord and
// looked up by its bits.
int ChordSearch::cachedVerdict(int played) {
    std::int8_t& verdict = verdicts_[played];
    if (verdict == kUnknownVerdict)
        verdict = std::int8_t(verdictFor(played));
    return verdict;
}

int ChordSearch::CheckTones() {
    return cachedVerdict(playedPitchClasses());
}

int ChordSearch::MeasureSpan() {
    MinFret = MaxFret = FretOf(Fingering_[0]);
    for (int s = 1; s <= instrument_.lastString; ++s) {
        int fret = FretOf(Fingering_[s]);
        if (settings_.Apert && fret == 0)
            continue;
        // With Apert an open string 0 must not count as the lowest fret: 0, 3, 5 gives MinFret 3
        // and a span of 2, against 5 without Apert.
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
    // Comes before playedPitchClasses, which reads working_.
    working_ = Fingering_;
    int played = playedPitchClasses();
    MeasureSpan();
    bool muted =
        std::any_of(Fingering_.begin(), Fingering_.begin() + instrument_.stringCount(), IsMuted);
    judgeCandidate(mode, played, muted);
}

// The caller must have set Fingering_, MinFret and MaxFret for this candidate.
void ChordSearch::judgeCandidate(int mode, int played, bool anyMuted) {
    ConnectionFound = false;
    // Asking every few candidates keeps the window answering within microseconds.
    if (++sinceLastPoll_ == kCandidatesPerPoll) {
        sinceLastPoll_ = 0;
        if (!run_.keepGoing())
            StopRequested = true;
    }
    countAnalysed(1);
    if (cachedVerdict(played) > 0)
        return;
    int span = MaxFret - MinFret;
    int fretSpan = settings_.FretSpan;
    if (span > 2 * fretSpan + 2)
        return;
    if (span > fretSpan || anyMuted) {
        // With FretSpan 3 and ExtraSpan 2 a span of 5 is cut into windows and 6 is dropped;
        // without estratti both are dropped.
        if (!settings_.estratti || span > fretSpan + settings_.ExtraSpan)
            return;
        int base = MinFret;
        --AnalysedCount;  // the windows are counted instead
        judgeWindows(base, span, mode);
        // judgeWindow overwrites MinFret with the lowest fret of its own window.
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
    // Only the distances up to reach are read, so only those are cleared.
    std::fill_n(byDistance.begin(), reach + 1, 0);
    int always = 0;
    for (int s = 0; s <= instrument_.lastString; ++s) {
        int value = Fingering_[s];
        if (IsMuted(value))
            continue;
        bits[s] = pitchBit_[s][value];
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
    // With base 3, width 3 and span 5 the windows run from frets 3-6 to 8-11.
    for (int w = 0; w <= span; ++w) {
        if (w > 0)
            inside = (inside & ~byDistance[w - 1]) | byDistance[w + width];
        // A window sounding the same strings as the one before is judged alike.
        if (inside == previousInside) {
            // A repeated window still counts as analysed if the one before it did, though it is
            // not judged again.
            if (previousCounted)
                ++AnalysedCount;
            continue;
        }
        previousInside = inside;
        // Without Rivolti a window is skipped, uncounted, when nothing sounds
        // but string 0 or its bass is not the root.
        int bass = std::bit_width(unsigned(inside)) - 1;
        previousCounted = settings_.Rivolti || (inside > 1 && pitchBit_[bass][Fingering_[bass]] ==
                                                                  1 << chord_.SearchKey);
        if (!previousCounted)
            continue;
        ++AnalysedCount;
        int played = 0;
        // Each step clears the lowest set bit, so the loop visits just the sounding strings.
        for (int strings = inside; strings; strings &= strings - 1) {
            played |= bits[std::countr_zero(unsigned(strings))];
        }
        if (inside != 0 && cachedVerdict(played) == 0)
            judgeWindow(inside, mode);
    }
}

namespace {

// The longest run of adjacent strings in a set of strings.
int LongestRun(int strings) {
    // Each pass shortens every run by one, so the number of passes is the longest run: 110111
    // becomes 100110, then 000100, then 0, giving 3.
    int length = 0;
    for (; strings; strings &= strings << 1)
        ++length;
    return length;
}

// Whether muted strings lie between sounding ones.
bool IsBroken(int strings) {
    // An unbroken set shifted down has the form 0111, and adding 1 leaves no common bit; 1011 plus
    // 1 is 1100 and shares one. The set must not be empty, which judgeWindows sees to.
    int shifted = strings >> std::countr_zero(unsigned(strings));
    return (shifted & (shifted + 1)) != 0;
}

}  // namespace

void ChordSearch::judgeWindow(int inside, int mode) {
    const SearchSettings& o = settings_;
    int last = instrument_.lastString;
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
        // FretOf first takes off any muting already there, so kMuted is not added twice.
        working_[s] = inside & (1 << s) ? value : FretOf(value) + kMuted;
        MinFret = std::min(MinFret, working_[s]);
    }
    // All these rules read working_, and CountFingers also needs MinFret, so the loop above has to
    // finish first.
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
    // A full position is never an inversion, whatever Rivolti says.
    if (pitchClassAt(last, Fingering_[last]) != chord_.SearchKey)
        return;
    // CheckTones reads working_, which judgeCandidate has just set to the whole fingering.
    if (CheckTones() != 0)
        return;
    if (o.ControllaDita && CountFingers(working_, last, MinFret) > o.MaxFingers)
        return;
    // With Pizzicati no full position is accepted; such positions can come only from windows.
    if (o.Pizzicati)
        return;
    if (o.FiltraCorde && !passesStringFilter())
        return;
    // Every string sounds here, open ones included, so the count is simply the number of strings.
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
    // The bass is the lowest string that sounds, so the search starts at the highest index and
    // passes over muted ones.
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
    // In mode 1 the caller gets the position at once; the list, the selected count and the
    // diagrams are left alone.
    if (mode == 1) {
        ConnectionFound = true;
        if (onConnection)
            onConnection({fretList, slash, fromWindow, working_});
        return;
    }
    std::string entry = PadRight(TrimRight(caption_) + slash, 15) + "[" + fretList + "]";
    // Comes before SelectedCount rises, so a repeat changes neither the list nor the count.
    if (listed_.holdsEntryStartingWith(entry))
        return;
    out_.List1.push_back(entry);
    listed_.add(entry);
    if (out_.events)
        out_.events->resultsChanged();
    // Logged before the count goes up, so the first position of a key has number 0.
    out_.analysisLog.writeLine(" " + std::to_string(SelectedCount) + " " + entry);
    ++SelectedCount;
    // Draws from working_ and MinFret, which must still describe the position just recorded.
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
