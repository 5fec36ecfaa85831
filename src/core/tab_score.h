// A score for a notation program: one tablature staff with the strings'
// tuning, in measures, each note with its string, fret and note value.
#pragma once

#include <string>
#include <vector>

namespace velmo {

// Per quarter note: every value from a half note down to a dotted 64th, and
// their triplets, is a whole number of divisions.
inline constexpr int kScoreDivisions = 96;

// The instrument an exported song is written for, in the MusicXML score and
// in the MIDI file alike: General MIDI's nylon-string guitar (program 24
// counted from 0).
inline constexpr int kGuitarProgram = 24;
inline constexpr const char* kGuitarPartName = "Guitar";

struct ScoreNote {
    bool rest = false;
    bool chord = false;  // sounds with the note before it
    bool grace = false;  // a token of no length
    int midiPitch = 0;
    int string = 0;  // counted from 1, the highest string
    int fret = 0;
    int duration = 0;  // in divisions; 0 for a grace note
    std::string type;  // "half", "quarter", "eighth" ...; empty when no value fits
    bool dotted = false;
    bool triplet = false;  // three in the time of two
    bool tupletStart = false;
    bool tupletStop = false;
};

struct ScoreMeasure {
    std::vector<ScoreNote> notes;
};

struct TabScore {
    int divisions = kScoreDivisions;
    int fifths = 0;  // the key: sharps above 0, flats below
    int beats = 4, beatType = 4;
    std::vector<int> tuning;  // the MIDI note of each open string, the highest first
    std::vector<ScoreMeasure> measures;
};

}  // namespace velmo
