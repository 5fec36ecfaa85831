// Readable failure output for recorded messages.
#pragma once

#include <ostream>

#include "midi/recording_output.h"

namespace velmo {

inline void PrintTo(const RecordedMessage& m, std::ostream* out) {
    *out << "{" << m.timeMs << " ms: " << std::hex << m.status << std::dec << " " << m.data1 << " "
         << m.data2 << "}";
}

}  // namespace velmo
