// The metre of a song text: the time signature its bar lines mark out. A
// song text states no metre and no key; notation programs and MIDI files
// need both, so the length that most bars of the song share becomes the
// time signature (four quarters as 4/4, three eighths as 3/8), and a song
// with no bar lines, or with bars no signature can state, is in 4/4.
#pragma once

#include <string_view>

namespace velmo {

struct Metre {
    int beats = 4;
    int beatType = 4;  // 4 a quarter, 8 an eighth, 16 a sixteenth
    bool operator==(const Metre&) const = default;
};

// A song text names no key: it is written in C major (no sharps or flats).
inline constexpr int kSongKeyFifths = 0;

// Bars are measured as the player sounds them: a group lasts as its last
// token, a rest its own length, "p 000" the group before it again; reading
// ends at "*".
Metre SongMetre(std::string_view songText);

}  // namespace velmo
