// The chord search over the whole chord catalogue in all twelve keys, with the
// settings the options dialog proposes for each chord when confirmed with OK,
// in one run:
// - Search: as the command-line tool runs it, for the list alone;
// - SearchShowingCounters: as the window runs it, with the counters shown and
//   the text diagrams kept in Text1;
// - BareEnumeration: the search's pruned enumeration of the same positions
//   and nothing else (no counters, no texts, no list), the floor the search
//   is held against (the goal: Search within twice BareEnumeration);
//   BareEnumerationWritingLines also writes each position's entry line;
// - LiteralEnumeration: the literal enumeration the lists are defined by.
// Reports per run the candidates each built and judged, the positions listed
// and AnalysedCount summed over the keys (the same for the searches that show it).
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "bare_enumeration.h"
#include "base/settings_file.h"
#include "base/text.h"
#include "core/intervals.h"
#include "core/notes.h"
#include "finder/chords/chord_options.h"
#include "finder/chords/chord_search.h"
#include "finder/chords/reference_chord_search.h"

namespace velmo {
namespace {

// Common chords, as semitones above the root, for as long as the delivered
// catalogue has no chords.
std::vector<std::string> CommonChordFormulas() {
    const std::initializer_list<std::initializer_list<int>> chords{
        {0, 4, 7},
        {0, 3, 7},
        {0, 3, 6},
        {0, 4, 8},
        {0, 5, 7},
        {0, 2, 7},
        {0, 7},
        {0, 4, 7, 9},
        {0, 3, 7, 9},
        {0, 4, 7, 10},
        {0, 4, 7, 11},
        {0, 3, 7, 10},
        {0, 3, 7, 11},
        {0, 3, 6, 10},
        {0, 3, 6, 9},
        {0, 5, 7, 10},
        {0, 2, 7, 10},
        {0, 4, 8, 10},
        {0, 4, 8, 11},
        {0, 4, 6, 10},
        {0, 4, 6, 11},
        {0, 2, 4, 7},
        {0, 2, 3, 7},
        {0, 4, 5, 7},
        {0, 3, 5, 7},
        {0, 2, 4, 7, 9},
        {0, 2, 3, 7, 9},
        {0, 2, 4, 7, 10},
        {0, 2, 4, 7, 11},
        {0, 2, 3, 7, 10},
        {0, 2, 3, 7, 11},
        {0, 1, 4, 7, 10},
        {0, 3, 4, 7, 10},
        {0, 2, 5, 7, 10},
        {0, 1, 5, 7, 10},
        {0, 2, 4, 6, 10},
        {0, 2, 4, 8, 10},
        {0, 1, 4, 8, 10},
        {0, 3, 4, 8, 10},
        {0, 1, 4, 6, 10},
        {0, 2, 3, 6, 10},
        {0, 2, 3, 6, 9},
        {0, 2, 4, 8, 11},
        {0, 2, 4, 5, 7, 10},
        {0, 2, 3, 5, 7, 10},
        {0, 2, 4, 5, 7, 11},
        {0, 4, 6, 7, 10},
        {0, 2, 4, 6, 7, 10},
        {0, 4, 6, 7, 11},
        {0, 2, 4, 6, 7, 11},
        {0, 2, 4, 7, 9, 10},
        {0, 4, 7, 9, 10},
        {0, 2, 3, 7, 9, 10},
        {0, 2, 4, 7, 9, 11},
        {0, 4, 7, 8, 10},
        {0, 1, 4, 7, 8, 10},
        {0, 1, 4, 7, 9, 10},
        {0, 2, 4, 6, 7, 9, 10},
        {0, 1, 3, 7, 10},
        {0, 3, 5, 6, 10},
        {0, 2, 5, 7, 9, 10},
        {0, 2, 3, 5, 7, 11},
        {0, 4, 6, 7},
        {0, 5, 7, 9},
        {0, 3, 4, 6, 7, 10},
        {0, 1, 3, 4, 6, 8, 10},
    };
    std::vector<std::string> formulas;
    for (const auto& chord : chords) {
        IntervalMask mask = 0;
        for (int semitone : chord)
            mask |= 1 << semitone;
        formulas.push_back(IntervalsFromMask(mask));
    }
    return formulas;
}

// The formulas of the delivered catalogue's [Chords], or the common chords.
std::vector<std::string> CatalogueFormulas() {
    std::vector<std::string> formulas;
    const std::string settings = VELMO_SOURCE_DIR "/data/VelmoGtr.INI";
    for (int key = 0;; ++key) {
        std::string entry = ReadIni("Chords", std::to_string(key), settings);
        if (entry.empty())
            break;
        std::string formula = Trim(Mid(entry, 16));
        if (!formula.empty())
            formulas.push_back(formula);
    }
    return formulas.empty() ? CommonChordFormulas() : formulas;
}

struct CountingEvents : SearchEvents {
    void keyFinished(const std::string& counters) override {
        analysed += std::stol(counters.substr(counters.find('/') + 1));
    }
    long analysed = 0;
};

auto PerRun(long total) {
    return benchmark::Counter(double(total), benchmark::Counter::kAvgIterations);
}

// The settings of a chord as the benchmark searches it.
SearchSettings SettingsFor(const std::string& formula) {
    SearchSettings settings = OptionsDialogProposal(SearchSettings{}, formula, 5);
    settings.InTutteLeTonalita = true;
    return settings;
}

template <typename Search, bool showCounters>
void BM_CatalogueInAllKeys(benchmark::State& state) {
    const std::vector<std::string> formulas = CatalogueFormulas();
    Instrument guitar;
    SearchStatistics work;
    long analysed = 0;
    long listed = 0;
    for (auto _ : state) {
        CountingEvents events;
        NullLogSink log;
        UnboundedRun run;
        for (const std::string& formula : formulas) {
            SearchSettings settings = SettingsFor(formula);
            PositionList list1;
            std::string text1;
            SearchOutputs outputs{list1, text1, log, log, showCounters ? &events : nullptr, {}};
            outputs.keepTextDiagrams = showCounters;
            Search search(guitar, settings, outputs, run);
            search.StartSearch("C ", formula, 0);
            listed += long(list1.size());
            work.built += search.statistics().built;
            work.judged += search.statistics().judged;
        }
        analysed += events.analysed;
    }
    state.counters["chords"] = double(formulas.size());
    state.counters["built"] = PerRun(work.built);
    state.counters["judged"] = PerRun(work.judged);
    state.counters["listed"] = PerRun(listed);
    if (showCounters)
        state.counters["analysed"] = PerRun(analysed);
}
BENCHMARK(BM_CatalogueInAllKeys<ChordSearch, false>)->Name("Search")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatalogueInAllKeys<ChordSearch, true>)
    ->Name("SearchShowingCounters")
    ->Unit(benchmark::kMillisecond);

// The positions of every chord and key as the search's enumeration finds them,
// with each one's entry line written when `writeLines` is set.
template <bool writeLines>
void BM_BareEnumeration(benchmark::State& state) {
    const std::vector<std::string> formulas = CatalogueFormulas();
    Instrument guitar;
    long found = 0;
    long written = 0;
    for (auto _ : state) {
        std::string line;
        for (const std::string& formula : formulas) {
            SearchSettings settings = SettingsFor(formula);
            for (int key = 0; key < 12; ++key) {
                EnumerateKey(guitar, settings, formula, key, [&](const FoundPosition& position) {
                    ++found;
                    if (writeLines) {
                        WriteEntryLine(line, key, position, guitar.lastString);
                        written += long(line.size());
                    }
                });
            }
        }
    }
    state.counters["found"] = PerRun(found);
    if (writeLines)
        state.counters["bytes"] = PerRun(written);
}
BENCHMARK(BM_BareEnumeration<false>)->Name("BareEnumeration")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareEnumeration<true>)
    ->Name("BareEnumerationWritingLines")
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_CatalogueInAllKeys<ReferenceChordSearch, true>)
    ->Name("LiteralEnumeration")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmo
