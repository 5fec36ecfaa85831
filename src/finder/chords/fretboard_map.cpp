/*
 * Builds the map's caption and text with the core fretboard helpers, copies both line by line to
 * the analysis log and hands the map to the caller.
 */
#include "finder/chords/fretboard_map.h"

#include "base/text.h"
#include "core/fretboard_text.h"

namespace velmo {

std::optional<FretboardMap> ShowFretboardMap(int root, std::string_view formula,
                                             std::string_view finderFormula,
                                             const Instrument& instrument, LogSink& analysisLog,
                                             bool leftHanded) {
    if (formula.empty())
        return std::nullopt;
    ObjectNotes object = FretboardNotes(formula, root);
    FretboardMap map{object.composition, FretboardTitle(root, finderFormula),
                     FretboardText(object, instrument, leftHanded)};
    analysisLog.writeLine(map.caption);
    std::string_view rows = map.text;
    // Logs each row without its line end; stepping by end + 2 skips the CR LF pair, and the loop
    // stops when no line end remains.
    for (std::size_t end = rows.find(kLineEnd); end != std::string_view::npos;
         end = rows.find(kLineEnd)) {
        analysisLog.writeLine(std::string(rows.substr(0, end)));
        rows.remove_prefix(end + 2);
    }
    return map;
}

}  // namespace velmo
