/*
 * Positions are built by depth-first recursion: place chooses what a string takes, placeMuted and
 * placeFret update a copy of the state, and descend stores the value, then moves one string down
 * or calls judge. Two readings of a branch travel together as flags, a whole combination and a
 * window, and the branch ends once canComplete finds neither left. Accepted positions are packed
 * by keep into sortable numbers; run sorts and unpacks them for the caller, and repeats the walk
 * while keep had to leave some out. The table from fillTonesToAccept must be ready before the
 * first walk, since the cuts read it.
 */
#include "finder/chords/position_enumeration.h"

#include <algorithm>

#include "finder/chords/position_rules.h"
#include "finder/chords/window_source.h"

namespace velmo {

namespace {

constexpr int kNodesPerPoll = 16;
constexpr std::int8_t kNeverAccepted = 99;

}  // namespace

// positionsHeld is raised to at least 1: with 0, keep would cut its buffer to nothing and then
// read its last element.
PositionEnumeration::PositionEnumeration(const Instrument& instrument,
                                         const SearchSettings& settings, const SearchChord& chord,
                                         const ChordOnNeck& neck, ToneVerdicts& verdicts,
                                         RunControl& run, std::size_t positionsHeld)
    : instrument_(instrument),
      settings_(settings),
      chord_(chord),
      neck_(neck),
      verdicts_(verdicts),
      run_(run),
      last_(neck.lastString),
      windows_(settings.estratti && settings.widestCut() > settings.FretSpan),
      positionsHeld_(std::max<std::size_t>(positionsHeld, 1)) {}

bool PositionEnumeration::run(const std::function<void(const FoundPosition&)>& found,
                              bool& stopRequested) {
    stopRequested_ = &stopRequested;
    if (stopRequested)
        return false;
    fillTonesToAccept();
    after_.reset();
    do {
        above_.reset();
        kept_.clear();
        enumerate();
        // A stopped walk leaves the buffer incomplete, so nothing from it is handed over.
        if (stopped_) {
            stopRequested = true;
            return false;
        }
        // The literal enumeration's order: string 0 first, frets ascending,
        // then the windows of one combination from the lowest.
        std::sort(kept_.begin(), kept_.end());
        for (Kept kept : kept_) {
            found(unpack(kept));
            if (stopRequested)
                return false;
        }
        // The next run resumes exactly where this one ended, since the last position handed over
        // is the limit in above_. With positionsHeld_ 2 and positions arriving as 5, 1, 7, 3, 2,
        // the fifth makes keep drop 5 and 7 and set above_ to 3; this run hands over 1, 2, 3 and
        // the next takes only what lies above 3.
        if (!kept_.empty())
            after_ = kept_.back();
    } while (above_);
    return true;
}

void PositionEnumeration::keep(const Fingering& enumerated, const Fingering& working,
                               int windowStart) {
    // Frets and the window start must lie in 0..127, or they would run into the neighbouring
    // field's bits. Strings past last_ are packed as 0, so the layout is the same for any
    // instrument.
    Kept kept = 0;
    for (int s = 0; s < kMaxStrings; ++s)
        kept = kept << kFretBits | unsigned(s <= last_ ? enumerated[s] : 0);
    kept = kept << kFretBits | unsigned(windowStart);
    for (int s = 0; s < kMaxStrings; ++s)
        kept = kept << 1 | unsigned(s <= last_ && IsMuted(working[s]));
    if ((after_ && kept <= *after_) || (above_ && kept > *above_))
        return;
    if (kept_.size() == 2 * positionsHeld_) {
        // Only the lowest share stays; the rest waits for the next run.
        auto share = kept_.begin() + std::ptrdiff_t(positionsHeld_);
        // nth_element puts the highest of the lowest positionsHeld_ numbers at the end of the
        // share, so after the erase back() is the new limit.
        std::nth_element(kept_.begin(), share - 1, kept_.end());
        kept_.erase(share, kept_.end());
        above_ = kept_.back();
        if (kept > *above_)
            return;
    }
    kept_.push_back(kept);
}

// Fields come off the lowest bits first, the reverse of keep's order, hence the loops from the
// last string. Only the enumerated frets are stored, so the two fingerings given to keep must
// agree on the sounding strings.
FoundPosition PositionEnumeration::unpack(Kept kept) const {
    FoundPosition position;
    auto take = [&kept](int bits) {
        int value = int(kept & ((Kept(1) << bits) - 1));
        kept >>= bits;
        return value;
    };
    int muted = 0;
    for (int s = kMaxStrings - 1; s >= 0; --s)
        muted |= take(1) << s;
    position.windowStart = take(kFretBits);
    for (int s = kMaxStrings - 1; s >= 0; --s) {
        int fret = take(kFretBits);
        if (s <= last_) {
            position.enumerated[s] = fret;
            position.working[s] = fret + (muted & (1 << s) ? kMuted : 0);
        }
    }
    position.fromWindow = muted != 0;
    // MinFret as the position was judged: a window's lowest sounding fret (30
    // at most), a whole position's lowest fret that widens its span.
    int lowest = position.fromWindow ? 30 : 99;
    for (int s = 0; s <= last_; ++s) {
        int value = position.working[s];
        if (Sounds(value) && (position.fromWindow || !(settings_.Apert && value == 0)))
            lowest = std::min(lowest, value);
    }
    // A whole position of open strings under Apert leaves lowest at 99, which becomes 0 as in
    // judgeWhole.
    position.minFret = position.fromWindow || lowest < 99 ? lowest : 0;
    return position;
}

void PositionEnumeration::enumerate() {
    const SearchSettings& o = settings_;
    int strings = last_ + 1;
    bool filtered = false;
    for (int s = 0; s <= last_; ++s)
        filtered |= !o.stringAllowed(s);
    Placed start;
    // A whole combination sounds every string, so its string count is known before the walk;
    // canComplete checks the counts for windows only.
    start.whole = !o.Pizzicati && !(o.FiltraCorde && filtered) &&
                  (!o.NumMinCorde || strings >= o.MinPressedStrings) &&
                  (!o.NumMaxCordeDaPremere || strings <= o.MaxPressedStrings);
    start.window = windows_;
    if (canComplete(last_ + 1, start))
        place(last_, start);
}

// Each set is worked out from its supersets with one tone more: 0 if it passes, else at most one
// more than its cheapest superset. If only the full set of a three-tone chord passes, two tones
// get 1, one tone 2 and the empty set 3.
void PositionEnumeration::fillTonesToAccept() {
    tonesToAccept_.fill(kNeverAccepted);
    const int chord = neck_.pitchMask;
    // Supersets come before their subsets in descending order.
    for (int played = chord;; played = (played - 1) & chord) {
        std::int8_t fewest = verdicts_.verdict(played) == 0 ? 0 : kNeverAccepted;
        for (int missing = chord & ~played; missing; missing &= missing - 1) {
            int further = tonesToAccept_[played | (missing & -missing)];
            fewest = std::int8_t(std::min<int>(fewest, further + 1));
        }
        tonesToAccept_[played] = fewest;
        // Stepping on from the empty set would wrap round to the full chord and never end.
        if (played == 0)
            break;
    }
}

bool PositionEnumeration::keepGoing() {
    if (stopped_)
        return false;
    // The caller's flag is read at every call, RunControl only at every sixteenth. Once stopped_
    // is set it stays set, so the loops further up end at their next check.
    if (++sinceLastPoll_ == kNodesPerPoll) {
        sinceLastPoll_ = 0;
        if (!run_.keepGoing())
            stopped_ = true;
    }
    stopped_ = stopped_ || *stopRequested_;
    return !stopped_;
}

void PositionEnumeration::place(int s, const Placed& placed) {
    const SearchSettings& o = settings_;
    if (placed.window) {
        if (!keepGoing())
            return;
        placeMuted(s, placed);
    }
    // An excluded string may still be muted, so this test comes after placeMuted.
    if (o.FiltraCorde && !o.stringAllowed(s))
        return;
    const std::vector<int>& frets = neck_.toneFrets[s];
    auto first = frets.begin(), end = frets.end();
    if (o.Apert && first != end && *first == 0) {
        // An open string with Apert never widens the span.
        if (!keepGoing())
            return;
        placeFret(s, 0, placed);
        ++first;
    }
    if (o.FretSpan < 0)
        return;  // no window holds a fretted string
    // With low 5, high 7 and FretSpan 4, frets 3 to 9 remain: 3 makes the span 3..7 and 9 makes it
    // 5..9. The binary searches need the string's frets in ascending order.
    if (placed.high >= 0) {
        // Every sounding fret that widens the span lies in one window.
        first = std::lower_bound(first, end, long(placed.high) - o.FretSpan);
        end = std::upper_bound(first, end, long(placed.low) + o.FretSpan);
    }
    for (auto fret = first; fret != end; ++fret) {
        if (!keepGoing())
            return;
        // The lowest string's loop is the outermost, so its share done stands for the whole walk.
        if (s == last_)
            run_.reportProgress(double(fret - first) / double(end - first));
        placeFret(s, *fret, placed);
    }
}

void PositionEnumeration::placeMuted(int s, const Placed& placed) {
    Placed next = placed;
    next.muted = true;
    next.whole = false;
    // The gap is remembered for the strings still to come: without Spezzati, placeFret gives the
    // window up when one of them sounds. From the bass up, x 3 2 x keeps its window and 3 x 2
    // loses it.
    next.gap = placed.pressed > 0;
    next.run = 0;
    descend(s, kMuted, next);
}

void PositionEnumeration::placeFret(int s, int fret, const Placed& placed) {
    const SearchSettings& o = settings_;
    Placed next = placed;
    if (!(o.Apert && fret == 0)) {
        next.low = std::min(placed.low, fret);
        next.high = std::max(placed.high, fret);
    }
    if (placed.pressed == 0) {
        // The bass: a whole combination's is the root on the lowest string; a
        // window's is the root on a string other than 0, unless Rivolti.
        bool root = neck_.isRoot(s, fret);
        next.whole = placed.whole && root;
        next.window = placed.window && (o.Rivolti || (s >= 1 && root));
    }
    if (placed.gap && !o.Spezzati)
        next.window = false;
    next.played |= neck_.pitchBit[s][fret];
    ++next.pressed;
    ++next.run;
    next.longest = std::max(next.longest, next.run);
    descend(s, fret, next);
}

// String s takes `value`; the branch goes on to the next string down, or is
// judged once every string is placed, unless no completion can pass.
void PositionEnumeration::descend(int s, int value, Placed& next) {
    position_[s] = value;
    // canComplete may clear next.window, so it must run before place, which mutes a string only
    // while that flag is set.
    if (!canComplete(s, next))
        return;
    if (s == 0)
        judge(next);
    else
        place(s - 1, next);
}

bool PositionEnumeration::canComplete(int s, Placed& placed) const {
    // Strings 0..s-1 are still to be placed.
    const SearchSettings& o = settings_;
    // A string adds at most one pitch class, so a set needing more tones than there are strings
    // left is lost.
    if (tonesToAccept_[placed.played] > s)
        return false;
    if (placed.window) {
        int lowestBass = o.Rivolti ? 0 : 1;
        // Each test assumes the best that s more strings can give. Without Rivolti string 0 cannot
        // be the bass, so nothing sounding at s = 1 ends the window. With MinConsecutiveStrings 4,
        // a run of 1 and s = 2 reach only 3, which fails unless longest is already 4.
        if ((placed.pressed == 0 && s - 1 < lowestBass) ||
            (o.NumMinCorde && placed.pressed + s < o.MinPressedStrings) ||
            (o.NumMaxCordeDaPremere && placed.pressed > o.MaxPressedStrings) ||
            (o.NumMacCorPremCons &&
             std::max(placed.longest, placed.run + s) < o.MinConsecutiveStrings)) {
            placed.window = false;
        }
    }
    return placed.whole || placed.window;
}

void PositionEnumeration::judge(const Placed& placed) {
    ++built_;
    if (!placed.muted) {
        if (placed.whole)
            judgeWhole(placed);
    } else if (placed.window && placed.pressed > 0)
        judgeWindow(placed);
}

void PositionEnumeration::judgeWhole(const Placed& placed) {
    const SearchSettings& o = settings_;
    ++judged_;
    if (verdicts_.verdict(placed.played) != 0)
        return;
    // When high is still -1 no fret widened the span, and low would be its starting 99.
    int minFret = placed.high < 0 ? 0 : placed.low;
    if (o.ControllaDita && CountFingers(position_, last_, minFret) > o.MaxFingers)
        return;
    if (o.DropDue && !IsDropTwo(position_, instrument_, chord_))
        return;
    keep(position_, position_, 0);
}

void PositionEnumeration::judgeWindow(const Placed& placed) {
    const SearchSettings& o = settings_;
    ++judged_;
    if (verdicts_.verdict(placed.played) != 0)
        return;
    // Open strings count here even with Apert, unlike in judgeWhole: sounding frets 0 2 3 give 0,
    // not 2.
    int minFret = 30;
    for (int s = 0; s <= last_; ++s) {
        if (Sounds(position_[s]))
            minFret = std::min(minFret, position_[s]);
    }
    bool accepted = (!o.PlettrabiliFunky || IsStrummable(position_, last_)) &&
                    (!o.Pizzicati || IsOnePlusThree(position_, last_)) &&
                    (!o.DropDue || IsDropTwo(position_, instrument_, chord_)) &&
                    (!o.ControllaDita || CountFingers(position_, last_, minFret) <= o.MaxFingers);
    if (!accepted)
        return;
    // The source is looked for only after the tests on the position alone have passed. Without one
    // the position is dropped, and its muted strings would have no frets to record.
    std::optional<WindowSource> source = FirstWindowSource(position_, neck_, settings_, verdicts_);
    if (!source)
        return;
    Fingering working = position_;
    for (int s = 0; s <= last_; ++s) {
        if (IsMuted(working[s]))
            working[s] = source->candidate[s] + kMuted;
    }
    keep(source->candidate, working, source->windowStart);
}

}  // namespace velmo
