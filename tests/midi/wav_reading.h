// Reads back the 16-bit WAV files the renderings write, and measures them.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

namespace velmo::testing {

// Keeps these defaults, with no samples, when ReadWav does not accept the file.
struct Wav {
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> mono;  // the channels averaged, in -1..1
};

// Builds the value from the last byte down, so the bytes 44 AC (hex) give AC44, which is 44100.
// The cast to an unsigned byte keeps a negative char from spreading its sign into the higher bits.
// The caller must keep at + count within the string.
inline std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[at + i]);
    return value;
}

// The canonical 44-byte header only, as the renderings write it.
inline Wav ReadWav(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    Wav wav;
    // A file that cannot be opened leaves bytes empty and ends here too, as does one with another
    // chunk ahead of its data.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 ||
        bytes.compare(36, 4, "data") != 0) {
        return wav;
    }
    wav.channels = int(LittleEndian(bytes, 22, 2));
    wav.sampleRate = int(LittleEndian(bytes, 24, 4));
    std::size_t frames = LittleEndian(bytes, 40, 4) / 2 / std::size_t(wav.channels);
    for (std::size_t f = 0; f < frames; ++f) {
        float sum = 0;
        for (int c = 0; c < wav.channels; ++c) {
            // The channels' samples alternate, two bytes each: in stereo, the second channel of
            // frame 3 starts at 44 + 2 * (3 * 2 + 1) = 58.
            std::size_t at = 44 + 2 * (f * std::size_t(wav.channels) + std::size_t(c));
            // The 16-bit cast restores the sign, so FFFF (hex) becomes -1 rather than 65535.
            sum += float(std::int16_t(LittleEndian(bytes, at, 2))) / 32768.0f;
        }
        wav.mono.push_back(sum / float(wav.channels));
    }
    return wav;
}

inline double Rms(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += double(samples[i]) * samples[i];
    // An empty range gives 0 instead of a division by zero.
    return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

// The strength of one frequency in a stretch of samples (Goertzel).
inline double Magnitude(const std::vector<float>& samples, std::size_t from, std::size_t to,
                        double frequency, int sampleRate) {
    // s1 and s2 carry the last two values of the recursion, and the closing formula turns them
    // into a strength that does not depend on phase. Dividing by the length makes stretches
    // comparable: a sine of amplitude A gives about A / 2 at its own frequency. The range must not
    // be empty.
    double w = 2 * std::numbers::pi * frequency / sampleRate, coefficient = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (std::size_t i = from; i < to; ++i) {
        double s0 = samples[i] + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return std::sqrt(s1 * s1 + s2 * s2 - coefficient * s1 * s2) / double(to - from);
}

// Note 69 is the A at 440 Hz and 12 semitones double the frequency, so 57 gives 220 Hz.
inline double MidiFrequency(double note) {
    return 440.0 * std::exp2((note - 69) / 12.0);
}

}  // namespace velmo::testing
