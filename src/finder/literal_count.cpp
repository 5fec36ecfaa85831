#include "finder/literal_count.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

namespace velmo {
namespace {

// Counts wrap modulo 2^64, which keeps the sums with negative terms exact
// whenever the count itself fits: it does for every instrument of up to 14 strings.
using Count = std::uint64_t;

// The frets of one string whose notes belong to a set of tones.
struct StringFrets {
    // widening[f]: how many of them below fret f widen the span; rootWidening
    // those that sound the root.
    std::array<Count, 101> widening{};
    std::array<Count, 101> rootWidening{};
    Count open = 0;      // the open string, when Apert keeps it from widening the span
    Count rootOpen = 0;  // the same, sounding the root
};

class LiteralCount {
public:
    LiteralCount(const ChordOnNeck& neck, const SearchSettings& settings)
        : neck_(neck),
          last_(neck.lastString),
          frets_(neck.fretLimit),
          span_(settings.FretSpan),
          widest_(std::min(2 * settings.FretSpan + 2, settings.FretSpan + settings.ExtraSpan)),
          apert_(settings.Apert),
          rivolti_(settings.Rivolti),
          windowed_(settings.estratti && widest_ > span_) {}

    Count total(ToneVerdicts& verdicts);

private:
    // Over the combinations of the tone set: the windows counted minus one,
    // summed over those that are cut into windows.
    Count windowExcess(int toneSet);
    void layToneSet(int toneSet);
    // Frets of string s in [low, high] that widen the span.
    Count widening(int s, int low, int high) const;
    Count rootWidening(int s, int low, int high) const;
    // Combinations whose widening frets span at most `d` frets.
    Count spanAtMost(int d) const;
    // Their counted windows, summed.
    Count windowsSpanningAtMost(int d) const;
    // Combinations with every widening fret in [low, high], one of them at
    // `start` or above, whose window from `start` has the root as its bass on
    // a string other than 0.
    Count rootBasses(int low, int high, int start) const;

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

Count LiteralCount::total(ToneVerdicts& verdicts) {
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

void LiteralCount::layToneSet(int toneSet) {
    for (int s = 0; s <= last_; ++s) {
        StringFrets& string = strings_[s];
        string = StringFrets{};
        std::array<Count, 100> at{}, rootAt{};
        for (int fret : neck_.toneFrets[s]) {
            if (!(neck_.pitchBit[s][fret] & toneSet))
                continue;
            bool root = neck_.isRoot(s, fret);
            if (apert_ && fret == 0) {
                string.open = 1;
                string.rootOpen = root;
            } else {
                at[fret] = 1;
                rootAt[fret] = root;
            }
        }
        for (int fret = 0; fret < frets_; ++fret) {
            string.widening[fret + 1] = string.widening[fret] + at[fret];
            string.rootWidening[fret + 1] = string.rootWidening[fret] + rootAt[fret];
        }
    }
}

Count LiteralCount::widening(int s, int low, int high) const {
    low = std::max(low, 0);
    high = std::min(high, frets_ - 1);
    return low > high ? 0 : strings_[s].widening[high + 1] - strings_[s].widening[low];
}

Count LiteralCount::rootWidening(int s, int low, int high) const {
    low = std::max(low, 0);
    high = std::min(high, frets_ - 1);
    return low > high ? 0 : strings_[s].rootWidening[high + 1] - strings_[s].rootWidening[low];
}

Count LiteralCount::windowExcess(int toneSet) {
    layToneSet(toneSet);
    Count cut = spanAtMost(widest_) - spanAtMost(span_);
    Count windows = 0;
    if (rivolti_) {
        for (int d = std::max(span_ + 1, 0); d <= widest_; ++d)
            windows += Count(d + 1) * (spanAtMost(d) - spanAtMost(d - 1));
    } else {
        windows = windowsSpanningAtMost(widest_) - windowsSpanningAtMost(span_);
    }
    return windows - cut;
}

Count LiteralCount::spanAtMost(int d) const {
    if (d < 0)
        return 0;
    // No widening fret at all: every string open (span 0).
    Count count = 1;
    for (int s = 0; s <= last_; ++s)
        count *= strings_[s].open;
    // Lowest widening fret x: all within [x, x + d], less those within [x + 1, x + d].
    for (int x = 0; x < frets_; ++x) {
        Count from = 1, above = 1;
        for (int s = 0; s <= last_; ++s) {
            from *= strings_[s].open + widening(s, x, x + d);
            above *= strings_[s].open + widening(s, x + 1, x + d);
        }
        count += from - above;
    }
    return count;
}

Count LiteralCount::windowsSpanningAtMost(int d) const {
    if (d < 0)
        return 0;
    // Every string open: one window, its bass the lowest string.
    Count count = 0;
    if (last_ >= 1) {
        count = strings_[last_].rootOpen;
        for (int s = 0; s < last_; ++s)
            count *= strings_[s].open;
    }
    // Lowest widening fret x, windows from x up to the highest one.
    for (int x = 0; x < frets_; ++x) {
        int high = std::min(x + d, frets_ - 1);
        for (int start = x; start <= high; ++start)
            count += rootBasses(x, high, start) - rootBasses(x + 1, high, start);
    }
    return count;
}

Count LiteralCount::rootBasses(int low, int high, int start) const {
    // The window's frets; with FretSpan below 0 it holds only open strings.
    const int windowLow = std::max(low, start);
    const int windowHigh = std::min(high, start + span_);
    // Strings above the bass take any fret, strings below it only frets
    // outside the window (an open string with Apert lies in every window).
    std::array<Count, kMaxStrings + 1> above{}, below{};
    above[0] = 1;
    for (int s = 0; s < last_; ++s)
        above[s + 1] = above[s] * (strings_[s].open + widening(s, low, high));
    below[last_] = 1;
    for (int s = last_; s > 1; --s) {
        below[s - 1] = below[s] * (widening(s, low, high) - widening(s, windowLow, windowHigh));
    }
    Count count = 0;
    for (int b = 1; b <= last_; ++b) {
        Count bass = strings_[b].rootOpen + rootWidening(b, windowLow, windowHigh);
        count += above[b] * bass * below[b];
    }
    if (!apert_)
        return count;
    // An open bass leaves the highest fret to the other strings: take away the
    // combinations whose widening frets all lie below the window.
    above[0] = 1;
    for (int s = 0; s < last_; ++s)
        above[s + 1] = above[s] * (strings_[s].open + widening(s, low, start - 1));
    below[last_] = 1;
    for (int s = last_; s > 1; --s)
        below[s - 1] = below[s] * widening(s, low, start - 1);
    for (int b = 1; b <= last_; ++b)
        count -= above[b] * strings_[b].rootOpen * below[b];
    return count;
}

}  // namespace

long LiteralAnalysedCount(const ChordOnNeck& neck, const SearchSettings& settings,
                          ToneVerdicts& verdicts) {
    Count count = LiteralCount(neck, settings).total(verdicts);
    return long(std::min(count, Count(INT_MAX)));
}

}  // namespace velmo
