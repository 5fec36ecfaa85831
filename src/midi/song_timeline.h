// A song text laid out in time, in quarter notes from its start: its token
// groups with their notes, where each bar begins and the metre its bars
// show. Practice playback and its MIDI file are built on it: they need to
// know where bar A begins, how long bars A..B last and where the beats fall.
#pragma once

#include <string_view>
#include <vector>

#include "midi/song_token.h"

namespace velmo {

inline constexpr int kDefaultBeatsPerBar = 4;  // a song without bar lines counts in 4/4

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
    int beatsPerBar = kDefaultBeatsPerBar;

    int barCount() const { return int(barStarts.size()); }
    // Where bar `bar` (1..barCount()) ends: the next bar's start, or the song's end.
    double barEnd(int bar) const;
};

// Reads the song as the player walks it: a group sounds for the length of
// its last token, "p 000" sounds the group before it again, any other rest
// is silence for its length, "*" ends the song and a group of no length is
// passed over. Bars are cut at the bar lines; a song without bar lines is
// cut every 4 quarters. The metre is the commonest bar length between bar
// lines, in whole quarters (4 without bar lines).
SongTimeline ReadSongTimeline(std::string_view text);

}  // namespace velmo
