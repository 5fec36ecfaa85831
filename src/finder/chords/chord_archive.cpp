#include "finder/chords/chord_archive.h"

#include <algorithm>
#include <optional>
#include <set>

#include "base/file_io.h"
#include "base/settings_file.h"
#include "base/text.h"

namespace fs = std::filesystem;

namespace velmo {
namespace {

// The lines of an archive, or nothing when it does not exist (no error); an
// existing file that cannot be read is a failure with its message.
struct ArchiveLines {
    Outcome outcome;
    std::optional<PositionList> lines;
};

ArchiveLines ReadLines(const fs::path& path) {
    FileRead file = ReadWholeFile(path);
    if (file.outcome.code == Outcome::Code::Missing)
        return {};
    if (!file.ok())
        return {Outcome::failure(file.outcome.code, CannotReadMessage(path, file.outcome.message)),
                std::nullopt};
    return {{}, SplitLines(file.bytes)};
}

// Writes the entries one a line, creating the archive folder when it is missing.
Outcome SaveLines(const fs::path& path, const PositionList& entries) {
    std::string bytes;
    for (const std::string& entry : entries)
        bytes += entry + kLineEnd;
    std::error_code ignored;
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), ignored);
    return ReplaceFileContents(path, bytes);
}

}  // namespace

fs::path ArchiveFolder(const fs::path& programPath) {
    return ResolveFileName(programPath / "Archivi");
}

fs::path DefaultArchivePath(const fs::path& programPath) {
    return ResolveFileName(ArchiveFolder(programPath) / "Accordi.ads");
}

std::string ArchiveFileName(const std::string& name) {
    return name.find('.') == std::string::npos ? name + ".ads" : name;
}

Outcome LoadArchive(const fs::path& archivePath, FinderLists& lists) {
    ArchiveLines read = ReadLines(ResolveFileName(archivePath));
    if (!read.outcome.ok())
        return read.outcome;
    if (read.lines)
        lists.archive.insert(lists.archive.end(), read.lines->begin(), read.lines->end());
    lists.archiveOnDisk = read.lines.value_or(PositionList{});
    lists.archiveShown = false;
    return {};
}

Outcome SaveArchive(const fs::path& archivePath, FinderLists& lists) {
    fs::path path = ResolveFileName(archivePath);
    ArchiveLines now = ReadLines(path);
    if (now.lines && lists.archiveOnDisk && *now.lines != *lists.archiveOnDisk) {
        // What the file holds beyond what was read, counting repeats.
        std::multiset<std::string> read(lists.archiveOnDisk->begin(), lists.archiveOnDisk->end());
        for (const std::string& line : *now.lines) {
            if (auto seen = read.find(line); seen != read.end()) {
                read.erase(seen);
            } else if (std::find(lists.archive.begin(), lists.archive.end(), line) ==
                       lists.archive.end()) {
                lists.archive.push_back(line);
            }
        }
    }
    Outcome saved = SaveLines(path, lists.archive);
    if (saved.ok())
        lists.archiveOnDisk = lists.archive;
    return saved;
}

Outcome SwitchArchive(FinderLists& lists, fs::path& archivePath, const fs::path& chosenFolder,
                      const std::string& chosenName, bool emptyArchive) {
    fs::path path = ResolveFileName(chosenFolder / ArchiveFileName(chosenName));
    ArchiveLines read = ReadLines(path);
    if (!read.outcome.ok())
        return read.outcome;
    if (emptyArchive)
        lists.archive.clear();
    archivePath = path;
    lists.archiveOnDisk = read.lines.value_or(PositionList{});
    if (!read.lines)
        return {};
    const std::string* lastAdded = nullptr;
    for (const std::string& line : *read.lines) {
        if (lastAdded && *lastAdded == line)
            continue;
        lastAdded = &line;
        lists.archive.push_back(line);
    }
    lists.archiveShown = true;
    return {};
}

Outcome SaveListAs(const FinderLists& lists, const fs::path& programPath,
                   const std::string& chosenName, bool append) {
    fs::path path = ResolveFileName(ArchiveFolder(programPath) / ArchiveFileName(chosenName));
    PositionList entries = lists.currentList();
    if (append) {
        ArchiveLines old = ReadLines(path);
        if (!old.outcome.ok())
            return old.outcome;
        if (old.lines)
            entries.insert(entries.begin(), old.lines->begin(), old.lines->end());
    }
    return SaveLines(path, entries);
}

void CopyToArchive(FinderLists& lists, const std::string& entry) {
    if (!HoldsEntryStartingWith(lists.archive, entry))
        lists.archive.push_back(entry);
}

void CopySelectedToArchive(FinderLists& lists, const std::vector<int>& selected) {
    PositionList chosen;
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
    if (answer.empty() || index < 0 || index >= int(lists.archive.size()))
        return false;
    lists.archive[index] = answer;
    return true;
}

void DeleteEntries(PositionList& list, std::vector<int> selected) {
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        if (*it >= 0 && *it < int(list.size()))
            list.erase(list.begin() + *it);
    }
}

}  // namespace velmo
