/*
 * Turns rendered float samples into 16-bit values and builds a complete WAV file, 44 header bytes
 * followed by the samples, in one string before handing it to the file layer in a single call.
 */
#include "midi/wav_file.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/file_io.h"

namespace velmo {

namespace {

// Shifting puts the low byte first whatever the host's byte order: 0x1234 in 2 bytes gives 34 12.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float sample) {
        // Clamping comes before scaling so the rounded value fits 16 bits; 1.0 gives 32767 and
        // -1.0 gives -32767.
        return std::int16_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    });
    return pcm;
}

bool WriteWavFile(const std::filesystem::path& path, const std::vector<std::int16_t>& interleaved,
                  int channels, int sampleRate) {
    std::uint32_t dataBytes = std::uint32_t(interleaved.size() * 2);
    std::string file = "RIFF";
    file.reserve(44 + dataBytes);
    // The RIFF size counts what follows this field: 4 for WAVE, 24 for the format chunk, 8 for the
    // data header, then the samples.
    PutLittleEndian(file, 36 + dataBytes, 4);
    file += "WAVEfmt ";
    PutLittleEndian(file, 16, 4);  // the format chunk's length
    PutLittleEndian(file, 1, 2);   // PCM
    PutLittleEndian(file, std::uint32_t(channels), 2);
    PutLittleEndian(file, std::uint32_t(sampleRate), 4);
    PutLittleEndian(file, std::uint32_t(sampleRate * channels * 2), 4);
    PutLittleEndian(file, std::uint32_t(channels * 2), 2);
    PutLittleEndian(file, 16, 2);  // bits per sample
    file += "data";
    PutLittleEndian(file, dataBytes, 4);

    for (std::int16_t sample : interleaved)
        PutLittleEndian(file, std::uint16_t(sample), 2);
    return ReplaceFileContents(path, file).ok();
}

}  // namespace velmo
