// The scale played on the speaker voice, as the codes the speaker routine
// takes: 100 x (semitone + 13) + length, lengths as note fractions.
#pragma once

#include <string_view>
#include <vector>

namespace velmo {

inline constexpr int kSpeakerNoteLength = 8;
inline constexpr int kSpeakerUpperRootLength = 4;

int SpeakerCode(int semitone, int length);

// The notes once upwards and the root an octave up, then two octaves up and
// back down. Nothing for an empty formula.
std::vector<int> SpeakerScaleCodes(std::string_view formula, int root);

}  // namespace velmo
