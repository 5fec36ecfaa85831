// Import of a large MIDI file: a format-1 file of more than 1 MB whose second
// track holds chords, single notes and rests, written with running status.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "midi/track_import.h"
#include "midi/track_list.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the lowest count bytes of value, highest first: 480 in two bytes gives 01 E0.
void PutBigEndian(Bytes& out, std::uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i)
        out.push_back(std::uint8_t(value >> (8 * i)));
}

// Seven bits go in each byte, and a set top bit announces another: 480 gives 83 60. At most two
// bytes are written, so ticks must stay below 16384; the longest delta here is 480.
void PutDelta(Bytes& out, std::uint32_t ticks) {
    if (ticks >= 128)
        out.push_back(std::uint8_t(0x80 | (ticks >> 7)));
    out.push_back(std::uint8_t(ticks & 0x7F));
}

void PutTrack(Bytes& file, const Bytes& events) {
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    PutBigEndian(file, std::uint32_t(events.size()), 4);
    file.insert(file.end(), events.begin(), events.end());
}

Bytes LargeMidiFile(std::size_t minimumBytes) {
    constexpr int kDivision = 480;
    Bytes meta{0x00, 0xFF, 0x58, 0x04, 4, 2, 24, 8, 0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20};
    Bytes melody;
    // The first event has the note-on status; every later one runs on it.
    auto note = [&melody](std::uint32_t delta, int number, int velocity) {
        PutDelta(melody, delta);
        // The size is 1 only after the first delta, which must therefore fit in one byte; the
        // opening chord's delta of 0 does.
        if (melody.size() == 1)
            melody.push_back(0x90);
        // Velocity 0 on a note-on status ends the note, so the track needs no second status byte.
        melody.insert(melody.end(), {std::uint8_t(number), std::uint8_t(velocity)});
    };
    // The size is checked between bars only, so the melody stops at a whole bar. A bar takes 54
    // bytes, one more in the first, and its root climbs from 48 to 59 before starting over, which
    // keeps every note number at 78 or lower.
    for (int bar = 0; melody.size() < minimumBytes; ++bar) {
        int root = 48 + bar % 12;
        for (int step : {0, 4, 7})
            note(0, root + step, 100);  // a chord, a quarter long
        // The root's release carries the quarter's delta; the other two follow with delta 0 and
        // end at the same tick.
        note(kDivision, root, 0);
        for (int step : {4, 7})
            note(0, root + step, 0);
        for (int step : {12, 14, 16, 17}) {  // four eighths
            note(0, root + step, 90);
            note(kDivision / 2, root + step, 0);
        }
        note(kDivision, root + 19, 80);  // after a quarter rest, a sixteenth
        note(kDivision / 4, root + 19, 0);
    }
    melody.insert(melody.end(), {0x00, 0xFF, 0x2F, 0x00});
    meta.insert(meta.end(), {0x00, 0xFF, 0x2F, 0x00});

    Bytes file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2};
    PutBigEndian(file, kDivision, 2);
    PutTrack(file, meta);
    PutTrack(file, melody);
    return file;
}

const std::filesystem::path& LargeFile() {
    static const std::filesystem::path path = [] {
        std::filesystem::path file =
            std::filesystem::temp_directory_path() / "velmo-bench-large.mid";
        Bytes bytes = LargeMidiFile(1 << 20);
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is returned.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return file;
    }();
    return path;
}

void BM_ImportTrackOfALargeFile(benchmark::State& state) {
    const auto& file = LargeFile();
    std::size_t songLength = 0;
    for (auto _ : state) {
        velmo::ImportResult result = velmo::ImportTrack(file, 2);
        songLength = result.songText.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["file_bytes"] = double(std::filesystem::file_size(file));
    state.counters["song_chars"] = double(songLength);
    state.SetBytesProcessed(std::int64_t(state.iterations()) *
                            std::int64_t(std::filesystem::file_size(file)));
}
BENCHMARK(BM_ImportTrackOfALargeFile)->Unit(benchmark::kMillisecond);

void BM_ListTracksOfALargeFile(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(velmo::ListTracks(LargeFile()));
}
BENCHMARK(BM_ListTracksOfALargeFile)->Unit(benchmark::kMillisecond);

}  // namespace
