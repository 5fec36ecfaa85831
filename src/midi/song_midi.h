// The current song as a Standard MIDI File: its token groups in order, each
// as one chord for the length of its last token, rests as silence, at the
// song tempo, for the guitar the MusicXML export names too.
#pragma once

#include <string>
#include <string_view>

#include "midi/practice_playback.h"

namespace velmo {

inline constexpr int kSongFileDivision = 480;  // ticks per quarter: every token length is whole

// The file of a song text, of format 1: a first track with the tempo,
// `tempo` quarter notes per minute (0 plays at 120, as the player does), and
// the time signature of the song's bars; then the track named "Guitar" with
// the guitar program on channel 0 and every note on channel 0 with the
// player's velocity. The player's reading of the tokens stands: "p 000"
// repeats the group before it, "*" ends the song, a group of no length is
// passed over. Notes outside the MIDI range are left out.
// With practice settings the file holds what practice playback sounds: the
// count-in, the loop's passes (a loop until Stop written once), each pass's
// tempo at its speed, and the clicks of the count-in and the metronome on a
// third track named "Metronome" (General MIDI percussion, channel 10).
std::string SongMidiFile(std::string_view songText, int tempo,
                         const PracticeSettings& practice = {});

}  // namespace velmo
