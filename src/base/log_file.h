// A text file kept open for appending (the analysis and tablature logs).
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/run_control.h"

namespace velmo {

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
    std::filesystem::path path_;
    std::ofstream out_;
};

// The line that marks a new run in a log: the date and time.
std::string StampLine();

}  // namespace velmo
