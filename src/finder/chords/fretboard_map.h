// The fretboard map of the current object: for every string and fret 0..22,
// which note of the object sounds there.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/run_control.h"
#include "core/instrument.h"

namespace velmo {

struct FretboardMap {
    std::string noteNames;  // the main window's note-names text of the object
    std::string caption;    // the tablature window's caption
    std::string text;       // header and one row per string, CR LF line ends
};

// The map of the object `formula` (the main window's formula) on `root`; its
// caption names the finder's formula text. Printed to the analysis log too.
// Nothing happens for an empty formula. A left-handed map is mirrored.
std::optional<FretboardMap> ShowFretboardMap(int root, std::string_view formula,
                                             std::string_view finderFormula,
                                             const Instrument& instrument, LogSink& analysisLog,
                                             bool leftHanded = false);

}  // namespace velmo
