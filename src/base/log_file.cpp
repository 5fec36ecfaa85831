/*
 * Appends lines to a log and cuts it back once size_, a running count kept in memory, passes the
 * limit. open and writeLine both lead to trimIfLarge, which rewrites the tail through
 * ReplaceFileContents.
 */
#include "base/log_file.h"

#include <chrono>
#include <ctime>

#include "base/file_io.h"
#include "base/text.h"

namespace velmo {

bool LogFile::open(const std::filesystem::path& path) {
    close();
    path_ = path;
    size_ = size();
    trimIfLarge();
    out_.open(path, std::ios::binary | std::ios::app);
    return out_.is_open();
}

void LogFile::trimIfLarge() {
    if (size_ <= kMaxLogBytes)
        return;
    // The replacement puts a new file under the name, and a stream left open would go on writing
    // to the old one. On the call from open the stream is closed, and open itself opens it
    // afterwards.
    bool wasOpen = out_.is_open();
    close();
    FileRead file = ReadWholeFile(path_);
    if (file.ok() && file.bytes.size() > kKeptLogBytes) {
        // At 4194310 bytes the search starts at 2097158, so at most 2097151 bytes stay. With no
        // line end from there on, nothing stays.
        std::size_t cut = file.bytes.find('\n', file.bytes.size() - kKeptLogBytes);
        std::string_view kept = cut == std::string::npos
                                    ? std::string_view()
                                    : std::string_view(file.bytes).substr(cut + 1);
        if (ReplaceFileContents(path_, kept).ok())
            size_ = kept.size();
    }
    if (wasOpen)
        out_.open(path_, std::ios::binary | std::ios::app);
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
    size_ += line.size() + 2;
    trimIfLarge();
}

std::uintmax_t LogFile::size() const {
    std::error_code error;
    std::uintmax_t bytes = std::filesystem::file_size(path_, error);
    // A missing file counts as empty.
    return error ? 0 : bytes;
}

std::string StampLine() {
    std::time_t now = std::time(nullptr);
    char text[64];
    std::strftime(text, sizeof text, "---- %Y-%m-%d %H:%M:%S ----", std::localtime(&now));
    return text;
}

}  // namespace velmo
