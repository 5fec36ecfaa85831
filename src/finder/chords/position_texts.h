// The texts written for every accepted chord position: a small text diagram of
// the neck and one column of a running tablature.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/run_control.h"
#include "core/instrument.h"
#include "finder/chords/fingering.h"
#include "finder/chords/search_settings.h"

namespace velmo {

inline constexpr std::string_view kFretRuler = " |-|-|-|-|-|-|-|-|-|-|-|-|-|-|";
// Cell k names the interval k semitones above the root.
inline constexpr std::string_view kDegreeNames = "T 2b2 3m3 4 5b5 5#6 7 7#";
inline constexpr std::string_view kGridTail = "-|-|-|-|-|-|-|-|-|-|-|-|-|";

// The cell of kDegreeNames for `semitones` above the root (taken modulo 12).
std::string DegreeName(int semitones);

// The header line and one line per string (string 0 first) of the text diagram
// of an accepted position: `enumerated` is the position as enumerated, `working`
// the one judged (strings muted), minFret its lowest fret, key the root.
std::vector<std::string> TextDiagram(const std::string& caption, const Fingering& enumerated,
                                     const Fingering& working, int minFret, int key,
                                     const Instrument& instrument, const SearchSettings& settings);
// The same lines written over `lines`, whose strings keep their room from one
// diagram to the next.
void WriteTextDiagram(std::vector<std::string>& lines, const std::string& caption,
                      const Fingering& enumerated, const Fingering& working, int minFret, int key,
                      const Instrument& instrument, const SearchSettings& settings);

// The pending tablature lines, one per string, and their flush to the tablature log.
class TablatureColumns {
public:
    // Appends one 3-character column per string; once string 1's line is longer
    // than 60 characters the block is printed, followed by an empty line.
    void AddTabColumn(const Fingering& working, int lastString, LogSink& tablatureLog);
    // Prints every string's line, string 0 first, and empties them.
    void flush(int lastString, LogSink& tablatureLog);

private:
    std::array<std::string, kMaxStrings> lines_;
};

}  // namespace velmo
