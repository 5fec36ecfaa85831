#include "finder/chords/playability.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/catalogue.h"
#include "core/notes.h"
#include "finder/chords/chord_picture.h"
#include "finder/chords/fingering.h"

namespace velmo {
namespace {

// The weights of the hand model (docs/playability.md).
constexpr double kPerFinger = 1.75;
constexpr double kFullBarre = 1.75;  // the index across five strings or more
constexpr double kPartialBarre = 2.25;
constexpr double kOtherBarre = 2.75;
constexpr double kArch = 3.0;
constexpr double kOpenBesideBarre = 1.5;  // a barre's edge touches the open string beside it
constexpr double kStretchPerFretWidth = 1.75;
constexpr double kComfortableWidths = 2.0;  // what the hand covers at rest
constexpr double kHeightPerFret = 0.9;
constexpr int kComfortableHeight = 5;
constexpr double kInnerMuted = 5.0;
constexpr double kTrebleMuted = 3.0;
constexpr double kBassMuted = 1.5;
constexpr double kThinPerString = 4.0;
constexpr int kFullStrings = 4;
constexpr double kWrongBass = 6.0;
// Open strings while the hand is up the neck: each one, and more the further
// the hand is away, but together no more than kMostForOpen, for they need no
// finger (the high shapes chord books print ring three or four of them).
constexpr double kOpenUpTheNeck = 1.5;
constexpr double kOpenPerFretAway = 0.8;
constexpr double kMostForOpen = 7.0;
constexpr int kOpenPosition = 2;  // the frets where open chords are held

// Where fret n lies from the nut, in scale lengths: each fret is narrower
// than the one before by the twelfth root of two.
double FromNut(int fret) {
    return 1.0 - std::pow(2.0, -fret / 12.0);
}

// The length frets lo..hi cover, in widths of the first fret.
double CoveredWidths(int lo, int hi) {
    return (FromNut(hi) - FromNut(lo - 1)) / FromNut(1);
}

}  // namespace

Playability MeasurePlayability(const std::vector<int>& frets, const Instrument& instrument,
                               int wantedBass) {
    Playability measured;
    int strings = std::min(int(frets.size()), instrument.stringCount());
    int bass = -1, treble = -1, lo = 0, hi = 0, sounding = 0;
    for (int s = 0; s < strings; ++s) {
        if (frets[s] < 0)
            continue;
        ++sounding;
        bass = s;
        if (treble < 0)
            treble = s;
        if (frets[s] > 0) {
            lo = lo == 0 ? frets[s] : std::min(lo, frets[s]);
            hi = std::max(hi, frets[s]);
        }
    }
    measured.hand = FingerHand(frets);
    if (sounding == 0 || !measured.hand.playable)
        return measured;
    PlayabilityParts& parts = measured.parts;
    const HandFingering& hand = measured.hand;
    parts.fingers = kPerFinger * hand.fingersUsed;
    if (hand.indexBarreStrings > 0)
        parts.barres += hand.indexBarreStrings >= 5 ? kFullBarre : kPartialBarre;
    parts.barres += kOtherBarre * hand.otherBarres + kArch * hand.arches;
    for (int s = 1; s < strings; ++s) {
        bool barred = hand.fingers[s] > 0 &&
                      std::count(hand.fingers.begin(), hand.fingers.end(), hand.fingers[s]) > 1;
        if (barred && frets[s - 1] == 0)
            parts.barres += kOpenBesideBarre;
    }
    if (lo > 0) {
        parts.stretch =
            kStretchPerFretWidth * std::max(0.0, CoveredWidths(lo, hi) - kComfortableWidths);
        parts.height = kHeightPerFret * std::max(0, lo - kComfortableHeight);
    }
    for (int s = 0; s < strings; ++s) {
        if (frets[s] == 0 && lo > kOpenPosition)
            parts.open += kOpenUpTheNeck + kOpenPerFretAway * (lo - kOpenPosition);
        if (frets[s] >= 0)
            continue;
        parts.muted += s > bass ? kBassMuted : s < treble ? kTrebleMuted : kInnerMuted;
    }
    parts.open = std::min(parts.open, kMostForOpen);
    parts.thin = kThinPerString * std::max(0, kFullStrings - sounding);
    int lowest = (instrument.openStringPitch[bass] + frets[bass]) % 12;
    if (wantedBass >= 0 && lowest != wantedBass)
        parts.bass = kWrongBass;
    measured.score = int(std::lround(parts.total()));
    return measured;
}

int EntryPlayability(std::string_view entry, const Instrument& instrument, int wantedBass) {
    std::optional<std::vector<int>> frets =
        ChordEntryFrets(EntryRest(entry), instrument.stringCount());
    if (!frets)
        return kUnplayable;
    std::string rootText;
    if (wantedBass < 0)
        wantedBass = EntryRoot(EntryName(entry), rootText);
    return MeasurePlayability(*frets, instrument, wantedBass).score;
}

std::string PlayabilityCaption(std::string_view entry, const Instrument& instrument) {
    int score = EntryPlayability(entry, instrument);
    return score == kUnplayable ? "difficolt\xE0 -" : "difficolt\xE0 " + std::to_string(score);
}

void OrderByPlayability(PositionList& list, std::size_t from, const Instrument& instrument) {
    if (from >= list.size())
        return;
    std::vector<std::pair<int, std::string>> scored;
    scored.reserve(list.size() - from);
    for (std::size_t i = from; i < list.size(); ++i)
        scored.emplace_back(EntryPlayability(list[i], instrument), std::move(list[i]));
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < scored.size(); ++i)
        list[from + i] = std::move(scored[i].second);
}

}  // namespace velmo
