// Writing the system's result files whole: through a temporary file in the
// same folder that then replaces the old one, so a failure never leaves half
// a file and never loses the old one.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velmo {

enum class FileMark { Writable, ReadOnly };

// Replaces the content of `file` (created when missing) with `bytes`; with
// FileMark::ReadOnly the new file carries the read-only mark (no write
// permission), which an earlier read-only file does not prevent. Returns the
// empty text on success, else an Italian message naming the file.
std::string ReplaceFileContents(const std::filesystem::path& file, std::string_view bytes,
                                FileMark mark = FileMark::Writable);

// The message a window shows when a file could not be written.
std::string CannotWriteMessage(const std::filesystem::path& file);

}  // namespace velmo
