// The smoothest path through a chord progression: one position for every
// chord, among those the chord search finds, so that the whole progression
// moves the voices least. A step costs the voice movement between the two
// positions plus a hand-shift cost for each fret the lowest fret moves, and
// every chosen position its difficulty (playability.h) times a factor. The
// search is an exact dynamic programme over the positions of consecutive
// chords.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/input_prompt.h"
#include "base/run_control.h"
#include "core/instrument.h"
#include "finder/chords/search_settings.h"

namespace velmo {

// The smoothest path's factors, named after the finder's menu items that
// ask for them; neither is stored in the settings file.
struct PathSettings {
    int FattoreSpostamentoMano = 1;  // cost of each fret the hand shifts
    int FattoreGiocabilita = 0;      // cost of each point of a chosen position's difficulty
};

// The path's part of a search preset (search_presets.h): "guitarist" weighs
// every chosen position's difficulty. Nothing changes for another name.
inline constexpr int kGuitaristPlayabilityFactor = 3;
void ApplyPathPreset(std::string_view name, PathSettings& settings);

// The menu item FattoreSpostamentoMano: the question it asks; an answer is
// stored by its numeric value, no answer (Cancel) keeps the value.
InputPrompt HandShiftPrompt(const PathSettings& settings);
void ApplyHandShiftAnswer(PathSettings& settings, const std::optional<std::string>& answer);
// The menu item FattoreGiocabilita, alike.
InputPrompt PlayabilityFactorPrompt(const PathSettings& settings);
void ApplyPlayabilityFactorAnswer(PathSettings& settings, const std::optional<std::string>& answer);

// A position as the path weighs it.
struct PathPosition {
    std::string entry;
    std::vector<int> frets;    // per string, index 0 the highest; 100 and more muted
    std::vector<int> pitches;  // the sounding pitches, ascending
    int handFret = 0;          // the lowest fret above 0, 0 when every string is open
    int playability = 0;       // its difficulty, with the bass the chord wants
};

// Nothing when the entry is no chord position of this instrument. The chord
// wants `wantedBass` lowest (-1: the root its name begins with).
std::optional<PathPosition> ReadPathPosition(std::string_view entry, const Instrument& instrument,
                                             int wantedBass = -1);

// The voice movement from one set of ascending pitches to another: the voices
// paired in ascending order, Σ |to − from|. When one position has more voices,
// the pairing keeps the order and leaves out the voices that cost least: a
// voice that appears or disappears costs its distance to the nearest voice of
// the other position.
int VoiceMovementBetween(const std::vector<int>& from, const std::vector<int>& to);

int StepCost(const PathPosition& from, const PathPosition& to, int handShiftFactor);

struct SmoothPath {
    std::vector<int> chosen;  // per chord, the index of its position
    std::vector<int> steps;   // per chord, the cost of reaching it (0 for the first)
    int total = 0;
};

// The cheapest choice of one position per chord (every chord has one at
// least); among equal totals the earliest positions are kept. Each chosen
// position adds its playability times `playabilityFactor` to its step.
SmoothPath SmoothestPath(const std::vector<std::vector<PathPosition>>& positions,
                         int handShiftFactor, int playabilityFactor = 0);

// The command PercorsoMinimo on a progression as typed or copied.
struct PathReport {
    std::string message;  // what prevented the path: then nothing is written
    bool stopped = false;
    std::vector<std::string> lines;  // per chord: its entry, " d=", the step's cost
    std::string totalLine;
    std::string tablature;  // the whole path under the positions' names

    // What the connection text receives: the lines, the total, an empty line, the tablature.
    std::string text() const;
};

// The search settings a chord's positions are found under, by its formula.
using ChordSearchSettings = std::function<SearchSettings(std::string_view formula)>;

PathReport PercorsoMinimo(std::string_view progression, const Instrument& instrument,
                          const ChordSearchSettings& search, const PathSettings& settings,
                          RunControl& run);
// Every chord under the same settings, as the finder's window has them.
PathReport PercorsoMinimo(std::string_view progression, const Instrument& instrument,
                          const SearchSettings& search, const PathSettings& settings,
                          RunControl& run);

}  // namespace velmo
