// 16-bit PCM WAV files, for renderings written to disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace velmo {

// Samples in -1..1 as 16-bit values (clipped).
std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples);

// Writes interleaved samples, replacing the file whole (base/file_io.h);
// false when the file cannot be written.
bool WriteWavFile(const std::filesystem::path& path, const std::vector<std::int16_t>& interleaved,
                  int channels, int sampleRate);

}  // namespace velmo
