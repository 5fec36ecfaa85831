#include "finder/chords/reference_chord_search.h"

#include <algorithm>
#include <climits>

namespace velmo {

void ReferenceChordSearch::searchPositions() {
    long completions = 1;
    for (int s = instrument_.lastString; s >= 0; --s) {
        completions_[s] = completions;
        completions = std::min(completions * long(neck_.toneFrets[s].size()), long(INT_MAX));
    }
    EnumerateFrets(0);
}

void ReferenceChordSearch::EnumerateFrets(int s) {
    enumerateFrets(s, 0, FretRange{});
}

// The frets that widen a position's span: every fret, or with Apert the
// fretted ones only (open strings then never widen it).
ReferenceChordSearch::FretRange ReferenceChordSearch::FretRange::with(int fret, bool apert) const {
    if (apert && fret == 0)
        return *this;
    return {std::min(low, fret), std::max(high, fret)};
}

void ReferenceChordSearch::enumerateFrets(int s, int played, FretRange range) {
    const long widest = 2L * settings_.FretSpan + 2;
    for (int fret : neck_.toneFrets[s]) {
        if (StopRequested)
            break;
        Fingering_[s] = fret;
        FretRange widened = range.with(fret, settings_.Apert);
        if (widened.span() > widest) {
            // Every position completing this one is too wide: count them as judged.
            countAnalysed(completions_[s]);
        } else if (s < instrument_.lastString) {
            enumerateFrets(s + 1, played | neck_.pitchBit[s][fret], widened);
        } else {
            ++statistics_.built;
            // The span as MeasureSpan gives it: the range of the frets that widen it.
            MinFret = widened.high < widened.low ? 0 : widened.low;
            MaxFret = widened.high < widened.low ? 0 : widened.high;
            judgeCandidate(0, played | neck_.pitchBit[s][fret], false);
        }
        if (s == 1) {
            reportEnumerationProgress();
            if (!run_.keepGoing())
                StopRequested = true;
        }
    }
}

void ReferenceChordSearch::reportEnumerationProgress() {
    int first = Fingering_[0];
    int next = first + 1;
    // The step just taken on string 1.
    double second = Fingering_[1] + 1;
    while (next < first + 12 &&
           !(neck_.pitchMask & (1 << (instrument_.openStringPitch[0] + next) % 12)))
        ++next;
    double limit = neck_.fretLimit;
    int percent = int(first * 100 / limit) + int((second / limit) * 100 * (next - first) / limit);
    if (percent > 100)
        percent = 99;
    run_.reportProgress(percent / 100.0);
}

}  // namespace velmo
