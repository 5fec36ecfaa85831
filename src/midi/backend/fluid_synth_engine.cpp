#include "midi/backend/fluid_synth_engine.h"

#include <fluidsynth.h>
#include <omp.h>

#include <algorithm>

namespace velmo {

void QuietFluidSynthLog() {
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) {
        fluid_set_log_function(level, nullptr, nullptr);
    }
}

bool FluidSynthEngine::isSoundfont(const std::filesystem::path& file) {
    QuietFluidSynthLog();
    return fluid_is_soundfont(file.c_str());
}

std::unique_ptr<FluidSynthEngine> FluidSynthEngine::create(const std::filesystem::path& soundfont) {
    // Only real soundfonts are handed to the loader, which complains aloud about others.
    if (!isSoundfont(soundfont))
        return nullptr;
    // The library loads samples with OpenMP, whose idle worker threads would
    // then spin for a while on every core; one thread loads as fast here.
    omp_set_num_threads(1);
    std::unique_ptr<FluidSynthEngine> engine(new FluidSynthEngine);
    engine->settings_ = new_fluid_settings();
    if (!engine->settings_)
        return nullptr;
    fluid_settings_setnum(engine->settings_, "synth.sample-rate", kSynthSampleRate);
    fluid_settings_setnum(engine->settings_, "synth.gain", kSynthGain);
    engine->synth_ = new_fluid_synth(engine->settings_);
    if (!engine->synth_)
        return nullptr;
    if (fluid_synth_sfload(engine->synth_, soundfont.c_str(), 1) == FLUID_FAILED)
        return nullptr;
    return engine;
}

FluidSynthEngine::~FluidSynthEngine() {
    if (synth_)
        delete_fluid_synth(synth_);
    if (settings_)
        delete_fluid_settings(settings_);
}

bool FluidSynthEngine::handle(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) {
    int channel = status & 0x0F;
    int result = FLUID_FAILED;
    switch (status & 0xF0) {
        case 0x80:
            // Releasing a note that no longer sounds is not a failure.
            fluid_synth_noteoff(synth_, channel, data1);
            return true;
        case 0x90:
            if (data2 == 0) {
                fluid_synth_noteoff(synth_, channel, data1);
                return true;
            }
            result = fluid_synth_noteon(synth_, channel, data1, data2);
            break;
        case 0xA0:
            result = fluid_synth_key_pressure(synth_, channel, data1, data2);
            break;
        case 0xB0:
            result = fluid_synth_cc(synth_, channel, data1, data2);
            break;
        case 0xC0:
            result = fluid_synth_program_change(synth_, channel, data1);
            break;
        case 0xD0:
            result = fluid_synth_channel_pressure(synth_, channel, data1);
            break;
        case 0xE0:
            result = fluid_synth_pitch_bend(synth_, channel, data1 | (data2 << 7));
            break;
        default:
            break;  // system messages mean nothing to the synthesizer
    }
    return result == FLUID_OK;
}

void FluidSynthEngine::render(std::vector<std::int16_t>& interleaved, std::size_t frames) {
    std::size_t at = interleaved.size();
    interleaved.resize(at + 2 * frames);
    // The library renders in blocks of int length.
    for (std::size_t done = 0; done < frames;) {
        int block = int(std::min<std::size_t>(frames - done, 1 << 16));
        std::int16_t* out = interleaved.data() + at + 2 * done;
        fluid_synth_write_s16(synth_, block, out, 0, 2, out, 1, 2);
        done += std::size_t(block);
    }
}

void FluidSynthEngine::process(int frames, float* left, float* right) {
    float* dry[2] = {left, right};
    float* effects[4] = {left, right, left, right};  // reverb and chorus mixed into the dry signal
    fluid_synth_process(synth_, frames, 4, effects, 2, dry);
}

}  // namespace velmo
