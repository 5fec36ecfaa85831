// The texts written for the notes of a scale position: the melody token of a
// note, the tablature columns shared by the repeat-marked block and the
// sequence exercise, and the block itself.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/run_control.h"
#include "core/instrument.h"

namespace velmo {

// One note of a scale position: the fret and the string it was taken on.
struct PositionNote {
    int fret = 0;
    int string = 0;
    bool operator==(const PositionNote&) const = default;
};

// The absolute pitch of a note: fret + open-string pitch + 12 x octave.
int NotePitch(const Instrument& instrument, PositionNote note);

// The song token of a note as the scale tools write it: its melody letter, a
// blank, the octave digit of its absolute pitch and the duration "08".
std::string ScaleNoteToken(const Instrument& instrument, PositionNote note);

// Two bar-line tokens: what the melody line gets after each new position.
inline constexpr const char* kPositionBarLines = "\\ 000\\ 000";

using TabLines = std::array<std::string, kMaxStrings>;

// Adds one tablature column holding the note: "---" on every other string,
// "--" and the fret (or "-" and a fret of two digits) on the note's string.
void AddNoteColumn(TabLines& lines, int lastString, PositionNote note);

// The tablature block of a position's notes, played up and down again: an
// empty line, the caption with ":" and the main window's formula, the repeat
// count "5x" above the end, then one line per string (string 0 first) between
// repeat signs.
void WriteRepeatedTabBlock(const std::vector<PositionNote>& notes, const Instrument& instrument,
                           const std::string& caption, const std::string& mainFormula,
                           LogSink& tablatureLog);

}  // namespace velmo
