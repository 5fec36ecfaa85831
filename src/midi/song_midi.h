// The current song as a Standard MIDI File: its token groups in order, each
// as one chord for the length of its last token, rests as silence, at the
// song tempo with the chosen instrument.
#pragma once

#include <string>
#include <string_view>

namespace velmo {

inline constexpr int kSongFileDivision = 480;  // ticks per quarter: every token length is whole

// The file of a song text: format 0, a tempo event for `tempo` quarter notes
// per minute (0 plays at 120, as the player does), the program on channel
// 0, then every note on channel 0 with the player's velocity. The player's
// reading of the tokens stands: "p 000" repeats the group before it, "*"
// ends the song, a group of no length is passed over. Notes outside the
// MIDI range are left out.
std::string SongMidiFile(std::string_view songText, int tempo, int program);

}  // namespace velmo
