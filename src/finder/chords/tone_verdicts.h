// Whether the tones a position sounds make the chord: the verdict of
// CheckTones for every set of sounding pitch classes, worked out once per set.
#pragma once

#include <array>
#include <cstdint>

#include "finder/chords/search_settings.h"

namespace velmo {

class ToneVerdicts {
public:
    // The verdicts follow the settings as they are when the chord is set.
    ToneVerdicts(const SearchSettings& settings, int key, int chordPitchMask);

    // CheckTones for the pitch classes `played` (bit p for pitch class p):
    // 0 the tones make the chord, 3 a chord tone is missing (muting strings
    // cannot repair it), -3 not acceptable without muting strings.
    int verdict(int played);
    // TonesCovered: whether every tone of `required` counts as present when
    // `played` sounds; `count` receives the number of distinct pitch classes.
    bool covers(int played, int required, int& count) const;

private:
    int judge(int played) const;

    const SearchSettings* settings_;
    int key_;
    int chordPitchMask_;
    static constexpr std::int8_t kUnknown = 127;
    std::array<std::int8_t, 4096> verdicts_;
};

}  // namespace velmo
