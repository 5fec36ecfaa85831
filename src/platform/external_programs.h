// Starting other programs without waiting for them: a program named by the
// user with its arguments as a list (never through a shell), or a file with
// the desktop's default application.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmo {

// `program` is a Latin-1 path or a name found on the PATH.
bool StartDetached(const std::string& program, const std::vector<std::filesystem::path>& files);

bool OpenWithDefaultApplication(const std::filesystem::path& file);

}  // namespace velmo
