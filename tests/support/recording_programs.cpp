/*
 * Records each requested start in order before it returns the answer set in starts, so even a
 * failed start leaves its entry.
 */
#include "support/recording_programs.h"

namespace velmo {

bool RecordingPrograms::startDetached(const std::string& program,
                                      const std::vector<std::filesystem::path>& arguments) {
    started.push_back({program, arguments});
    return starts;
}

bool RecordingPrograms::openWithDefaultApplication(const std::filesystem::path& file) {
    started.push_back({"", {file}});
    return starts;
}

}  // namespace velmo
