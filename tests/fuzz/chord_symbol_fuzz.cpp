// Feeds arbitrary bytes to the chord-symbol parser, as a chord typed in the
// main window, and to the namers: every input must end with a mask of twelve
// bits, and the parser may only remove what it recognised.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/chord_symbol.h"
#include "core/intervals.h"
#include "core/mode_name.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string typed(reinterpret_cast<const char*>(data), size);
    std::string rest = typed;
    velmo::IntervalMask mask = velmo::ParseChordSymbol(rest);
    if (mask < 1 || mask > 4095 || !(mask & 1) || rest.size() > typed.size())
        std::abort();
    velmo::ChordSuffix(velmo::IntervalsFromMask(mask));
    velmo::ChordSuffix(typed);
    velmo::ModeName(typed);
    return 0;
}
