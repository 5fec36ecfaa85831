// A text file kept open for appending (the analysis and tablature logs),
// bounded: past kMaxLogBytes it keeps only its most recent kKeptLogBytes, cut
// at a line's start, so that hours of use never fill the disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/run_control.h"

namespace velmo {

inline constexpr std::uintmax_t kMaxLogBytes = 4 << 20;
inline constexpr std::uintmax_t kKeptLogBytes = 2 << 20;

class LogFile : public LogSink {
public:
    // Opens `path` for appending, creating it when missing; false on failure.
    bool open(const std::filesystem::path& path);
    void close();
    // Closes and opens again, so that everything written is on disk.
    bool reopen();
    bool isOpen() const { return out_.is_open(); }

    // Writes `line` and a CR LF; nothing when the log is not open.
    void writeLine(const std::string& line) override;
    std::uintmax_t size() const;
    const std::filesystem::path& path() const { return path_; }

private:
    // Keeps only the file's most recent part, when it has grown too large.
    void trimIfLarge();

    std::filesystem::path path_;
    std::ofstream out_;
    std::uintmax_t size_ = 0;  // the file's size as written
};

// The line that marks a new run in a log: the date and time.
std::string StampLine();

}  // namespace velmo
