// The 128 General MIDI programs in the program's own short wording: the
// instrument list shows them in this order, so that an entry's index is its
// program number.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

extern const std::array<std::string_view, 128> kInstrumentNames;

inline constexpr int kKotoProgram = 107;  // the instrument chosen when the settings load

std::vector<std::string> FillInstrumentList();

}  // namespace velmo
