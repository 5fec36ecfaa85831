// A full page of chord diagrams (418 positions, the count per page at load)
// laid out as drawing shapes, and the finger numbers of a position, which the
// finger label style computes for every diagram.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "finder/chords/finger_numbers.h"
#include "finder/pages/diagram_page.h"

namespace velmo {
namespace {

std::vector<std::string> FullPage() {
    const std::vector<std::string> shapes = {
        "C              [X 3 2 0 1 0]", "F              [1 3 3 2 1 1]",
        "B m            [X 2 4 4 3 2]", "G              [3 2 0 0 3 3]",
        "C maj7         [X 3 5 4 5 X]", "A 7            [5 7 5 6 5 5]"};
    std::vector<std::string> entries;
    for (int i = 0; i < 418; ++i)
        entries.push_back(shapes[std::size_t(i) % shapes.size()]);
    return entries;
}

void BM_FullPageOfDiagrams(benchmark::State& state) {
    std::vector<std::string> entries = FullPage();
    DiagramSettings settings;
    settings.style = MarkerStyle(state.range(0));
    Instrument guitar;
    UnboundedRun run;
    std::size_t shapes = 0;
    for (auto _ : state) {
        DrawDiagramPage(
            entries, 0, settings, guitar, 24000, 33600, {},
            [&](const std::vector<PictureShape>& diagram) { shapes += diagram.size(); }, run);
    }
    benchmark::DoNotOptimize(shapes);
    state.SetItemsProcessed(state.iterations() * std::int64_t(entries.size()));
}
BENCHMARK(BM_FullPageOfDiagrams)
    ->Arg(int(MarkerStyle::DisegnaGradi))
    ->Arg(int(MarkerStyle::DisegnaDiteggiatura));

void BM_FingerNumbers(benchmark::State& state) {
    const std::vector<int> barre = {1, 1, 2, 3, 3, 1};  // index 0 the highest string
    for (auto _ : state)
        benchmark::DoNotOptimize(FingerNumbers(barre));
}
BENCHMARK(BM_FingerNumbers);

}  // namespace
}  // namespace velmo
