// A mapped melody as a score: the way's notes on their strings and frets,
// with the durations of their tokens, measures cut at the song's bar lines.
#pragma once

#include "core/instrument.h"
#include "core/tab_score.h"
#include "finder/songs/song.h"
#include "finder/songs/way_writer.h"

namespace velmo {

// The examined notes of the way, with the rests and bar lines of the song
// between its first and its last note.
TabScore BuildTabScore(const Song& song, const Way& way, const Instrument& instrument);

}  // namespace velmo
