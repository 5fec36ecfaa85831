#include "finder/chords/finger_numbers.h"

#include <algorithm>
#include <array>
#include <limits>

namespace velmo {
namespace {

constexpr int kFingers = 4;

// The widest fret gap between two fingers, by how many fingers apart they are.
constexpr std::array<int, kFingers> kMaxGap{0, 2, 3, 4};

// What a fingering costs the hand (see docs/finger-numbers.md).
constexpr double kStretchPerFret = 1.0;
constexpr double kSqueezePerFret = 0.5;
constexpr double kIndexBarre = 1.25;
constexpr double kOtherBarre = 1.5;
constexpr double kArch = 3.0;
constexpr double kUnderOtherBarre = 0.75;  // a string a later finger frets through a barre
constexpr double kCrossing = 0.5;
constexpr double kSpreadPerString = 0.5;   // two fingers on one fret, strings apart
constexpr double kCrowdedFret = 2.0;       // four fingers side by side on one fret
constexpr double kPerFingerNumber = 0.01;  // between equals, the lower fingers
constexpr double kNever = std::numeric_limits<double>::infinity();

struct Note {
    int fret;
    int string;  // index 0 the highest string
};

// What one finger holds in a fingering: one fret, on one string or, as a
// barre, on several.
struct FingerHold {
    bool used = false;
    int fret = 0;
    int bassString = 0;    // the holder's string nearest the bass (highest index)
    int trebleString = 0;  // and nearest the treble
    int strings = 0;
};

using Holds = std::array<FingerHold, kFingers + 1>;  // indexed by finger 1..4

Holds HoldsOf(const std::vector<Note>& notes, const std::vector<int>& finger) {
    Holds holds{};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        FingerHold& hold = holds[finger[i]];
        if (!hold.used) {
            hold = {true, notes[i].fret, notes[i].string, notes[i].string, 0};
        }
        hold.bassString = std::max(hold.bassString, notes[i].string);
        hold.trebleString = std::min(hold.trebleString, notes[i].string);
        ++hold.strings;
    }
    return holds;
}

// How a barre lies across the strings between its ends: each of them must be
// fretted higher by another finger (a higher fret sounds over it) or muted;
// an open string under it would sound the barre's fret. A middle, ring or
// little finger may arch over one string that a lower finger holds on a lower
// fret. The answer is the number of arched strings, or -1 when the barre
// cannot lie there; `through` counts the strings fretted higher under it.
int BarreArches(int finger, const FingerHold& hold, const std::vector<int>& frets,
                const std::vector<int>& fingerOf, int& through) {
    int arches = 0;
    through = 0;
    for (int s = hold.trebleString + 1; s < hold.bassString; ++s) {
        int fret = frets[s];
        if (fret > hold.fret)
            ++through;
        if (fret < 0 || fret > hold.fret)
            continue;
        if (fret == hold.fret && fingerOf[s] == finger)
            continue;
        if (fret == 0 || fret == hold.fret || finger == 1)
            return -1;
        ++arches;
    }
    return arches <= 1 ? arches : -1;
}

bool WithinReach(const Holds& holds) {
    for (int a = 1; a <= kFingers; ++a) {
        for (int b = a + 1; b <= kFingers; ++b) {
            if (holds[a].used && holds[b].used && holds[b].fret - holds[a].fret > kMaxGap[b - a])
                return false;
        }
    }
    return true;
}

// The fingering of the notes with `finger`: what it costs the hand (infinity
// when it does not fit) and its barres.
HandFingering Judge(const std::vector<Note>& notes, const std::vector<int>& finger,
                    const std::vector<int>& frets) {
    HandFingering hand;
    Holds holds = HoldsOf(notes, finger);
    if (!WithinReach(holds)) {
        hand.cost = kNever;
        return hand;
    }
    std::vector<int> fingerOf(frets.size(), 0);
    for (std::size_t i = 0; i < notes.size(); ++i)
        fingerOf[notes[i].string] = finger[i];
    double cost = 0;
    int previous = 0;
    for (int f = 1; f <= kFingers; ++f) {
        const FingerHold& hold = holds[f];
        if (!hold.used)
            continue;
        ++hand.fingersUsed;
        // Strings on the index's fret are the index's to barre.
        if (hold.strings > 1 && f > 1 && holds[1].used && hold.fret == holds[1].fret) {
            hand.cost = kNever;
            return hand;
        }
        if (hold.strings > 1) {
            int through = 0;
            int arches = BarreArches(f, hold, frets, fingerOf, through);
            if (arches < 0) {
                hand.cost = kNever;
                return hand;
            }
            hand.arches += arches;
            cost += arches * kArch;
            if (f == 1) {
                hand.indexBarreStrings = hold.bassString - hold.trebleString + 1;
                cost += kIndexBarre;
            } else {
                // Only the index lies flat enough for other fingers to press through it.
                ++hand.otherBarres;
                cost += kOtherBarre + through * kUnderOtherBarre;
            }
        }
        if (previous > 0) {
            // Neighbouring fingers rest one fret apart per finger between them.
            int natural = f - previous;
            int gap = hold.fret - holds[previous].fret;
            cost += gap > natural ? (gap - natural) * kStretchPerFret
                                  : (natural - gap) * kSqueezePerFret;
            // Side by side on one fret, two fingers reach a string apart with
            // ease; further apart the hand turns.
            int apart = holds[previous].trebleString - hold.bassString;
            if (gap == 0 && apart > 2)
                cost += (apart - 2) * kSpreadPerString;
        }
        // A middle, ring or little finger on a lower fret than a later finger,
        // but on a string nearer the treble, crosses over it.
        for (int later = f + 1; f > 1 && later <= kFingers; ++later) {
            const FingerHold& other = holds[later];
            if (other.used && hold.fret < other.fret && hold.bassString < other.bassString)
                cost += kCrossing;
        }
        cost += f * kPerFingerNumber;
        previous = f;
    }
    if (hand.fingersUsed == kFingers && holds[1].fret == holds[kFingers].fret)
        cost += kCrowdedFret;
    hand.cost = cost;
    return hand;
}

// Tries every fingering of the notes (sorted by fret, bass side first) in
// which the finger numbers never go down, and a finger keeps to one fret;
// keeps the cheapest.
class FingeringSearch {
public:
    FingeringSearch(const std::vector<Note>& notes, const std::vector<int>& frets)
        : notes_(notes), frets_(frets), finger_(notes.size()) {
        best_.cost = kNever;
        best_.playable = false;
    }

    HandFingering cheapest() {
        place(0);
        return best_;
    }
    const std::vector<int>& fingers() const { return bestFingers_; }

private:
    void place(std::size_t i) {
        if (i == notes_.size()) {
            HandFingering hand = Judge(notes_, finger_, frets_);
            if (hand.cost < best_.cost) {
                best_ = hand;
                bestFingers_ = finger_;
            }
            return;
        }
        int lowest = i == 0 ? 1 : finger_[i - 1];
        for (int f = lowest; f <= kFingers; ++f) {
            if (i > 0 && f == finger_[i - 1] && notes_[i].fret != notes_[i - 1].fret)
                continue;
            finger_[i] = f;
            place(i + 1);
        }
    }

    const std::vector<Note>& notes_;
    const std::vector<int>& frets_;
    std::vector<int> finger_;
    HandFingering best_;
    std::vector<int> bestFingers_;
};

}  // namespace

HandFingering FingerHand(const std::vector<int>& frets) {
    std::vector<Note> notes;
    for (int s = 0; s < int(frets.size()); ++s) {
        if (frets[s] > 0)
            notes.push_back({frets[s], s});
    }
    std::sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) {
        return a.fret != b.fret ? a.fret < b.fret : a.string > b.string;
    });
    HandFingering hand;
    hand.fingers.assign(frets.size(), 0);
    if (notes.empty())
        return hand;
    FingeringSearch search(notes, frets);
    HandFingering chosen = search.cheapest();
    bool playable = chosen.cost != kNever;
    if (playable)
        hand = chosen;
    hand.playable = playable;
    hand.fingers.assign(frets.size(), 0);
    for (std::size_t i = 0; i < notes.size(); ++i)
        hand.fingers[notes[i].string] = playable ? search.fingers()[i] : kNoFinger;
    return hand;
}

std::vector<int> FingerNumbers(const std::vector<int>& frets) {
    return FingerHand(frets).fingers;
}

std::string FingerText(int finger) {
    if (finger == kNoFinger)
        return "?";
    return finger > 0 ? std::to_string(finger) : "";
}

}  // namespace velmo
