// The built-in synthesizer: FluidSynth with a General MIDI soundfont. It takes
// channel messages and renders samples, either for the live audio output or
// offline into a buffer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;

namespace velmo {

inline constexpr int kSynthSampleRate = 44100;
inline constexpr double kSynthGain = 0.8;  // the library's default gain is quiet

class FluidSynthEngine {
public:
    // The synthesizer with `soundfont` loaded, or null when it cannot be made.
    static std::unique_ptr<FluidSynthEngine> create(const std::filesystem::path& soundfont);
    // Whether the file begins as a soundfont does (it is not loaded).
    static bool isSoundfont(const std::filesystem::path& file);
    ~FluidSynthEngine();
    FluidSynthEngine(const FluidSynthEngine&) = delete;
    FluidSynthEngine& operator=(const FluidSynthEngine&) = delete;

    // Applies one channel message; false when the synthesizer refused it.
    bool handle(std::uint8_t status, std::uint8_t data1, std::uint8_t data2);

    // Appends `frames` stereo frames, interleaved left and right.
    void render(std::vector<std::int16_t>& interleaved, std::size_t frames);
    // Adds `frames` frames to two float buffers (the audio callback's).
    void process(int frames, float* left, float* right);

    int sampleRate() const { return kSynthSampleRate; }

private:
    FluidSynthEngine() = default;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
};

// Silences the library's own log lines: failures are reported by the callers.
void QuietFluidSynthLog();

}  // namespace velmo
