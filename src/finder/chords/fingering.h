// A position on the neck: one value per string (index 0 the highest string):
// 0 open, 1..99 the fret, fret + 100 muted. Chord entries write it as a fret
// list from the lowest string up, "X" for a muted string.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/instrument.h"

namespace velmo {

// Room for every string plus the spare cell below the last one.
using Fingering = std::array<int, kMaxStrings + 1>;

inline constexpr int kMuted = 100;

inline bool IsMuted(int value) {
    return value > 99;
}
inline bool Sounds(int value) {
    return value < 100;
}
inline int FretOf(int value) {
    return value % 100;
}
inline bool IsFretted(int value) {
    return value >= 1 && value <= 99;
}

// The fret list of a position: lowest string first, blanks between, "X" muted.
std::string FretList(const Fingering& position, int lastString);

// What starts the note after the fret list of a chord entry found above a
// capo (finder/chords/capo.h).
inline constexpr std::string_view kCapoNoteMark = " forma ";

// A list entry's rest (from character 16, after the name of core/catalogue.h's
// EntryName) without trailing blanks: the fret list of a position (without
// the note of a capo after it).
std::string EntryRest(std::string_view entry);

// Scale positions are told from chord positions by a ":" after the name.
bool IsScaleEntry(std::string_view entry);

// The frets of a chord entry's rest "[f f ... f]", one per string, index 0 the
// highest string, -1 muted. Nothing when the text is not such a list for this
// number of strings.
std::optional<std::vector<int>> ChordEntryFrets(std::string_view rest, int stringCount);

// One item of an entry's fret list: a fret 0..99, or `muted` for "X" or "x";
// nothing for anything else.
std::optional<int> FretItem(std::string_view item, int muted);

}  // namespace velmo
