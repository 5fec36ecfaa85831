// Feeds arbitrary bytes to the chord picture as a line of a chord archive,
// clicked in the finder: the first byte chooses the marker style and the
// number of strings, the next four the fret span (a typed setting: any
// number), the rest is the archive line. Every input must end, drawing or
// refusing the entry.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/chord_symbol.h"
#include "finder/chords/chord_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5)
        return 0;
    const std::uint8_t choice = data[0];
    std::int32_t fretSpan = 0;
    std::memcpy(&fretSpan, data + 1, sizeof fretSpan);
    const std::string line(reinterpret_cast<const char*>(data) + 5, size - 5);
    velmo::Instrument instrument;
    instrument.lastString = choice % velmo::kMaxStrings;
    auto style = velmo::MarkerStyle(choice >> 6);
    // The picture box of the finder, in twips.
    velmo::DrawEntry(line, 2535, 2895, fretSpan, instrument, style, velmo::ChordSuffix, {});
    return 0;
}
