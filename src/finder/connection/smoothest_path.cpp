/*
 * Chooses one position per chord of a progression so that the summed cost of the moves is least,
 * and writes the result as lines and tablature. PercorsoMinimo drives it: it reads the chords, has
 * PathPositions search their positions, gives these to SmoothestPath and formats the chosen ones.
 * ReadPathPosition reduces an entry to the pitches, hand fret and difficulty that the costs are
 * made of. A refusal travels in the report's message and a stop in its stopped flag. The preset
 * and prompt functions change nothing but the two cost factors in PathSettings.
 */
#include "finder/connection/smoothest_path.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <map>
#include <tuple>

#include "base/text.h"
#include "finder/chords/chord_positions.h"
#include "finder/chords/entry_frets.h"
#include "finder/chords/playability.h"
#include "finder/chords/search_presets.h"
#include "finder/connection/named_tablature.h"
#include "finder/connection/path_chords.h"

namespace velmo {

void ApplyPathPreset(std::string_view name, PathSettings& settings) {
    if (name == kGuitaristPreset)
        settings.FattoreGiocabilita = kGuitaristPlayabilityFactor;
}

InputPrompt HandShiftPrompt(const PathSettings& settings) {
    return {"Costo di ogni tasto di spostamento della mano", "",
            std::to_string(settings.FattoreSpostamentoMano)};
}

void ApplyHandShiftAnswer(PathSettings& settings, const std::optional<std::string>& answer) {
    if (answer)
        settings.FattoreSpostamentoMano = SettingValue(*answer);
}

InputPrompt PlayabilityFactorPrompt(const PathSettings& settings) {
    return {"Costo di ogni punto di difficolt\xE0 di una posizione", "",
            std::to_string(settings.FattoreGiocabilita)};
}

void ApplyPlayabilityFactorAnswer(PathSettings& settings,
                                  const std::optional<std::string>& answer) {
    // A negative answer is stored as 0, so the factor never turns difficulty into a gain.
    if (answer)
        settings.FattoreGiocabilita = std::max(0, SettingValue(*answer));
}

std::optional<PathPosition> ReadPathPosition(std::string_view entry, const Instrument& instrument,
                                             int wantedBass) {
    std::optional<std::vector<int>> items = EntryFretItems(entry);
    if (!items || int(items->size()) != instrument.stringCount())
        return std::nullopt;
    PathPosition position;
    position.entry = entry;
    position.frets.resize(items->size());
    int lowest = INT_MAX;
    for (int s = 0; s <= instrument.lastString; ++s) {
        int fret = (*items)[instrument.lastString - s];
        position.frets[s] = fret;
        if (fret >= 100)
            continue;
        position.pitches.push_back(fret + instrument.openPitch(s));
        // Open strings sound but do not place the hand: frets 0, 2, 2, 1, 0, 0 give hand fret 1.
        if (fret > 0)
            lowest = std::min(lowest, fret);
    }
    if (position.pitches.empty())
        return std::nullopt;
    // VoiceMovementBetween pairs voices by index, and string order need not be pitch order.
    std::sort(position.pitches.begin(), position.pitches.end());
    position.handFret = lowest == INT_MAX ? 0 : lowest;
    position.playability = EntryPlayability(entry, instrument, wantedBass);
    return position;
}

namespace {

int NearestDistance(int pitch, const std::vector<int>& voices) {
    int nearest = INT_MAX;
    for (int voice : voices)
        nearest = std::min(nearest, std::abs(pitch - voice));
    return nearest;
}

}  // namespace

int VoiceMovementBetween(const std::vector<int>& from, const std::vector<int>& to) {
    // Working from the smaller set makes the cost the same in both directions.
    const std::vector<int>& fewer = from.size() <= to.size() ? from : to;
    const std::vector<int>& more = from.size() <= to.size() ? to : from;
    int n = int(fewer.size());
    int extra = int(more.size()) - n;
    // Must come before NearestDistance, which returns INT_MAX for an empty set and would overflow
    // the sums.
    if (n == 0)
        return 0;
    if (extra == 0) {
        int movement = 0;
        for (int i = 0; i < n; ++i)
            movement += std::abs(more[i] - fewer[i]);
        return movement;
    }
    // cost[k] after pairing the first i voices of `fewer` with k voices of
    // `more` left out so far; row by row over i.
    constexpr int kMaxVoices = kMaxStrings + 1;
    // The arrays hold kMaxStrings + 1 entries, so neither set may have more pitches than that.
    std::array<int, kMaxVoices> leftOut{};
    for (int j = 0; j < int(more.size()); ++j)
        leftOut[j] = NearestDistance(more[j], fewer);
    std::array<int, kMaxVoices> cost{};
    for (int k = 1; k <= extra; ++k)
        cost[k] = cost[k - 1] + leftOut[k - 1];
    // Voice i is either paired with more[i + k], or more[i + k] is left out after the pairing with
    // k - 1 left out. For {40, 47} and {40, 44, 47}, leftOut is {0, 3, 0} and cost starts as {0,
    // 0}. Voice 40 gives {0, 3}: leaving out 44 for 3 beats pairing 40 with it for 4. Voice 47
    // gives {3, 3}, and cost[1] = 3 is the answer.
    for (int i = 0; i < n; ++i) {
        std::array<int, kMaxVoices> next{};
        for (int k = 0; k <= extra; ++k) {
            next[k] = cost[k] + std::abs(fewer[i] - more[i + k]);
            if (k > 0)
                next[k] = std::min(next[k], next[k - 1] + leftOut[i + k]);
        }
        cost = next;
    }
    return cost[extra];
}

int StepCost(const PathPosition& from, const PathPosition& to, int handShiftFactor) {
    return VoiceMovementBetween(from.pitches, to.pitches) +
           handShiftFactor * std::abs(to.handFret - from.handFret);
}

SmoothPath SmoothestPath(const std::vector<std::vector<PathPosition>>& positions,
                         int handShiftFactor, int playabilityFactor) {
    SmoothPath path;
    if (positions.empty())
        return path;
    auto held = [&](const PathPosition& position) {
        return playabilityFactor * position.playability;
    };
    std::vector<std::vector<int>> previous(positions.size());
    std::vector<int> best;
    for (const PathPosition& first : positions[0])
        best.push_back(held(first));
    // best[p] is the least total of a path ending at position p of the chord before. A step
    // depends on its two ends alone, so one total per position is enough. With best {0, 3} and
    // steps of 5 and 1 into q, the totals are 5 and 4 before q's own difficulty, so previous[c][q]
    // becomes 1.
    for (std::size_t c = 1; c < positions.size(); ++c) {
        std::vector<int> reached(positions[c].size(), INT_MAX);
        previous[c].assign(positions[c].size(), 0);
        for (std::size_t q = 0; q < positions[c].size(); ++q) {
            for (std::size_t p = 0; p < positions[c - 1].size(); ++p) {
                int cost = best[p] +
                           StepCost(positions[c - 1][p], positions[c][q], handShiftFactor) +
                           held(positions[c][q]);
                // Strictly less keeps the first p among equal costs, as min_element does below.
                if (cost < reached[q]) {
                    reached[q] = cost;
                    previous[c][q] = int(p);
                }
            }
        }
        best = std::move(reached);
    }
    // An empty list for a chord would break the sums and this index; PathPositions returns before
    // one gets here.
    int last = int(std::min_element(best.begin(), best.end()) - best.begin());
    path.total = best[last];
    path.chosen.assign(positions.size(), 0);
    path.chosen.back() = last;
    // previous[c] names a position of chord c - 1, so the choice is read from the last chord back.
    for (std::size_t c = positions.size() - 1; c > 0; --c)
        path.chosen[c - 1] = previous[c][path.chosen[c]];
    path.steps.assign(positions.size(), 0);
    path.steps[0] = held(positions[0][path.chosen[0]]);
    for (std::size_t c = 1; c < positions.size(); ++c) {
        path.steps[c] = StepCost(positions[c - 1][path.chosen[c - 1]], positions[c][path.chosen[c]],
                                 handShiftFactor) +
                        held(positions[c][path.chosen[c]]);
    }
    return path;
}

// Test message and stopped first: a report without a path still gives two line ends here, not an
// empty text.
std::string PathReport::text() const {
    std::string text;
    for (const std::string& line : lines)
        text += line + kLineEnd;
    return text + totalLine + kLineEnd + kLineEnd + tablature;
}

namespace {

// The positions of every chord, each chord searched once however often it recurs.
std::vector<std::vector<PathPosition>> PathPositions(const std::vector<PathChord>& chords,
                                                     const Instrument& instrument,
                                                     const ChordSearchSettings& search,
                                                     RunControl& run, PathReport& report) {
    // The formula is part of the key and so covers the search settings too, which are asked for by
    // formula alone.
    std::map<std::tuple<int, std::string, int>, std::vector<PathPosition>> found;
    std::vector<std::vector<PathPosition>> positions;
    for (const PathChord& chord : chords) {
        auto [at, isNew] = found.try_emplace({chord.root, chord.formula, chord.bass});
        if (isNew) {
            FoundPositions entries =
                SlashChordPositions(instrument, search(chord.formula), chord.caption, chord.formula,
                                    chord.root, chord.bass, run);
            // Positions found before a stop are dropped, as a path over an incomplete list might
            // not be the smoothest.
            if (entries.stopped) {
                report.stopped = true;
                return {};
            }
            for (const std::string& entry : entries.entries) {
                if (std::optional<PathPosition> position =
                        ReadPathPosition(entry, instrument, chord.bass))
                    at->second.push_back(std::move(*position));
            }
        }
        if (at->second.empty()) {
            report.message = "Nessuna posizione per " + chord.written;
            return {};
        }
        // Copied, not moved: the map entry serves the chord again when it recurs.
        positions.push_back(at->second);
    }
    return positions;
}

}  // namespace

PathReport PercorsoMinimo(std::string_view progression, const Instrument& instrument,
                          const SearchSettings& search, const PathSettings& settings,
                          RunControl& run) {
    return PercorsoMinimo(
        progression, instrument, [&](std::string_view) { return search; }, settings, run);
}

PathReport PercorsoMinimo(std::string_view progression, const Instrument& instrument,
                          const ChordSearchSettings& search, const PathSettings& settings,
                          RunControl& run) {
    PathReport report;
    PathChords read = ReadPathChords(progression);
    // Tested before the general message, which would leave out the bass.
    if (!read.badBass.empty()) {
        report.message = "Basso non riconosciuto in " + read.unreadable + ": " + read.badBass +
                         " non \xE8 una nota";
        return report;
    }
    if (!read.unreadable.empty()) {
        report.message = "Accordo non riconosciuto: " + read.unreadable;
        return report;
    }
    if (read.chords.empty()) {
        report.message = "Nessun accordo nella progressione";
        return report;
    }
    std::vector<std::vector<PathPosition>> positions =
        PathPositions(read.chords, instrument, search, run, report);
    // There is one chord at least, so an empty result means a stop or a message already in the
    // report.
    if (positions.empty())
        return report;
    SmoothPath path =
        SmoothestPath(positions, settings.FattoreSpostamentoMano, settings.FattoreGiocabilita);
    NamedTablature tablature;
    for (std::size_t c = 0; c < positions.size(); ++c) {
        const PathPosition& position = positions[c][path.chosen[c]];
        // The steps add up to the total. The first one holds difficulty alone: factor 3 and
        // difficulty 2 give d=6.
        report.lines.push_back(position.entry + " d=" + std::to_string(path.steps[c]));
        tablature = WithColumn(tablature, position.entry, position.frets);
    }
    report.totalLine = "Movimento totale: " + std::to_string(path.total);
    report.tablature = NamedTablatureText(tablature);
    return report;
}

}  // namespace velmo
