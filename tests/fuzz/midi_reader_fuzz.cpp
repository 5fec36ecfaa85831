// Feeds arbitrary bytes to the MIDI file reader as a file: the track list and
// the import of the first, the second and a track past the last must end on
// every input without reading outside it.
#include <cstddef>
#include <cstdint>
#include <span>

#include "midi/track_import.h"
#include "midi/track_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> file(data, size);
    velmo::ListTracksOfBytes(file);
    for (int track : {1, 2, 70000})
        velmo::ImportTrackOfBytes(file, track);
    return 0;
}
