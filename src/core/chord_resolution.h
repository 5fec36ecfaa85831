// Resolution of a chord inside a key: every chord tone moves to the degree
// that a resolution table assigns to it, giving one chord per table row.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// Row r, position d holds, as a hexadecimal digit, the degree in semitones
// above the key to which a note d semitones above the key resolves.
struct ResolutionScale {
    std::string_view name;
    std::string_view table;  // two rows of 12
};

inline constexpr std::array<ResolutionScale, 4> kResolutionScales{{
    {"Maggiore", "002244577990022444779990"},
    {"Minore", "002335577899023355778990"},
    {"Minore Arm", "002335578788023355778B00"},
    {"Minore Mel", "0023355789990233557799B0"},
}};

// The lists of the resolution dialog: the resolution scales as entries (name
// padded to 15 characters, then the table) and the chord catalogue entries.
struct ResolutionLists {
    std::vector<std::string> scales;
    std::vector<std::string> chords;
};
ResolutionLists PrepareResolution(const std::vector<std::string>& chordCatalogue);

// The resolution scale the dialog selects when it opens: the index of the
// main window's selected scale when there is such a resolution scale, else the
// first one.
int InitialResolutionScale(int selectedScaleIndex);

// Resolves the chord `chordEntry` (a catalogue entry) on `root` in `key` with
// the resolution scale `scaleEntry`, and puts the heading, the row-2 chord and
// the row-1 chord above the results. Each chord is named after its lowest
// pitch class counted from C. No chord or no table resolves nothing.
void ResolveChord(std::string_view scaleEntry, int key, std::string_view chordEntry, int root,
                  std::vector<std::string>& results);

}  // namespace velmo
