// The chord search over the whole chord catalogue in all twelve keys, with the
// settings the options dialog proposes for each chord when confirmed with OK,
// by the search and by the literal enumeration it is held against, in one run.
// Reports per run the candidates each built and judged, the positions listed
// and AnalysedCount summed over the keys (the same for both); the goal is the
// search at least ten times faster than the literal enumeration.
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "base/settings_file.h"
#include "base/text.h"
#include "core/intervals.h"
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

template <typename Search>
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
            SearchSettings settings = OptionsDialogProposal(SearchSettings{}, formula, 5);
            settings.InTutteLeTonalita = true;
            PositionList list1;
            std::string text1;
            Search search(guitar, settings, {list1, text1, log, log, &events, {}}, run);
            search.StartSearch("C ", formula, 0);
            listed += long(list1.size());
            work.built += search.statistics().built;
            work.judged += search.statistics().judged;
        }
        analysed += events.analysed;
    }
    auto perRun = [](long total) {
        return benchmark::Counter(double(total), benchmark::Counter::kAvgIterations);
    };
    state.counters["chords"] = double(formulas.size());
    state.counters["built"] = perRun(work.built);
    state.counters["judged"] = perRun(work.judged);
    state.counters["listed"] = perRun(listed);
    state.counters["analysed"] = perRun(analysed);
}
BENCHMARK(BM_CatalogueInAllKeys<ChordSearch>)->Name("Search")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatalogueInAllKeys<ReferenceChordSearch>)
    ->Name("LiteralEnumeration")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmo
