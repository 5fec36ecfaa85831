// Feeds arbitrary bytes to the tuning text readers: an entry of the tunings
// list, its tuning text, the note cells, the string count typed in the
// tunings window. Whatever the text, the instrument keeps a string count it
// can hold and a tuning text that reads back as itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/tuning.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view entry(reinterpret_cast<const char*>(data), size);
    std::string text = velmo::TuningTextOfEntry(entry);
    velmo::TuningStringCount(text);
    for (std::size_t at = 0; at + 1 < text.size() && at < 64; ++at)
        velmo::PitchFromTuningCell(text.substr(at, 2));
    velmo::Instrument guitar;
    if (velmo::ApplyTuningText(guitar, text)) {
        if (guitar.lastString < 0 || guitar.lastString >= velmo::kMaxStrings)
            std::abort();
        std::string written = velmo::TuningText(guitar);
        velmo::Instrument again;
        if (!velmo::ApplyTuningText(again, written) || velmo::TuningText(again) != written)
            std::abort();
        for (int s = 0; s <= guitar.lastString; ++s)
            velmo::StringLabel(guitar, s);
    }
    velmo::SetStringCount(guitar, entry.substr(0, 32));
    if (guitar.lastString < 0 || guitar.lastString >= velmo::kMaxStrings)
        std::abort();
    return 0;
}
