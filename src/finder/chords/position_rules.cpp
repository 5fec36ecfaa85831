/*
 * Rules judged on one fingering, with the bit arithmetic for string sets and pitch-class masks;
 * nothing is kept between calls. A higher index is a lower string, so the search for the bass
 * starts at lastString and steps towards 0. LowerNeighbour looks one string towards the bass and
 * stays in range at the last string by returning that string's own value.
 */
#include "finder/chords/position_rules.h"

#include <array>
#include <bit>

namespace velmo {
namespace {

constexpr int Bit(int semitone) {
    return 1 << semitone;
}

// The lowest sounding string, or -1 when nothing sounds.
int BassString(const Fingering& working, int lastString) {
    int s = lastString;
    while (s >= 0 && IsMuted(working[s]))
        --s;
    return s;
}

// The string below s, where the last string counts as its own lower neighbour.
int LowerNeighbour(const Fingering& working, int s, int lastString) {
    return working[s == lastString ? s : s + 1];
}

}  // namespace

int LongestRun(int strings) {
    int length = 0;
    // Each round takes the lowest string off every run, so the rounds last as long as the longest
    // run: 1101 becomes 1000, then 0, which gives 2.
    for (; strings; strings &= strings << 1)
        ++length;
    return length;
}

bool IsBroken(int strings) {
    // An empty set has no lowest bit to shift down to, and the shift would be as wide as the type.
    if (strings == 0)
        return false;
    int shifted = strings >> std::countr_zero(unsigned(strings));
    // A set without gaps is now all ones from bit 0, and adding 1 clears them: 11 & 100 is 0, but
    // 101 & 110 is not.
    return (shifted & (shifted + 1)) != 0;
}

int RotateUp(int mask, int semitones) {
    int k = PitchClass(semitones);
    // Bits pushed past 11 come back at the bottom: bit 10 moved up 3 lands on bit 1.
    return ((mask << k) | (mask >> (12 - k))) & 0xFFF;
}

int RotateDown(int mask, int semitones) {
    return RotateUp(mask, 12 - PitchClass(semitones));
}

IntervalMask WithOptionalTones(IntervalMask present) {
    IntervalMask covered = present | Bit(0) | Bit(7);
    // Tones added by earlier steps count in later ones, so the order matters. With 3, 5 and 8
    // present, the step for 5 adds 11, and the step for 8 then adds 4 but not 10.
    auto has = [&](int semitone) { return (covered & Bit(semitone)) != 0; };
    if (has(1))
        covered |= Bit(4) | Bit(10);
    if (has(3) && has(4))
        covered |= Bit(10);
    if (has(5))
        covered |= has(3) ? Bit(11) | Bit(7) | Bit(3) : Bit(10);
    if (has(6))
        covered |= Bit(4);
    if (has(8))
        covered |= has(11) ? Bit(4) : Bit(4) | Bit(10);
    return covered;
}

int CountFingers(const Fingering& working, int lastString, int minFret) {
    bool barre = true;
    bool seen = false;
    for (int s = 0; s <= lastString; ++s) {
        int value = working[s];
        if (IsMuted(value)) {
            int below = LowerNeighbour(working, s, lastString);
            // A muted string leaves the barre possible if its lower neighbour is fretted above
            // minFret; otherwise, once a fretted string has been seen, it rules the barre out.
            if (s == lastString || (below > minFret && below < 100))
                continue;
            if (seen)
                barre = false;
            seen = false;
        } else if (value > 0) {
            seen = true;
        } else {
            barre = false;
        }
    }
    // Step 1 already ruled the barre out when any string is open.
    int fingers = 0;
    bool barreFingerPlaced = false;
    for (int s = 0; s <= lastString; ++s) {
        int value = working[s];
        if (!IsFretted(value))
            continue;
        // Frets 1 1 2 3 3 1 with minFret 1 take four fingers: one for the three strings on fret 1,
        // and one for each of the others.
        if (barre && value == minFret && barreFingerPlaced)
            continue;
        if (value == minFret)
            barreFingerPlaced = true;
        ++fingers;
    }
    return fingers;
}

bool IsDropTwo(const Fingering& working, const Instrument& instrument, const SearchChord& chord) {
    if (chord.ToneCount() != 4)
        return false;
    int bass = BassString(working, instrument.lastString);
    if (bass < 0)
        return false;
    int b = working[bass] + instrument.openPitch(bass);
    int k = 0;
    while (k < 4 && PitchClass(chord.ToneOffset(k)) != PitchClass(b))
        ++k;
    if (k == 4)
        return false;
    int t0 = chord.ToneOffset(0), t1 = chord.ToneOffset(1);
    int t2 = chord.ToneOffset(2), t3 = chord.ToneOffset(3);
    // Row k holds the exact pitches wanted above the bass when tone k is lowest. For offsets 0, 4,
    // 7, 11 with tone 0 in the bass they are b + 7, b + 11 and b + 16.
    const std::array<std::array<int, 3>, 4> above{{
        {b - t0 + t2, b - t0 + t3, b - t0 + t1 + 12},
        {b - t1 + t3, b + 12 - t1 + t0, b + 12 - t1 + t2},
        {b + 12 - t2 + t0, b + 12 - t2 + t1, b + 12 - t2 + t3},
        {b + 12 - t3 + t1, b + 12 - t3 + t2, b + 24 - t3 + t0},
    }};
    int matched = 0;
    for (int s = bass - 1; s >= 0; --s) {
        if (IsMuted(working[s]))
            continue;
        // The count is tested first, so a fifth sounding string fails without reading past the
        // row.
        if (matched == 3 || working[s] + instrument.openPitch(s) != above[k][matched])
            return false;
        ++matched;
    }
    return matched == 3;
}

bool IsStrummable(const Fingering& working, int lastString) {
    bool sounded = false;
    bool blocked = false;
    for (int s = 0; s <= lastString; ++s) {
        if (IsMuted(working[s])) {
            // From string 0 down, 3 x 2 passes because the fretted 2 lies below the muted string;
            // 3 x 0 is blocked there and fails at the open string.
            if (!IsFretted(LowerNeighbour(working, s, lastString)) && sounded)
                blocked = true;
        } else {
            if (blocked)
                return false;
            sounded = true;
        }
    }
    return true;
}

bool IsOnePlusThree(const Fingering& working, int lastString) {
    int s = BassString(working, lastString);
    if (s < 0)
        return false;
    for (--s; s >= 0 && IsMuted(working[s]); --s) {
    }
    int run = 0;
    for (; s >= 0 && Sounds(working[s]); --s)
        ++run;
    for (; s >= 0 && IsMuted(working[s]); --s) {
    }
    // The gap after the bass may be empty, so four adjacent strings pass too; a sounding string
    // beyond the three stops s short of -1.
    return run == 3 && s < 0;
}

}  // namespace velmo
