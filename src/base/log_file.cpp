/*
 * Appends text lines to one file and flushes each as it is written. A failed open() shows in its
 * result; after that, writeLine() drops its lines without complaint.
 */
#include "base/log_file.h"

#include <chrono>
#include <ctime>

#include "base/text.h"

namespace velmo {

bool LogFile::open(const std::filesystem::path& path) {
    close();
    path_ = path;
    out_.open(path, std::ios::binary | std::ios::app);
    return out_.is_open();
}

void LogFile::close() {
    if (out_.is_open())
        out_.close();
}

bool LogFile::reopen() {
    return open(path_);
}

void LogFile::writeLine(const std::string& line) {
    if (!out_.is_open())
        return;
    out_ << line << kLineEnd;
    out_.flush();
}

std::uintmax_t LogFile::size() const {
    // A path that cannot be queried, such as one never set, counts as 0 bytes instead of throwing.
    std::error_code error;
    std::uintmax_t bytes = std::filesystem::file_size(path_, error);
    return error ? 0 : bytes;
}

std::string StampLine() {
    std::time_t now = std::time(nullptr);
    char text[64];
    std::strftime(text, sizeof text, "---- %Y-%m-%d %H:%M:%S ----", std::localtime(&now));
    return text;
}

}  // namespace velmo
