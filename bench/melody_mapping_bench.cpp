// The melody searches on random songs in standard tuning: the best way
// (MapMelodyBest) of 16, 64, 200 and 1000 notes, and the search that prunes
// (MapMelody) on 16 notes. The goal is the best way of a 1000-note song in
// under 5 ms on one core.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "finder/chords/search_settings.h"
#include "finder/songs/best_way.h"
#include "finder/songs/melody_mapping.h"

namespace velmo {
namespace {

// Single notes drawn evenly from the standard tuning's reach (open low E up
// to the 24th fret of the top string), the same song for every run.
Song RandomSong(int notes) {
    std::mt19937 random(20240);
    std::string text;
    for (int i = 0; i < notes; ++i) {
        int note = 4 + int(random() % 49);
        text += std::string(1, "cCdDefFgGaAb"[note % 12]) + " " + char('0' + note / 12) + "04";
    }
    return ParseSong(text);
}

struct Mapping {
    explicit Mapping(int notes) : song(RandomSong(notes)) {
        settings.NotesExamined = song.SongNoteCount();
        settings.SalvaSuFileMus = false;
    }
    MappingInput input() const { return {song, guitar, settings, kAllStringsSound, std::nullopt}; }

    Song song;
    Instrument guitar;
    MelodySettings settings;
    MappingEvents events;
    UnboundedRun run;
};

void BM_MapMelodyBest(benchmark::State& state) {
    Mapping mapping(int(state.range(0)));
    for (auto _ : state) {
        BestWayOutcome outcome = MapMelodyBest(mapping.input(), mapping.events, mapping.run);
        benchmark::DoNotOptimize(outcome.total);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MapMelodyBest)->Arg(16)->Arg(64)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_MapMelody(benchmark::State& state) {
    Mapping mapping(int(state.range(0)));
    int ways = 0;
    for (auto _ : state) {
        MappingOutcome outcome = MapMelody(mapping.input(), mapping.events, mapping.run);
        ways = outcome.SolutionCount;
    }
    state.counters["ways"] = ways;
}
BENCHMARK(BM_MapMelody)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmo
