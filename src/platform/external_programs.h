// Starting other programs without waiting for them: a program the user named,
// with its arguments as a list (never through a shell), or a file with the
// desktop's default application. The program starts them for real; tests
// install a recording (tests/support/recording_programs.h), which records what
// would have started.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmo {

class ExternalPrograms {
public:
    virtual ~ExternalPrograms() = default;
    // `program` is a Latin-1 path or a name found on the PATH; false when it cannot start.
    virtual bool startDetached(const std::string& program,
                               const std::vector<std::filesystem::path>& arguments) = 0;
    virtual bool openWithDefaultApplication(const std::filesystem::path& file) = 0;
};

class DesktopPrograms : public ExternalPrograms {
public:
    bool startDetached(const std::string& program,
                       const std::vector<std::filesystem::path>& arguments) override;
    bool openWithDefaultApplication(const std::filesystem::path& file) override;
};

}  // namespace velmo
