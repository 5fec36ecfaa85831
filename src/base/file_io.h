// Reading files whole and replacing them whole. Every reader and writer of the
// program's files goes through here, so that line ends are read one way and a
// save never leaves half a file or loses the old one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/outcome.h"

namespace velmo {

// A file read whole: its bytes when the outcome is Ok; otherwise the outcome
// is Missing, Unreadable or TooLarge and its message says why an existing file
// could not be read (the system's words, to go into CannotReadMessage).
struct FileRead {
    Outcome outcome{Outcome::Code::Missing, {}};
    std::string bytes;

    bool ok() const { return outcome.ok(); }
};

inline constexpr std::uintmax_t kNoSizeLimit = UINTMAX_MAX;

// The whole file in one sized read. A folder, a device or anything else that
// is not a regular file is Unreadable; a file larger than `limit` is TooLarge
// and is not read at all.
FileRead ReadWholeFile(const std::filesystem::path& path, std::uintmax_t limit = kNoSizeLimit);

// The lines of a text: CR LF, a lone CR and a lone LF each end a line; a last
// line without an end is kept; a text ending in a line end has no empty last line.
std::vector<std::string> SplitLines(std::string_view text);

enum class FileMark { Writable, ReadOnly };

// Writes one block to a file descriptor; returns the bytes written or -1 with
// errno set, as write(2) does. Tests put a failing writer in its place.
using BlockWriter = std::function<long(int fd, const char* data, std::size_t size)>;

struct ReplaceOptions {
    // ReadOnly gives the new file no write permission (an earlier read-only
    // file does not prevent the replacement); Writable keeps the old file's
    // permissions, or gives a new file the usual ones.
    FileMark mark = FileMark::Writable;
    BlockWriter writer;  // empty: write(2)
    // The names tried for the temporary file, appended to the file's name, one
    // call per try; empty: unique names. Tests plant links at the names it gives.
    std::function<std::string()> temporarySuffix;
};

// Replaces the content of `file` (created when missing; its folder must exist) by
// `bytes`: a temporary file created exclusively beside it under a unique name
// (never through a link), written, flushed to disk, renamed over the old one,
// and the folder flushed. On any failure the old file stays as it was and the
// temporary file is removed. On failure the outcome is Unwritable with an
// Italian message naming the file and the reason.
Outcome ReplaceFileContents(const std::filesystem::path& file, std::string_view bytes,
                            const ReplaceOptions& options = {});

// The messages the windows show when a file could not be read or written.
std::string CannotWriteMessage(const std::filesystem::path& file, const std::string& reason = {});
std::string CannotReadMessage(const std::filesystem::path& file, const std::string& reason = {});

}  // namespace velmo
