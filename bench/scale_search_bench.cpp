// The scale position search for every scale of the delivered catalogue in all
// twelve keys, from every start fret (tuttatast), with the preset
// "Scale3NotePerCorda". Reports the positions found; the goal is the whole
// catalogue in under 100 ms on one core.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/settings_file.h"
#include "base/text.h"
#include "finder/scales/finder_search.h"

namespace velmo {
namespace {

std::vector<std::string> CatalogueScales() {
    std::vector<std::string> formulas;
    const std::string settings = VELMO_SOURCE_DIR "/data/VelmoGtr.INI";
    for (int key = 0;; ++key) {
        std::string entry = ReadIni("Scales", std::to_string(key), settings);
        if (entry.empty())
            break;
        formulas.push_back(Trim(Mid(entry, 16)));
    }
    return formulas;
}

void BM_CatalogueScalesInAllKeysFromEveryStartFret(benchmark::State& state) {
    const std::vector<std::string> formulas = CatalogueScales();
    Instrument guitar;
    SearchSettings search;
    ScaleSettings scale;
    ApplyScalePreset(ScalePreset::ValoriDefaulScale, search, scale);
    search.InTutteLeTonalita = true;
    long found = 0;
    for (auto _ : state) {
        NullLogSink log;
        UnboundedRun run;
        for (const std::string& formula : formulas) {
            PositionList list1;
            std::string text1, melody;
            std::vector<PositionNote> notes;
            FinderSearchRequest request;
            request.finderFormula = request.mainFormula = formula;
            RunFinderSearch(guitar, search, scale, request,
                            {list1, text1, log, log, melody, notes, nullptr, nullptr, {}, {}}, run,
                            [&](ChordSearch& chords) { chords.StartSearch("C ", formula, 0); });
            found += long(list1.size());
        }
    }
    state.counters["scales"] = double(formulas.size());
    state.counters["found/run"] =
        benchmark::Counter(double(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CatalogueScalesInAllKeysFromEveryStartFret)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmo
