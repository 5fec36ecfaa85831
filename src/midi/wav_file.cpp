#include "midi/wav_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

namespace velmo {

namespace {

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float sample) {
        return std::int16_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    });
    return pcm;
}

bool WriteWavFile(const std::filesystem::path& path, const std::vector<std::int16_t>& interleaved,
                  int channels, int sampleRate) {
    std::uint32_t dataBytes = std::uint32_t(interleaved.size() * 2);
    std::string header = "RIFF";
    PutLittleEndian(header, 36 + dataBytes, 4);
    header += "WAVEfmt ";
    PutLittleEndian(header, 16, 4);  // the format chunk's length
    PutLittleEndian(header, 1, 2);   // PCM
    PutLittleEndian(header, std::uint32_t(channels), 2);
    PutLittleEndian(header, std::uint32_t(sampleRate), 4);
    PutLittleEndian(header, std::uint32_t(sampleRate * channels * 2), 4);
    PutLittleEndian(header, std::uint32_t(channels * 2), 2);
    PutLittleEndian(header, 16, 2);  // bits per sample
    header += "data";
    PutLittleEndian(header, dataBytes, 4);

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(header.data(), std::streamsize(header.size()));
    std::string data;
    data.reserve(dataBytes);
    for (std::int16_t sample : interleaved)
        PutLittleEndian(data, std::uint16_t(sample), 2);
    out.write(data.data(), std::streamsize(data.size()));
    out.close();
    return bool(out);
}

}  // namespace velmo
