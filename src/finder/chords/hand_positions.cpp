/*
 * Searches voicings by recursion over the strings, from the highest index down to 0, muting each
 * one or giving it a chord-tone fret. Branches whose bass, span or count of distinct frets already
 * rules them out are cut early. Each complete assignment is tested against the settings and the
 * hand model, and an accepted one is added to the caller's list and to judged_ together. After a
 * finished search that began with an empty list, shapes contained in fuller ones are removed.
 */
#include "finder/chords/hand_positions.h"

#include <algorithm>
#include <bit>

#include "finder/chords/playability.h"
#include "finder/chords/position_rules.h"

namespace velmo {
namespace {

constexpr int kFingers = 4;
constexpr int kCandidatesPerPoll = 64;
// How much harder the fuller shape may score and still replace a partial one; at 0 it may at most
// score the same.
constexpr int kFullerSlack = 0;
constexpr int kOpenPosition = 2;  // the frets where open chords are held

constexpr int Bit(int semitone) {
    return 1 << semitone;
}

bool IsFretted(int fret) {
    return fret > 0 && !IsMuted(fret);
}

// Whether any of the strings (bit s for string s) is open in the position.
bool SoundsOpen(const Fingering& position, int strings) {
    // Clearing the lowest set bit makes each pass handle one string: 0b1010 gives string 1, then
    // string 3.
    for (; strings; strings &= strings - 1) {
        if (position[std::countr_zero(unsigned(strings))] == 0)
            return true;
    }
    return false;
}

// Whether each of the strings lies next to a string the position frets.
bool BesideFretted(const Fingering& position, int strings) {
    for (; strings; strings &= strings - 1) {
        int s = std::countr_zero(unsigned(strings));
        bool below = s > 0 && IsFretted(position[s - 1]);
        bool above = s + 1 < kMaxStrings && IsFretted(position[s + 1]);
        if (!below && !above)
            return false;
    }
    return true;
}

}  // namespace

IntervalMask EssentialTones(const std::vector<int>& tones) {
    IntervalMask all = 0;
    for (int tone : tones)
        all |= Bit(PitchClass(tone));
    auto has = [&](int semitone) { return (all & Bit(semitone)) != 0; };
    IntervalMask essential = all | Bit(0);
    // Counts distinct pitch classes, so a doubled tone does not help to reach four: 0, 4, 7, 11
    // keeps 0, 4, 11.
    if (std::popcount(unsigned(all)) >= 4)
        essential &= ~Bit(7);
    bool seventh = has(10) || has(11);
    // These tests read all the tones, not what is left in essential, so an earlier omission cannot
    // change a later one. The tones 0, 4, 7, 10, 2, 5, 9 end as 0, 4, 9, 10.
    if (seventh && has(2) && (has(5) || has(9)))
        essential &= ~Bit(2);
    if (seventh && has(5) && has(9) && (has(3) || has(4)))
        essential &= ~Bit(5);
    return essential;
}

HandPositionSearch::HandPositionSearch(const Instrument& instrument, const SearchSettings& settings,
                                       const SearchChord& chord, RunControl& run)
    : instrument_(instrument), settings_(settings), chord_(chord), run_(run) {
    chordMask_ = chord.ChordPitchMask();
    // The essential tones are relative to the root; rotating them by the key makes them comparable
    // with the absolute pitch classes in Placed::played.
    required_ = RotateUp(EssentialTones(chord.tones), chord.SearchKey);
    wantedBass_ = settings.Basso >= 0 ? PitchClass(settings.Basso) : chord.SearchKey;
    int limit = std::clamp(settings.FretLimit(), 0, 99);
    for (int s = 0; s <= instrument.lastString; ++s) {
        // The limit is exclusive, so 12 gives frets 0 to 11. The ascending order built here is the
        // order in which place() tries them.
        for (int fret = 0; fret < limit; ++fret) {
            if (chordMask_ & Bit((instrument.openStringPitch[s] + fret) % 12))
                toneFrets_[s].push_back(fret);
        }
    }
}

bool HandPositionSearch::run(std::vector<FoundPosition>& found, bool& stopRequested) {
    found_ = &found;
    stopRequested_ = &stopRequested;
    stopped_ = stopRequested;
    std::size_t first = found.size();
    if (!stopped_ && !chord_.tones.empty())
        place(instrument_.lastString, Placed{});
    // The filter pairs found[i] with judged_[i], which holds only if both were empty at the start.
    // A stopped search leaves its list unfiltered.
    if (first == 0 && !stopped_)
        dropPartialShapes(found);
    return !stopped_;
}

// Looks at the caller's flag and the run control on every 64th fret tried. A stop is latched in
// stopped_, and since each level of place() asks here before its next fret, the whole recursion
// unwinds.
bool HandPositionSearch::keepGoing() {
    if (!stopped_ && ++sinceLastPoll_ >= kCandidatesPerPoll) {
        sinceLastPoll_ = 0;
        if (*stopRequested_ || !run_.keepGoing()) {
            stopped_ = true;
            *stopRequested_ = true;
        }
    }
    return !stopped_;
}

// Settles strings s down to 0, with placed summing up the strings above s. Each level extends its
// own copy, so backtracking has nothing to undo there; only position_ is shared and overwritten.
void HandPositionSearch::place(int s, const Placed& placed) {
    if (s < 0) {
        judge(placed);
        return;
    }
    position_[s] = kMuted;
    place(s - 1, placed);
    // The lowest sounding string carries the bass.
    bool bassString = placed.strings == 0;
    int span = std::max(settings_.FretSpan, 0);
    for (int fret : toneFrets_[s]) {
        if (!keepGoing())
            return;
        int pitchClass = (instrument_.openStringPitch[s] + fret) % 12;
        // Strings are settled from the highest index down, so the first one to sound is the bass.
        // A wanted bass overrides Rivolti here.
        if (bassString && pitchClass != wantedBass_ && (!settings_.Rivolti || settings_.Basso >= 0))
            continue;
        Placed next = placed;
        // Open strings leave low, high and frets alone, which lets low 0 mean that nothing is
        // fretted yet.
        if (fret > 0) {
            next.low = next.low == 0 ? fret : std::min(next.low, fret);
            next.high = std::max(next.high, fret);
            // Frets from 30 up share bit 30, which keeps the shift within an int.
            next.frets |= 1 << std::min(fret, 30);
            // Skips this fret but goes on, as a higher one may fit: with fret 7 held and a span of
            // 3, fret 3 fails and fret 4 passes.
            if (next.high - next.low > span || std::popcount(unsigned(next.frets)) > kFingers)
                continue;
        }
        next.played |= Bit(pitchClass);
        next.strings |= Bit(s);
        position_[s] = fret;
        place(s - 1, next);
    }
    position_[s] = kMuted;
}

void HandPositionSearch::judge(const Placed& placed) {
    ++built_;
    const SearchSettings& o = settings_;
    int last = instrument_.lastString;
    // required_ includes the root, so the all-muted position is rejected here and bassOf() is not
    // called with an empty string set.
    if ((placed.played & required_) != required_)
        return;
    int pressed = std::popcount(unsigned(placed.strings));
    if (o.NumMinCorde && pressed < o.MinPressedStrings)
        return;
    if (o.NumMaxCordeDaPremere && pressed > o.MaxPressedStrings)
        return;
    if (o.NumMacCorPremCons && LongestRun(placed.strings) < o.MinConsecutiveStrings)
        return;
    if (!o.Spezzati && IsBroken(placed.strings))
        return;
    for (int s = 0; s <= last && o.FiltraCorde; ++s) {
        if ((placed.strings & Bit(s)) && !o.stringAllowed(s))
            return;
    }
    if ((o.PlettrabiliFunky && !IsStrummable(position_, last)) ||
        (o.Pizzicati && !IsOnePlusThree(position_, last)) ||
        (o.DropDue && !IsDropTwo(position_, instrument_, chord_)))
        return;
    std::vector<int> frets(std::size_t(last) + 1);
    int minFret = 30;
    for (int s = 0; s <= last; ++s) {
        // MeasurePlayability takes any negative fret as a string that does not sound.
        frets[s] = IsMuted(position_[s]) ? -1 : position_[s];
        minFret = std::min(minFret, position_[s]);
    }
    Playability playability = MeasurePlayability(frets, instrument_, wantedBass_);
    if (playability.score > o.DifficoltaMassima)
        return;
    if (o.ControllaDita && playability.hand.fingersUsed > o.MaxFingers)
        return;
    found_->push_back({position_, position_, minFret, 0, false});
    const HandFingering& hand = playability.hand;
    judged_.push_back({placed.strings, bassOf(placed.strings), playability.score, hand.fingersUsed,
                       (hand.indexBarreStrings > 0 ? 1 : 0) + hand.otherBarres, placed.low});
}

// The bass is the highest set bit: strings 0b01110 give string 3. At least one bit must be set.
int HandPositionSearch::bassOf(int strings) const {
    int s = std::bit_width(unsigned(strings)) - 1;
    return (instrument_.openStringPitch[s] + position_[s]) % 12;
}

// A position is left out when another sounds all its strings as it does,
// and more, with the same bass, no more fingers and no harder: a chord book
// prints the fuller shape. Not when the fuller one adds an open string while
// the hand is up the neck (the closed shape is the one that moves), nor when
// it needs a barre more and each string it adds is muted here by the finger
// fretting beside it (the shell a guitarist plays to spare the barre).
void HandPositionSearch::dropPartialShapes(std::vector<FoundPosition>& found) {
    // Shapes are only marked here and removed afterwards, so indexes keep matching judged_ and a
    // marked shape can still rule out a smaller one. The fuller shape must have strictly more
    // strings, so two shapes cannot remove each other.
    std::vector<bool> partial(found.size(), false);
    for (std::size_t p = 0; p < found.size(); ++p) {
        for (std::size_t q = 0; q < found.size() && !partial[p]; ++q) {
            const Judged& a = judged_[p];
            const Judged& b = judged_[q];
            if (q == p || a.bass != b.bass || (a.strings & ~b.strings) != 0 ||
                a.strings == b.strings || b.score > a.score + kFullerSlack || b.fingers > a.fingers)
                continue;
            int added = b.strings & ~a.strings;
            if ((b.low > kOpenPosition && SoundsOpen(found[q].working, added)) ||
                (b.barres > a.barres && BesideFretted(found[p].working, added)))
                continue;
            bool same = true;
            for (int strings = a.strings; strings && same; strings &= strings - 1) {
                int s = std::countr_zero(unsigned(strings));
                same = found[p].working[s] == found[q].working[s];
            }
            partial[p] = same;
        }
    }
    // Compacts in place, keeping the order; kept never passes p, so no unread entry is
    // overwritten. judged_ is not compacted and no longer matches found by index afterwards.
    std::size_t kept = 0;
    for (std::size_t p = 0; p < found.size(); ++p) {
        if (!partial[p])
            found[kept++] = found[p];
    }
    found.resize(kept);
}

}  // namespace velmo
