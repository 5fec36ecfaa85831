#include "finder/chords/window_source.h"

#include <algorithm>
#include <bitset>
#include <vector>

namespace velmo {
namespace {

// The window starts still open to a combination, as bits from fret 0.
using Starts = std::bitset<128>;

class SourceSearch {
public:
    SourceSearch(const Fingering& position, const ChordOnNeck& neck, const SearchSettings& settings,
                 ToneVerdicts& verdicts)
        : neck_(neck),
          settings_(settings),
          verdicts_(verdicts),
          span_(settings.FretSpan),
          widest_(settings.widestCut()),
          found_{position, 0} {}

    std::optional<WindowSource> run();

private:
    bool widens(int fret) const { return !(settings_.Apert && fret == 0); }
    // Places the muted strings from the i-th on, the frets ascending.
    bool place(std::size_t i, int low, int high, int played, const Starts& starts);
    bool accept(int low, int high, int played, const Starts& starts);

    const ChordOnNeck& neck_;
    const SearchSettings& settings_;
    ToneVerdicts& verdicts_;
    int span_;
    int widest_;
    WindowSource found_;
    std::vector<int> muted_;
};

std::optional<WindowSource> SourceSearch::run() {
    const Fingering& position = found_.candidate;
    int low = 99, high = -1, played = 0;
    for (int s = 0; s <= neck_.lastString; ++s) {
        int value = position[s];
        if (IsMuted(value)) {
            muted_.push_back(s);
            continue;
        }
        played |= neck_.pitchBit[s][value];
        if (widens(value)) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    // The window holds every sounding string that widens the span.
    int first = 0, lastStart = neck_.fretLimit - 1;
    if (high >= 0) {
        if (span_ < 0)
            return std::nullopt;  // no window holds a fretted string
        first = std::max(first, high - span_);
        lastStart = std::min(lastStart, low);
    }
    Starts starts;
    for (int start = first; start <= lastStart; ++start)
        starts.set(start);
    if (muted_.empty() || starts.none() || !place(0, low, high, played, starts))
        return std::nullopt;
    return found_;
}

bool SourceSearch::place(std::size_t i, int low, int high, int played, const Starts& starts) {
    if (i == muted_.size())
        return accept(low, high, played, starts);
    int s = muted_[i];
    for (int fret : neck_.toneFrets[s]) {
        // An open string with Apert lies in every window: it cannot be left out.
        if (!widens(fret))
            continue;
        int newLow = std::min(low, fret), newHigh = std::max(high, fret);
        if (newHigh - newLow > widest_) {
            if (fret > low)
                break;  // higher frets are wider still
            continue;
        }
        // The windows that would hold this fret are closed to the combination.
        Starts open = starts;
        if (span_ >= 0) {
            for (int start = std::max(fret - span_, 0); start <= fret; ++start)
                open.reset(start);
        }
        if (open.none())
            continue;
        found_.candidate[s] = fret;
        if (place(i + 1, newLow, newHigh, played | neck_.pitchBit[s][fret], open))
            return true;
    }
    return false;
}

bool SourceSearch::accept(int low, int high, int played, const Starts& starts) {
    if (high - low <= span_ || verdicts_.verdict(played) > 0)
        return false;
    // The windows of a combination start from its lowest widening fret up to its highest.
    for (int start = low; start <= high; ++start) {
        if (starts.test(start)) {
            found_.windowStart = start;
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<WindowSource> FirstWindowSource(const Fingering& position, const ChordOnNeck& neck,
                                              const SearchSettings& settings,
                                              ToneVerdicts& verdicts) {
    return SourceSearch(position, neck, settings, verdicts).run();
}

}  // namespace velmo
