#include "cli/command_table.h"
#include "core/intervals.h"

namespace velmo::cli {

VELMO_CLI_COMMAND({"mask", "mask FORMULA... | -", "the decimal interval mask of each formula",
                   [](Invocation& call) {
                       for (const std::string& formula : ArgumentsOrStdin(call)) {
                           PrintLine(call.out, std::to_string(MaskFromIntervals(formula)));
                       }
                       return 0;
                   }});

VELMO_CLI_COMMAND({"formula", "formula MASK... | -", "the interval string of each decimal mask",
                   [](Invocation& call) {
                       for (const std::string& mask : ArgumentsOrStdin(call)) {
                           PrintLine(call.out, IntervalsFromMask(int(ParseNumber(mask, "MASK"))));
                       }
                       return 0;
                   }});

}  // namespace velmo::cli
