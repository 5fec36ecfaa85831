// The largest chord list the command-line tool prints: every position of the
// chromatic chord within an octave's span (all twelve tones, each optional) in
// all twelve keys, as `positions C 011111111111 --set InTutteLeTonalita=1
// --set FretSpan=11 --set MascheraAttiva=1 --set VoicingMask=4095` prints it,
// and optionally with Rivolti:
// - Search: the chord search, each entry written out as it is listed and
//   then forgotten (the command's way);
// - BareEnumerationPrinting: the search's enumeration of the same positions,
//   each written out as the same line, and nothing else (the floor the command
//   is held against; the goal: Search within 1.5 times it).
// Both write UTF-8 lines into a stream that throws them away.
#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>
#include <string>

#include "bare_enumeration.h"
#include "base/text.h"
#include "core/notes.h"
#include "finder/chords/chord_search.h"

namespace velmo {
namespace {

class NullBuffer : public std::streambuf {
protected:
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
    int overflow(int c) override { return c; }
};

const std::string kChromatic = "011111111111";

SearchSettings WidestSettings(bool rivolti) {
    SearchSettings settings;
    settings.InTutteLeTonalita = true;
    settings.FretSpan = 11;
    settings.MascheraAttiva = true;
    settings.VoicingMask = 4095;
    settings.Rivolti = rivolti;
    return settings;
}

// Writes the list's new entries and forgets them.
struct WrittenAsListed : SearchEvents {
    WrittenAsListed(std::ostream& out, PositionList& list) : out(out), list(list) {}
    void resultsChanged() override {
        for (const std::string& entry : list)
            out << Latin1ToUtf8(entry) << '\n';
        list.clear();
    }
    bool showsCounters() const override { return false; }
    std::ostream& out;
    PositionList& list;
};

void BM_Search(benchmark::State& state) {
    NullBuffer buffer;
    std::ostream out(&buffer);
    const SearchSettings settings = WidestSettings(state.range(0) != 0);
    Instrument guitar;
    for (auto _ : state) {
        PositionList list1;
        std::string text1;
        NullLogSink log;
        UnboundedRun run;
        WrittenAsListed written(out, list1);
        SearchOutputs outputs{list1, text1, log, log, &written, {}};
        outputs.keepTextDiagrams = false;
        ChordSearch search(guitar, settings, outputs, run);
        search.StartSearch("C ", kChromatic, 0);
    }
}
BENCHMARK(BM_Search)->Name("Search")->Arg(0)->Arg(1)->ArgName("Rivolti")->Unit(
    benchmark::kMillisecond);

void BM_BareEnumerationPrinting(benchmark::State& state) {
    NullBuffer buffer;
    std::ostream out(&buffer);
    const SearchSettings settings = WidestSettings(state.range(0) != 0);
    Instrument guitar;
    long lines = 0;
    for (auto _ : state) {
        std::string line;
        for (int key = 0; key < 12; ++key) {
            EnumerateKey(guitar, settings, kChromatic, key, [&](const FoundPosition& position) {
                WriteEntryLine(line, key, position, guitar.lastString);
                out << Latin1ToUtf8(line) << '\n';
                ++lines;
            });
        }
    }
    state.counters["lines"] = benchmark::Counter(double(lines), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BareEnumerationPrinting)
    ->Name("BareEnumerationPrinting")
    ->Arg(0)
    ->Arg(1)
    ->ArgName("Rivolti")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmo
