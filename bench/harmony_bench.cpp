// The two enumerations of the harmony analyses on their largest usual input,
// the chromatic scale: every chord of up to twelve notes on every degree, and
// every seven-note subscale.
#include <benchmark/benchmark.h>

#include "core/chords_in_scale.h"
#include "core/subscales.h"

namespace velmo {
namespace {

constexpr const char* kChromatic = "011111111111";

void BM_ChordsInScaleChromatic(benchmark::State& state) {
    for (auto _ : state) {
        AnalysisView view;
        view.formula = kChromatic;
        NullLogSink log;
        UnboundedRun run;
        ChordsInScale(
            view, {}, [](const InputPrompt&) { return std::optional<std::string>("12"); }, log,
            run);
        benchmark::DoNotOptimize(view.results.size());
    }
}
BENCHMARK(BM_ChordsInScaleChromatic)->Unit(benchmark::kMillisecond);

void BM_SubscalesChromatic(benchmark::State& state) {
    HarmonySettings settings;
    settings.subscaleNoteCount = 6;
    settings.subscaleMinStep = 0;
    settings.subscaleMaxStep = 3;
    std::vector<int> notes = ObjectNotesOf(kChromatic, -1, 0);
    for (auto _ : state) {
        AnalysisView view;
        UnboundedRun run;
        FindSubscales(view, notes, settings, CatalogueList{}, run);
        benchmark::DoNotOptimize(view.results.size());
    }
}
BENCHMARK(BM_SubscalesChromatic)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmo
