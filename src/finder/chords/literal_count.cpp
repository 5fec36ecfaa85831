#include "finder/chords/literal_count.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

namespace velmo {
namespace {

// The frets of one string whose notes belong to a set of tones.
struct StringFrets {
    // widening[f]: how many of them below fret f widen the span; rootWidening
    // those that sound the root.
    std::array<int, 101> widening;
    std::array<int, 101> rootWidening;
    int open;      // the open string, when Apert keeps it from widening the span
    int rootOpen;  // the same, sounding the root
};

// The frets counted by `below` (below[f]: those below fret f) in [low, high],
// where 0 <= low and high < the fret limit.
int Between(const std::array<int, 101>& below, int low, int high) {
    return low <= high ? below[high + 1] - below[low] : 0;
}

// Counts wrap modulo the width of Count, which keeps the sums with negative
// terms exact whenever the count itself fits.
template <typename Count>
class LiteralCount {
public:
    LiteralCount(const ChordOnNeck& neck, const SearchSettings& settings)
        : neck_(neck),
          last_(neck.lastString),
          frets_(neck.fretLimit),
          span_(settings.FretSpan),
          widest_(settings.widestCut()),
          apert_(settings.Apert),
          rivolti_(settings.Rivolti),
          windowed_(settings.estratti && widest_ > span_) {}

    Count total(ToneVerdicts& verdicts);

private:
    // Over the combinations of the tone set: the windows counted minus one,
    // summed over those that are cut into windows.
    Count windowExcess(int toneSet);
    void layToneSet(int toneSet);
    // Combinations whose widening frets span at most `d` frets.
    Count spanAtMost(int d) const;
    // Their counted windows, summed.
    Count windowsSpanningAtMost(int d) const;
    // Over the combinations with every widening fret in [low, high], one of
    // them at the window's start or above: the windows from each start
    // between `first` and `last` whose bass is the root on a string other than 0.
    Count windowsFrom(int low, int high, int first, int last) const;
    // With Apert: the combinations with every widening fret in [low,
    // start - 1] and the open root as the bass of the window from `start`.
    Count openBassesBelow(int low, int start) const;

    const ChordOnNeck& neck_;
    int last_;
    int frets_;
    int span_;
    int widest_;
    bool apert_;
    bool rivolti_;
    bool windowed_;
    std::array<StringFrets, kMaxStrings> strings_;
};

template <typename Count>
Count LiteralCount<Count>::total(ToneVerdicts& verdicts) {
    Count combinations = 1;
    for (int s = 0; s <= last_; ++s)
        combinations *= neck_.toneFrets[s].size();
    if (!windowed_)
        return combinations;
    std::vector<int> tones;
    for (int pc = 0; pc < 12; ++pc) {
        if (neck_.pitchMask & (1 << pc))
            tones.push_back(1 << pc);
    }
    const int subsets = 1 << tones.size();
    auto pitchClasses = [&](int subset) {
        int mask = 0;
        for (std::size_t i = 0; i < tones.size(); ++i) {
            if (subset & (1 << i))
                mask |= tones[i];
        }
        return mask;
    };
    // weight[Q]: the sum over the sets P containing Q whose tones are not
    // missing of (-1)^|P - Q|, so that summing over the combinations that
    // sound only tones of Q, weighted, counts those whose tones are not missing.
    std::vector<long> weight(subsets);
    for (int subset = 0; subset < subsets; ++subset)
        weight[subset] = verdicts.verdict(pitchClasses(subset)) <= 0;
    for (int bit = 1; bit < subsets; bit <<= 1) {
        for (int subset = 0; subset < subsets; ++subset) {
            if (!(subset & bit))
                weight[subset] -= weight[subset | bit];
        }
    }
    Count count = combinations;
    for (int subset = 0; subset < subsets; ++subset) {
        if (weight[subset] != 0)
            count += Count(weight[subset]) * windowExcess(pitchClasses(subset));
    }
    return count;
}

template <typename Count>
void LiteralCount<Count>::layToneSet(int toneSet) {
    const int root = 1 << neck_.key;
    for (int s = 0; s <= last_; ++s) {
        StringFrets& string = strings_[s];
        const std::array<int, 100>& pitchBit = neck_.pitchBit[s];
        // The tone set holds chord tones only: its frets are chord-tone frets.
        bool open = apert_ && (pitchBit[0] & toneSet);
        string.open = open;
        string.rootOpen = open && pitchBit[0] == root;
        string.widening[0] = string.rootWidening[0] = 0;
        for (int fret = 0; fret < frets_; ++fret) {
            bool widens = (pitchBit[fret] & toneSet) && !(apert_ && fret == 0);
            string.widening[fret + 1] = string.widening[fret] + widens;
            string.rootWidening[fret + 1] =
                string.rootWidening[fret] + (widens && pitchBit[fret] == root);
        }
    }
}

template <typename Count>
Count LiteralCount<Count>::windowExcess(int toneSet) {
    layToneSet(toneSet);
    Count cut = spanAtMost(widest_) - spanAtMost(span_);
    Count windows = 0;
    if (rivolti_) {
        // No combination spans more frets than the neck has.
        for (int d = std::max(span_ + 1, 0); d <= std::min(widest_, frets_); ++d)
            windows += Count(d + 1) * (spanAtMost(d) - spanAtMost(d - 1));
    } else {
        windows = windowsSpanningAtMost(widest_) - windowsSpanningAtMost(span_);
    }
    return windows - cut;
}

template <typename Count>
Count LiteralCount<Count>::spanAtMost(int d) const {
    if (d < 0)
        return 0;
    // No widening fret at all: every string open (span 0).
    Count count = 1;
    for (int s = 0; s <= last_; ++s)
        count *= Count(strings_[s].open);
    // Lowest widening fret x: all within [x, x + d], less those within
    // [x + 1, x + d]. From the first x whose range reaches the fret limit the
    // terms cancel in pairs.
    const int clipped = std::max(0, frets_ - 1 - std::min(d, frets_));
    for (int x = 0; x <= std::min(clipped, frets_ - 1); ++x) {
        int high = std::min(x + std::min(d, frets_), frets_ - 1);
        Count from = 1, above = 1;
        for (int s = 0; s <= last_; ++s) {
            const StringFrets& string = strings_[s];
            from *= Count(string.open + Between(string.widening, x, high));
            above *=
                Count(string.open + (x == clipped ? 0 : Between(string.widening, x + 1, high)));
        }
        count += from - above;
    }
    return count;
}

template <typename Count>
Count LiteralCount<Count>::windowsSpanningAtMost(int d) const {
    if (d < 0)
        return 0;
    d = std::min(d, frets_);
    // Every string open: one window, its bass the lowest string.
    Count count = 0;
    if (last_ >= 1) {
        count = Count(strings_[last_].rootOpen);
        for (int s = 0; s < last_; ++s)
            count *= Count(strings_[s].open);
    }
    // Lowest widening fret x: the windows of the combinations within
    // [x, x + d] less those of the combinations within [x + 1, x + d], both
    // from x. From the first x whose range reaches the fret limit, the
    // combinations within [x + 1, ...] are those of x + 1 but for their window at x.
    const int clipped = std::max(0, frets_ - 1 - d);
    for (int x = 0; x < std::min(clipped, frets_); ++x) {
        int high = x + d;
        count += windowsFrom(x, high, x, high) - windowsFrom(x + 1, high, x, high);
    }
    if (clipped < frets_) {
        count += windowsFrom(clipped, frets_ - 1, clipped, frets_ - 1);
        for (int x = clipped; x < frets_; ++x)
            count -= windowsFrom(x + 1, frets_ - 1, x, x);
    }
    return count;
}

template <typename Count>
Count LiteralCount<Count>::windowsFrom(int low, int high, int first, int last) const {
    // Strings above the bass take any fret, strings below it only frets
    // outside the window (an open string with Apert lies in every window).
    std::array<Count, kMaxStrings + 1> above;
    std::array<int, kMaxStrings> frets;
    above[0] = 1;
    for (int s = 0; s <= last_; ++s) {
        frets[s] = Between(strings_[s].widening, low, high);
        if (strings_[s].open + frets[s] == 0)
            return 0;  // a string without a fret: no combination
        above[s + 1] = above[s] * Count(strings_[s].open + frets[s]);
    }
    Count count = 0;
    for (int start = first; start <= last; ++start) {
        // The window's frets; with FretSpan below 0 it holds only open strings.
        const int windowLow = std::max(start, low);
        const int windowHigh = int(std::min<long>(high, long(start) + span_));
        Count below = 1;
        for (int b = last_; b >= 1; --b) {
            const StringFrets& bass = strings_[b];
            int root = bass.rootOpen + Between(bass.rootWidening, windowLow, windowHigh);
            if (root != 0)
                count += above[b] * Count(root) * below;
            below *= Count(frets[b] - Between(bass.widening, windowLow, windowHigh));
        }
        if (apert_)
            count -= openBassesBelow(low, start);
    }
    return count;
}

template <typename Count>
Count LiteralCount<Count>::openBassesBelow(int low, int start) const {
    // An open bass leaves the highest fret to the other strings: these are
    // the combinations whose widening frets all lie below the window.
    std::array<Count, kMaxStrings + 1> above;
    above[0] = 1;
    for (int s = 0; s < last_; ++s) {
        const StringFrets& string = strings_[s];
        above[s + 1] = above[s] * Count(string.open + Between(string.widening, low, start - 1));
    }
    Count count = 0, below = 1;
    for (int b = last_; b >= 1; --b) {
        count += above[b] * Count(strings_[b].rootOpen) * below;
        below *= Count(Between(strings_[b].widening, low, start - 1));
    }
    return count;
}

// A combination counts at most as many windows as its span has frets plus
// one; while that many stay below 2^63, 64-bit counts are exact.
bool FitsIn64Bits(const ChordOnNeck& neck, const SearchSettings& settings) {
    long double bound = std::clamp(settings.widestCut(), 0, neck.fretLimit) + 1;
    for (int s = 0; s <= neck.lastString; ++s)
        bound *= neck.toneFrets[s].size();
    return bound < 0x1p63L;
}

}  // namespace

long LiteralAnalysedCount(const ChordOnNeck& neck, const SearchSettings& settings,
                          ToneVerdicts& verdicts) {
    if (FitsIn64Bits(neck, settings)) {
        std::uint64_t count = LiteralCount<std::uint64_t>(neck, settings).total(verdicts);
        return long(std::min(count, std::uint64_t(INT_MAX)));
    }
    // Up to 14 strings of 100 frets each.
    unsigned __int128 count = LiteralCount<unsigned __int128>(neck, settings).total(verdicts);
    return long(std::min(count, static_cast<unsigned __int128>(INT_MAX)));
}

}  // namespace velmo
