/*
 * Moves lists of text entries between memory and files of one entry per line. A read finishes
 * before a list is touched, so a failed load or switch leaves the lists as they were, and a
 * missing file counts as success with nothing to add. Writes put the whole list in a temporary
 * file that then replaces the old one. The remaining functions copy, edit and delete entries in
 * memory, where changes stay until a save.
 */
#include "finder/chord_archive.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "core/settings_file.h"
#include "core/text.h"

namespace fs = std::filesystem;

namespace velmo {
namespace {

std::string CannotRead(const fs::path& path, const std::string& reason) {
    return "Impossibile leggere il file " + path.string() + ": " + reason;
}

std::string CannotWrite(const fs::path& path, const std::string& reason) {
    return "Impossibile scrivere il file " + path.string() + ": " + reason;
}

// The lines of a file (LF or CR LF ends; a last line may lack its end), or
// nothing when it does not exist; `error` tells why an existing file failed.
std::optional<PositionList> ReadLines(const fs::path& path, std::string& error) {
    std::error_code status;
    if (!fs::exists(path, status))
        return std::nullopt;
    // On some platforms a directory opens as a stream and fails later, so it is refused here with
    // a clear reason.
    if (fs::is_directory(path, status)) {
        error = CannotRead(path, std::strerror(EISDIR));
        return PositionList{};
    }
    // Cleared so that a failure below cannot report the reason of an earlier, unrelated one.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    std::string bytes;
    if (in)
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    if (!in.is_open() || in.bad()) {
        error = CannotRead(path, std::strerror(errno ? errno : EIO));
        return PositionList{};
    }
    PositionList lines;
    std::size_t start = 0;
    // "a\r\n\r\nb" gives "a", "" and "b"; a line end closing the file adds no empty entry, since
    // start then equals the size.
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// The old file stays whole until the rename. The temporary file lies in the same folder, so the
// rename does not have to cross file systems. A failure to create the folder shows up when the
// file is opened.
FileResult WriteReplacing(const fs::path& path, const std::string& bytes) {
    std::error_code error;
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), error);
    fs::path temporary = path;
    temporary += ".tmp~";
    {
        errno = 0;
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << bytes;
        // Closing flushes the buffered bytes, so a full disk may show only now; the stream is
        // tested after it.
        out.close();
        if (!out) {
            std::string reason = std::strerror(errno ? errno : EIO);
            fs::remove(temporary, error);
            return {CannotWrite(path, reason)};
        }
    }
    fs::rename(temporary, path, error);
    if (error) {
        // The message is taken first because the removal below reuses `error`.
        std::string reason = error.message();
        fs::remove(temporary, error);
        return {CannotWrite(path, reason)};
    }
    return {};
}

std::string Joined(const PositionList& entries) {
    std::string bytes;
    for (const std::string& entry : entries)
        bytes += entry + kLineEnd;
    return bytes;
}

}  // namespace

fs::path DefaultArchivePath(const fs::path& programPath) {
    return ResolveFileName(ResolveFileName(programPath / "Archivi") / "Accordi.ads");
}

// A dot anywhere keeps the name as typed: "blues" becomes "blues.ads", "blues.2" stays.
std::string ArchiveFileName(const std::string& name) {
    return name.find('.') == std::string::npos ? name + ".ads" : name;
}

FileResult LoadArchive(const fs::path& archivePath, FinderLists& lists) {
    std::string error;
    std::optional<PositionList> lines = ReadLines(ResolveFileName(archivePath), error);
    if (!error.empty())
        return {error};
    if (lines)
        lists.List2.insert(lists.List2.end(), lines->begin(), lines->end());
    lists.archiveShown = false;
    return {};
}

FileResult SaveArchive(const fs::path& archivePath, const FinderLists& lists) {
    return WriteReplacing(ResolveFileName(archivePath), Joined(lists.List2));
}

FileResult SwitchArchive(FinderLists& lists, fs::path& archivePath, const fs::path& chosenFolder,
                         const std::string& chosenName, bool emptyList2) {
    fs::path path = ResolveFileName(chosenFolder / ArchiveFileName(chosenName));
    std::string error;
    std::optional<PositionList> lines = ReadLines(path, error);
    if (!error.empty())
        return {error};
    // From here the switch takes effect, even for a missing file: the path changes and List2 is
    // emptied if asked, but archiveShown stays as it was.
    if (emptyList2)
        lists.List2.clear();
    archivePath = path;
    if (!lines)
        return {};
    const std::string* lastAdded = nullptr;
    for (const std::string& line : *lines) {
        // Drops a line equal to the one just added: A A B A gives A B A. The first line is not
        // compared with what List2 already held. The pointer stays valid because it points into
        // `lines`, not into the growing List2.
        if (lastAdded && *lastAdded == line)
            continue;
        lastAdded = &line;
        lists.List2.push_back(line);
    }
    lists.archiveShown = true;
    return {};
}

FileResult SaveListAs(const FinderLists& lists, const fs::path& programPath,
                      const std::string& chosenName, bool append) {
    fs::path path =
        ResolveFileName(ResolveFileName(programPath / "archivi") / ArchiveFileName(chosenName));
    PositionList entries = lists.currentList();
    if (append) {
        std::string error;
        std::optional<PositionList> old = ReadLines(path, error);
        if (!error.empty())
            return {error};
        // The old lines go in front, and repeats between old and new are kept.
        if (old)
            entries.insert(entries.begin(), old->begin(), old->end());
    }
    return WriteReplacing(path, Joined(entries));
}

void CopyToArchive(FinderLists& lists, const std::string& entry) {
    if (!HoldsEntryStartingWith(lists.List2, entry))
        lists.List2.push_back(entry);
}

void CopySelectedToArchive(FinderLists& lists, const std::vector<int>& selected) {
    PositionList chosen;
    // The entries are copied out first, in list order: if this reference is List2 itself, adding
    // to it while reading could move its storage.
    const PositionList& current = lists.currentList();
    for (int index = 0; index < int(current.size()); ++index) {
        if (std::find(selected.begin(), selected.end(), index) != selected.end()) {
            chosen.push_back(current[index]);
        }
    }
    for (const std::string& entry : chosen)
        CopyToArchive(lists, entry);
}

bool EditArchiveEntry(FinderLists& lists, int index, const std::string& answer) {
    if (answer.empty() || index < 0 || index >= int(lists.List2.size()))
        return false;
    lists.List2[index] = answer;
    return true;
}

void DeleteEntries(PositionList& list, std::vector<int> selected) {
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    // Erasing from the highest index down keeps the lower ones valid. Repeats had to go first:
    // with {3, 1, 1} a second erase at 1 would remove the entry that moved up.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        if (*it >= 0 && *it < int(list.size()))
            list.erase(list.begin() + *it);
    }
}

}  // namespace velmo
