// The chord search over the whole chord catalogue in all twelve keys, with the
// settings the options dialog proposes for each chord when confirmed with OK.
// Reports the candidates judged per second; the goal is the whole catalogue in
// under one second on one core.
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "base/settings_file.h"
#include "base/text.h"
#include "core/intervals.h"
#include "finder/chord_options.h"
#include "finder/chord_search.h"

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
        judged += std::stol(counters.substr(counters.find('/') + 1));
    }
    long judged = 0;
};

void BM_CatalogueInAllKeys(benchmark::State& state) {
    const std::vector<std::string> formulas = CatalogueFormulas();
    Instrument guitar;
    long judged = 0;
    long found = 0;
    for (auto _ : state) {
        CountingEvents events;
        NullLogSink log;
        UnboundedRun run;
        for (const std::string& formula : formulas) {
            SearchSettings settings = OptionsDialogProposal(SearchSettings{}, formula, 5);
            settings.InTutteLeTonalita = true;
            PositionList list1;
            std::string text1;
            ChordSearch search(guitar, settings, {list1, text1, log, log, &events, {}}, run);
            search.StartSearch("C ", formula, 0);
            found += long(list1.size());
        }
        judged += events.judged;
    }
    state.counters["chords"] = double(formulas.size());
    state.counters["judged/s"] = benchmark::Counter(double(judged), benchmark::Counter::kIsRate);
    state.counters["found/run"] =
        benchmark::Counter(double(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CatalogueInAllKeys)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmo
