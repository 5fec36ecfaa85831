// The chords a song sheet plays and the voicing chosen for each: the
// distinct chords in the order the song first plays them, moved as asked
// (the song's own {transpose}, a transposition, a capo other than the
// song's), each read by the chord-symbol parser, and one position each,
// chosen so that the song's whole chord sequence moves the hand least. A
// chord the song defines itself keeps its definition.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/run_control.h"
#include "core/instrument.h"
#include "finder/connection/path_chords.h"
#include "finder/connection/smoothest_path.h"
#include "finder/songsheets/song_sheet.h"

namespace velmo {

// How the chords are played besides as written.
struct SongShift {
    int transpose = 0;        // semitones, on top of the song's own {transpose}
    std::optional<int> capo;  // the capo played; none: the song's {capo}
};

// The capo the song is played with.
int PlayedCapo(const SongSheet& sheet, const SongShift& shift);
// How far a chord of the song is moved, and its name as played.
int PlayedShift(const SongSheet& sheet, const SheetChord& chord, const SongShift& shift);
std::string PlayedName(const SongSheet& sheet, const SheetChord& chord, const SongShift& shift);

// The chord symbol moved by `semitones`: its root, and a bass note after a
// last "/". A note written with "b" is written with "b" again, one written
// with "#" with "#"; a natural one becomes C# Eb F# Ab Bb where it needs an
// accidental. A symbol that starts with no note is kept.
std::string TransposedSymbol(std::string_view symbol, int semitones);

enum class VoicingStatus {
    Chosen,      // a position the search found, chosen by the path
    Defined,     // the song's own definition
    Unknown,     // the parser does not read the symbol
    NoPosition,  // the search finds no position under the settings
};

struct SongChordVoicing {
    std::string name;  // Latin-1, as played (transposed)
    int line = 0;      // where the song first plays it
    VoicingStatus status = VoicingStatus::Unknown;
    PathChord chord;  // as the parser reads the name
    // The entries to choose from (name in 15 characters, then the fret
    // list): the search's, or the song's definition alone.
    std::vector<std::string> positions;
    int chosen = -1;  // index into positions, -1 for none
    // The fingers of a definition that gives them, index 0 the highest string.
    std::vector<int> definedFingers;

    bool playable() const { return chosen >= 0; }
    const std::string& entry() const { return positions[std::size_t(chosen)]; }
};

struct SongVoicings {
    std::vector<SongChordVoicing> chords;
    std::vector<int> sequence;  // the index in chords of every chord played, in order
    int capo = 0;               // the capo played
    bool stopped = false;       // the run control ended the search
};

// The distinct chords of the sheet as played, their definitions and
// whether the parser reads them; no position is searched yet.
SongVoicings ListSongChords(const SongSheet& sheet, const SongShift& shift,
                            const Instrument& instrument);

// The positions of every chord the parser reads and the song does not
// define, each chord searched once; a slash chord's positions sound its bass
// lowest.
void FindSongPositions(SongVoicings& voicings, const Instrument& instrument,
                       const ChordSearchSettings& search, RunControl& run);

// One position per chord, the chords of `pinned` (index in chords to index
// in its positions) held at the user's choice: the smoothest path through
// the song's chord sequence (its movement and, by FattoreGiocabilita, each
// chosen position's difficulty), then every chord kept at one position for
// the whole song, the one that costs the song least.
void ChooseVoicings(SongVoicings& voicings, const Instrument& instrument, const PathSettings& path,
                    const std::map<int, int>& pinned = {});

// All three.
SongVoicings SongVoicingsOf(const SongSheet& sheet, const SongShift& shift,
                            const Instrument& instrument, const ChordSearchSettings& search,
                            const PathSettings& path, RunControl& run);

// The fingers of the chosen position, index 0 the highest string (0 open
// or muted): the definition's when it gives them, else finger numbers.
std::vector<int> VoicingFingers(const SongChordVoicing& voicing, const Instrument& instrument);
// Its frets, index 0 the highest string: -1 muted.
std::vector<int> VoicingFrets(const SongChordVoicing& voicing, const Instrument& instrument);

// A chord as the lists write it: "C [X 3 2 0 1 0] 0 3 2 0 1 0", the name as
// played, the position as the search lists it, the fingers from the lowest
// string (0 for none); "NAME ?" for a chord the parser does not read,
// "NAME -" for one without a position.
std::string VoicingLine(const SongChordVoicing& voicing, const Instrument& instrument);

// One message per chord that has no voicing ("accordo non riconosciuto",
// "nessuna posizione"), naming it and its line.
std::vector<std::string> VoicingProblems(const SongVoicings& voicings);

}  // namespace velmo
