/*
 * Converts between interval strings and their decimal masks, one command for each direction,
 * printing one line for each argument.
 */
#include "cli/command_table.h"
#include "core/intervals.h"

namespace velmo::cli {

VELMO_CLI_COMMAND({"mask", "mask FORMULA... | -", "the decimal interval mask of each formula",
                   [](Invocation& call) {
                       ForEachArgument(call, [&](const std::string& formula) {
                           PrintLine(call.out,
                                     std::to_string(MaskFromIntervals(ParseFormula(formula))));
                       });
                       return 0;
                   }});

VELMO_CLI_COMMAND({"formula", "formula MASK... | -",
                   "the interval string of each decimal mask (0..4095)", [](Invocation& call) {
                       ForEachArgument(call, [&](const std::string& mask) {
                           // The range spans twelve bits: 4095 is 2 to the 12th minus 1, the mask
                           // with every bit set. The range check comes first, so the cast to int
                           // cannot overflow.
                           PrintLine(call.out,
                                     IntervalsFromMask(int(ParseNumber(mask, "MASK", 0, 4095))));
                       });
                       return 0;
                   }});

}  // namespace velmo::cli
