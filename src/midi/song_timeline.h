// A song text laid out in time, in quarter notes from its start: its token
// groups with their notes, where each bar begins and the metre its bars
// show. Practice playback and its MIDI file are built on it: they need to
// know where bar A begins, how long bars A..B last and where the beats fall.
#pragma once

#include <string_view>
#include <vector>

#include "core/song_metre.h"
#include "midi/song_token.h"

namespace velmo {

struct TimedGroup {
    double startQuarters = 0;
    double quarters = 0;
    std::vector<GroupNote> notes;  // before any transposition
    int firstNote = -1;  // the song's note index of its first note (as the song reads them)
};

struct SongTimeline {
    std::vector<TimedGroup> groups;  // in order; rests are gaps between them
    std::vector<double> barStarts;   // bar n (from 1) starts at barStarts[n - 1]; bar 1 at 0
    double lengthQuarters = 0;
    Metre metre;  // the time signature its bars share

    int barCount() const { return int(barStarts.size()); }
    double beatQuarters() const { return 4.0 / metre.beatType; }
    double barQuarters() const { return metre.beats * beatQuarters(); }
    // Where bar `bar` (1..barCount()) ends: the next bar's start, or the song's end.
    double barEnd(int bar) const;
};

// Reads the song as the player walks it: a group sounds for the length of
// its last token, "p 000" sounds the group before it again, any other rest
// is silence for its length, "*" ends the song and a group of no length is
// passed over. Bars are cut at the bar lines; a song without bar lines is
// cut in bars of its metre (4/4).
SongTimeline ReadSongTimeline(std::string_view text);

}  // namespace velmo
