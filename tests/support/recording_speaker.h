// A speaker sink that keeps every tone with its start time and every stop.
#pragma once

#include <cstdint>
#include <vector>

#include "midi/speaker_voice.h"

namespace velmo::testing {

struct Started {
    std::int64_t startMs;
    SpeakerTone tone;
    bool operator==(const Started&) const = default;
};

struct RecordingSink : SpeakerSink {
    void play(std::int64_t startMs, const SpeakerTone& tone) override {
        started.push_back({startMs, tone});
    }
    void stop(std::int64_t atMs) override { stops.push_back(atMs); }
    std::vector<Started> started;
    std::vector<std::int64_t> stops;
};

}  // namespace velmo::testing
