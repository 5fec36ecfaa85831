/*
 * Reads a file in one sized pass, and replaces one so that its name leads to either the old bytes
 * or the new ones. ReplaceFileContents picks the permissions, clears leftovers of ended processes,
 * writes a temporary file in the same folder, flushes it and renames it over the target. The
 * helpers report failure through errno, so a caller must read it before another system call
 * changes it. ReadWholeFile stands apart and shares just the Descriptor guard and the Reason text.
 */
#include "base/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace velmo {
namespace {

std::string Reason(int error) {
    return std::strerror(error ? error : EIO);
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the failure a deferred write may show only here.
    bool close() {
        int fd = fd_;
        // Forgotten before the close, so the destructor cannot close the same number again after
        // another open has reused it.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// A name no other save uses: the process, a counter and random bits.
std::string UniqueSuffix() {
    static std::atomic<unsigned> counter{0};
    static thread_local std::mt19937_64 random(
        std::random_device{}() ^
        std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    return ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
           std::to_string(random() % 1000000000);
}

// Whether `name` is one of `file`'s temporary names (".tmp-PID-N-R" after
// the file's name) left by a process that has ended: a save killed midway.
bool IsStaleTemporary(const std::string& name, const std::string& file) {
    std::string prefix = file + ".tmp-";
    if (!name.starts_with(prefix))
        return false;
    std::string rest = name.substr(prefix.size());
    std::vector<std::string> fields;
    // Running while start equals the size gives a trailing dash an empty last field: "812-0-"
    // splits into "812", "0" and "", which the digit test refuses.
    for (std::size_t start = 0, end; start <= rest.size(); start = end + 1) {
        end = std::min(rest.find('-', start), rest.size());
        fields.push_back(rest.substr(start, end - start));
    }
    auto digits = [](const std::string& field) {
        // Ten digits hold the largest counter, 4294967295, and keep std::stol within a 64-bit
        // long.
        return !field.empty() && field.size() <= 10 &&
               std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (fields.size() != 3 || !std::all_of(fields.begin(), fields.end(), digits))
        return false;
    long pid = std::stol(fields[0]);
    // Signal 0 only tests that the process exists. ESRCH means it is gone; EPERM means it runs
    // under another user, so its file stays.
    return pid > 0 && pid != ::getpid() && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// Removes what saves of `file` killed midway left beside it.
void RemoveStaleTemporaries(const fs::path& file) {
    std::error_code error;
    fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    std::string name = file.filename().string();
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // symlink_status looks at the entry itself, so a link with a matching name is left alone.
        if (IsStaleTemporary(it->path().filename().string(), name) &&
            it->symlink_status(error).type() == fs::file_type::regular)
            ::unlink(it->path().c_str());
    }
}

// Creates a new file beside `file` that nothing else can have opened: O_EXCL
// refuses a name that exists, a planted link included.
int CreateTemporary(const fs::path& file, mode_t mode, const std::function<std::string()>& suffix,
                    fs::path& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = file;
        temporary += suffix ? suffix() : UniqueSuffix();
        int fd =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        // Only a taken name is worth another try; other errors go back with errno intact.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int fd, std::string_view bytes, const BlockWriter& writer) {
    // write may accept part of a block: if 4096 of 10000 bytes go out, the next turn offers the
    // remaining 5904. Empty input succeeds without a call.
    while (!bytes.empty()) {
        long written = writer ? writer(fd, bytes.data(), bytes.size())
                              : long(::write(fd, bytes.data(), bytes.size()));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // Zero sets no errno and could repeat forever, so it counts as an I/O error.
            if (written == 0)
                errno = EIO;
            return false;
        }
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

void SyncFolder(const fs::path& folder) {
    // The rename changes an entry of the folder, and flushing the file does not flush that. A
    // failure here is not reported, because the new content is already in place.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The permissions the new file gets: the old file's, else the usual ones
// (the process's umask applies to those).
mode_t PermissionsFor(const fs::path& file, FileMark mark, bool& keepExact) {
    struct stat old {};
    keepExact = ::stat(file.c_str(), &old) == 0;
    mode_t mode = keepExact ? (old.st_mode & 07777) : 0666;
    if (mark == FileMark::ReadOnly) {
        // An old 0640 becomes 0440, and a missing file's 0666 becomes 0444. The descriptor that
        // creates the file can still write, since the mode is checked at later opens.
        mode &= ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH);
        mode |= S_IRUSR;
        keepExact = true;
    }
    return mode;
}

}  // namespace

std::string CannotWriteMessage(const fs::path& file, const std::string& reason) {
    return "Impossibile scrivere il file " + file.string() + (reason.empty() ? "" : ": " + reason);
}

std::string CannotReadMessage(const fs::path& file, const std::string& reason) {
    return "Impossibile leggere il file " + file.string() + (reason.empty() ? "" : ": " + reason);
}

FileRead ReadWholeFile(const fs::path& path, std::uintmax_t limit) {
    FileRead result;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return result;
        result.outcome = Outcome::failure(Outcome::Code::Unreadable, Reason(error));
        return result;
    }
    Descriptor in(fd);
    struct stat info {};
    // Asks the open descriptor, not the path, so that the checks and the reads concern the same
    // file.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.outcome = Outcome::failure(
            Outcome::Code::Unreadable, S_ISDIR(info.st_mode) ? Reason(EISDIR) : "non \xE8 un file");
        return result;
    }
    if (std::uintmax_t(info.st_size) > limit) {
        result.outcome = Outcome::failure(Outcome::Code::TooLarge, "il file \xE8 troppo grande");
        return result;
    }
    result.bytes.resize(std::size_t(info.st_size));
    std::size_t filled = 0;
    while (filled < result.bytes.size()) {
        ssize_t got = ::read(fd, result.bytes.data() + filled, result.bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.outcome = Outcome::failure(Outcome::Code::Unreadable, Reason(errno));
            result.bytes.clear();
            return result;
        }
        if (got == 0)
            break;  // the file shrank meanwhile
        filled += std::size_t(got);
    }
    // Drops the zero bytes left after an early end. Bytes added after fstat are not read.
    result.bytes.resize(filled);
    result.outcome = {};
    return result;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        std::size_t end = text.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            lines.emplace_back(text);
            break;
        }
        lines.emplace_back(text.substr(0, end));
        // compare stops at the end of the text, so a final lone CR is no match. "a\r\n\rb" gives
        // "a", "" and "b".
        bool crLf = text.compare(end, 2, "\r\n") == 0;
        text.remove_prefix(end + (crLf ? 2 : 1));
    }
    return lines;
}

Outcome ReplaceFileContents(const fs::path& file, std::string_view bytes,
                            const ReplaceOptions& options) {
    fs::path folder = file.parent_path();
    bool keepExact = false;
    mode_t mode = PermissionsFor(file, options.mark, keepExact);
    RemoveStaleTemporaries(file);
    fs::path temporary;
    Descriptor out(CreateTemporary(file, mode, options.temporarySuffix, temporary));
    auto cannotWrite = [&](int error) {
        return Outcome::failure(Outcome::Code::Unwritable, CannotWriteMessage(file, Reason(error)));
    };
    if (out.get() < 0)
        return cannotWrite(errno);
    // errno arrives by value, so unlink cannot change the reported cause.
    auto fail = [&](int error) {
        ::unlink(temporary.c_str());
        return cannotWrite(error);
    };
    // open applies the umask and fchmod does not: with umask 077 an old 0664 would otherwise come
    // out as 0600.
    if (keepExact && ::fchmod(out.get(), mode) != 0)
        return fail(errno);
    if (!WriteAll(out.get(), bytes, options.writer))
        return fail(errno);
    // Must precede the rename: otherwise, after a power cut, the name could lead to a file whose
    // bytes never reached the disk.
    if (::fsync(out.get()) != 0)
        return fail(errno);
    // Also before the rename, so that the old file still stands if the close fails.
    if (!out.close())
        return fail(errno);
    if (::rename(temporary.c_str(), file.c_str()) != 0)
        return fail(errno);
    SyncFolder(folder);
    return {};
}

}  // namespace velmo
