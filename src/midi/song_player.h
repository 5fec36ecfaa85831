// Plays a song text of tokens on the open output: each token group (a token
// and the continuation tokens after it) sounds as one chord, its i-th note on
// channel i - 1, for the length of its last token at the song tempo.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/clock.h"
#include "midi/midi_output.h"

namespace velmo {

inline constexpr const char* kMessageLoneContinuation = "Boh!";
inline constexpr int kDefaultSongTempo = 120;
inline constexpr int kMaxGroupNotes = 16;  // one channel per note

using ShowMessage = std::function<void(const std::string&)>;

// Plays one group, waiting (with events running) for its length. Returns
// whether it took any time. A group whose last token has the duration code 0
// (or no number) has no length: it is passed over in silence. Notes after
// the 16th of a group have no channel and are not sounded.
bool PlayTokenGroup(MidiOutput& output, Clock& clock, std::string_view group);

// Plays the song until its end, its "*" token or the stop flag; a rest is
// silence for its length, "p 000" the group before it again. With `repeat`
// it starts again at the end until the stop flag is raised. A song with
// nothing to sound ends after one pass even with `repeat`.
void PlaySong(MidiOutput& output, Clock& clock, std::string_view text, bool repeat,
              const ShowMessage& showMessage);

// How long one pass of PlaySong lasts at `tempo` (0 plays as 120), found
// without sounding it.
std::int64_t SongLengthMs(std::string_view text, int tempo);

}  // namespace velmo
