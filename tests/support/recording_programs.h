// Other programs for tests and benchmarks: nothing is started; each program
// and each file opened with the desktop's default application is recorded
// with its arguments, and every start succeeds or fails as the test sets it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/external_programs.h"

namespace velmo {

class RecordingPrograms : public ExternalPrograms {
public:
    struct Started {
        std::string program;  // empty for the desktop's default application
        std::vector<std::filesystem::path> arguments;
        bool operator==(const Started&) const = default;
    };
    bool startDetached(const std::string& program,
                       const std::vector<std::filesystem::path>& arguments) override;
    bool openWithDefaultApplication(const std::filesystem::path& file) override;

    std::vector<Started> started;
    bool starts = true;  // whether the programs start
};

}  // namespace velmo
