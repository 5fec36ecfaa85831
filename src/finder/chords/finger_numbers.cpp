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
constexpr double kOtherBarre = 3.0;
constexpr double kCrossing = 0.5;
constexpr double kPerFingerNumber = 0.01;  // between equals, the lower fingers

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

// A barre lies across every string between its ends: each of them must be
// fretted higher by another finger, since an open string under it would sound
// the barre's fret. A muted string may lie under it when the string below it
// is fretted higher: that finger damps it.
bool BarreLiesFlat(const FingerHold& hold, const std::vector<int>& frets) {
    for (int s = hold.trebleString + 1; s < hold.bassString; ++s) {
        bool damped = frets[s] < 0 && frets[s + 1] > hold.fret;
        if (frets[s] != hold.fret && frets[s] <= hold.fret && !damped)
            return false;
    }
    return true;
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

// The cost of a fingering that fits the hand, or infinity when it does not.
double HandCost(const Holds& holds, const std::vector<int>& frets) {
    if (!WithinReach(holds))
        return std::numeric_limits<double>::infinity();
    double cost = 0;
    int previous = 0;
    for (int f = 1; f <= kFingers; ++f) {
        const FingerHold& hold = holds[f];
        if (!hold.used)
            continue;
        if (hold.strings > 1) {
            if (!BarreLiesFlat(hold, frets))
                return std::numeric_limits<double>::infinity();
            cost += f == 1 ? kIndexBarre : kOtherBarre;
        }
        if (previous > 0) {
            // Neighbouring fingers rest one fret apart per finger between them.
            int natural = f - previous;
            int gap = hold.fret - holds[previous].fret;
            cost += gap > natural ? (gap - natural) * kStretchPerFret
                                  : (natural - gap) * kSqueezePerFret;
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
    return cost;
}

// Tries every fingering of the notes (sorted by fret, bass side first) in
// which the finger numbers never go down, and a finger keeps to one fret;
// keeps the cheapest.
class FingeringSearch {
public:
    FingeringSearch(const std::vector<Note>& notes, const std::vector<int>& frets)
        : notes_(notes), frets_(frets), finger_(notes.size()) {}

    std::vector<int> cheapest() {
        place(0);
        return best_;
    }

private:
    void place(std::size_t i) {
        if (i == notes_.size()) {
            double cost = HandCost(HoldsOf(notes_, finger_), frets_);
            if (cost < bestCost_) {
                bestCost_ = cost;
                best_ = finger_;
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
    std::vector<int> best_;
    double bestCost_ = std::numeric_limits<double>::infinity();
};

}  // namespace

std::vector<int> FingerNumbers(const std::vector<int>& frets) {
    std::vector<Note> notes;
    for (int s = 0; s < int(frets.size()); ++s) {
        if (frets[s] > 0)
            notes.push_back({frets[s], s});
    }
    std::sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) {
        return a.fret != b.fret ? a.fret < b.fret : a.string > b.string;
    });
    std::vector<int> chosen = FingeringSearch(notes, frets).cheapest();
    std::vector<int> fingers(frets.size(), 0);
    for (std::size_t i = 0; i < notes.size(); ++i)
        fingers[notes[i].string] = chosen.empty() ? kNoFinger : chosen[i];
    return fingers;
}

std::string FingerText(int finger) {
    if (finger == kNoFinger)
        return "?";
    return finger > 0 ? std::to_string(finger) : "";
}

}  // namespace velmo
