// A song sheet written back as ChordPro, so that other song-sheet programs
// draw the voicings chosen here: one {define: ...} line per voicing at the
// song's top (after its title and the directives of its head), and the rest
// of the song as it was read, its chords as they are played. A sheet of
// chord lines over words becomes ChordPro, each chord in brackets at its
// column of the words below it.
#pragma once

#include <string>

#include "core/instrument.h"
#include "finder/songsheets/song_sheet.h"
#include "finder/songsheets/song_voicings.h"

namespace velmo {

// Not stored in the settings file.
struct ChordProOptions {
    // The fingers in the definitions; older song-sheet programs read
    // definitions of frets only.
    bool fingers = true;
};

// The definition of a voicing: "{define: NAME base-fret B frets F1 ... fingers G1 ...}",
// lowest string first, frets counted from the base fret (1 is the base fret
// itself), "x" for a muted string, 0 for an open one; the base fret is 1
// while the position lies within the first five frets. UTF-8.
std::string DefinitionLine(const SongChordVoicing& voicing, const Instrument& instrument,
                           const ChordProOptions& options = {});

// The whole song in UTF-8 with LF line ends. The song's own definitions and
// {transpose} lines give way to the definitions and the chords as played;
// its {capo} says the capo played.
std::string WriteChordPro(const SongSheet& sheet, const SongVoicings& voicings,
                          const SongShift& shift, const Instrument& instrument,
                          const ChordProOptions& options = {});

}  // namespace velmo
