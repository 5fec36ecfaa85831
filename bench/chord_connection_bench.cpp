// The chord connection from an open C major to every chord of the delivered
// catalogue in all twelve keys, and the smoothest path through a 64-chord
// progression with every position of each chord under the settings the
// options dialog proposes for it. The goal for the path: under 20 ms on one core.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/settings_file.h"
#include "base/text.h"
#include "core/catalogue.h"
#include "core/notes.h"
#include "finder/chords/chord_options.h"
#include "finder/chords/chord_positions.h"
#include "finder/connection/chord_connection.h"
#include "finder/connection/path_chords.h"
#include "finder/connection/smoothest_path.h"

namespace velmo {
namespace {

std::vector<std::string> CatalogueFormulas() {
    SettingsFile settings(VELMO_SOURCE_DIR "/data/VelmoGtr.INI");
    std::vector<std::string> formulas;
    for (const std::string& entry : ReadCatalogueSection(settings, kChordsSection)) {
        std::string formula = Trim(EntryFormula(entry));
        if (!formula.empty())
            formulas.push_back(formula);
    }
    return formulas;
}

struct CountingText : ConnectionEvents {
    void textAppended(const std::string& text) override {
        for (std::size_t at = 0; (at = text.find(" d=", at)) != std::string::npos; ++at)
            ++targets;
    }
    long targets = 0;
};

void BM_ConnectOpenCToTheCatalogue(benchmark::State& state) {
    const std::vector<std::string> formulas = CatalogueFormulas();
    const std::string openC = "C              [X 3 2 0 1 0]";
    Instrument guitar;
    ConnectionSettings connection;
    CountingText counting;
    for (auto _ : state) {
        for (const std::string& formula : formulas) {
            SearchSettings settings = OptionsDialogProposal(SearchSettings{}, formula, 5);
            settings.InTutteLeTonalita = true;
            std::string text1;
            NullLogSink log;
            UnboundedRun run;
            ChordConnection engine(guitar, settings, connection, {text1, log, &counting}, run);
            engine.ConnectChords(openC, {openC}, "C ", formula, 0);
        }
    }
    state.counters["chords"] = double(formulas.size());
    state.counters["targets/run"] =
        benchmark::Counter(double(counting.targets), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ConnectOpenCToTheCatalogue)->Unit(benchmark::kMillisecond);

// ii7 V7 Imaj7 VI7 in sixteen keys around the cycle of fourths.
std::string SixtyFourChords() {
    std::string progression;
    for (int k = 0; k < 16; ++k) {
        int key = 5 * k % 12;
        progression += Trim(NoteName(key + 2)) + "m7 " + Trim(NoteName(key + 7)) + "7 " +
                       Trim(NoteName(key)) + "maj7 " + Trim(NoteName(key + 9)) + "7 ";
    }
    return progression;
}

SearchSettings DialogSettings(std::string_view formula) {
    return OptionsDialogProposal(SearchSettings{}, formula, 5);
}

void BM_SmoothestPathOf64Chords(benchmark::State& state) {
    Instrument guitar;
    UnboundedRun run;
    std::vector<std::vector<PathPosition>> positions;
    long count = 0;
    for (const PathChord& chord : ReadPathChords(SixtyFourChords()).chords) {
        positions.emplace_back();
        for (const std::string& entry :
             ChordPositions(guitar, DialogSettings(chord.formula), chord.caption, chord.formula,
                            chord.root, false, run)
                 .entries) {
            positions.back().push_back(*ReadPathPosition(entry, guitar));
        }
        count += long(positions.back().size());
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(SmoothestPath(positions, PathSettings{}.FattoreSpostamentoMano));
    state.counters["chords"] = double(positions.size());
    state.counters["positions/chord"] = double(count) / double(positions.size());
}
BENCHMARK(BM_SmoothestPathOf64Chords)->Unit(benchmark::kMillisecond);

// The whole command: reading the symbols, searching each distinct chord once,
// the programme and the texts.
void BM_PercorsoMinimoOf64Chords(benchmark::State& state) {
    Instrument guitar;
    UnboundedRun run;
    const std::string progression = SixtyFourChords();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            PercorsoMinimo(progression, guitar, DialogSettings, PathSettings{}, run));
    }
}
BENCHMARK(BM_PercorsoMinimoOf64Chords)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmo
