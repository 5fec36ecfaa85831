/*
 * Keeps the list under the keys File1 to File5 of one settings section, File1 being the newest.
 * Remembering a path reads the stored list back, puts the path in front and rewrites all five
 * slots in one batch, so the file is not saved with the list half shifted.
 */
#include "base/recent_files.h"

#include <algorithm>
#include <filesystem>

namespace velmo {

namespace {

std::string Key(std::size_t index) {
    return "File" + std::to_string(index + 1);
}

}  // namespace

std::vector<std::string> RecentFiles(SettingsFile& settings) {
    std::vector<std::string> files;
    for (std::size_t i = 0; i < kRecentFileCount; ++i) {
        std::string path = settings.read(kRecentFilesSection, Key(i));
        if (!path.empty() && std::ranges::find(files, path) == files.end())
            files.push_back(path);
    }
    return files;
}

void RememberRecentFile(SettingsFile& settings, const std::string& file) {
    if (file.empty())
        return;
    // Named from a terminal, a file may be relative to a folder the next run is not in.
    std::error_code error;
    std::string path = std::filesystem::absolute(file, error).lexically_normal().string();
    if (error || path.size() > kMaxValueLength)
        return;
    std::vector<std::string> files = RecentFiles(settings);
    // Removing the path before inserting it moves a known file instead of repeating it: A, B, C
    // with C opened again becomes C, A, B.
    std::erase(files, path);
    files.insert(files.begin(), path);
    files.resize(std::min(files.size(), kRecentFileCount));
    SettingsFile::Batch batch(settings);
    for (std::size_t i = 0; i < kRecentFileCount; ++i) {
        if (i < files.size())
            settings.write(kRecentFilesSection, Key(i), files[i]);
        else
            settings.deleteKey(kRecentFilesSection, Key(i));
    }
}

}  // namespace velmo
