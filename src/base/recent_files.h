// The files the user opened last, newest first, kept in the settings file
// for the File menus: a short list without repeats.
#pragma once

#include <string>
#include <vector>

#include "base/settings_file.h"

namespace velmo {

inline constexpr const char* kRecentFilesSection = "RecentFiles";
inline constexpr std::size_t kRecentFileCount = 5;

std::vector<std::string> RecentFiles(SettingsFile& settings);
// Puts `file` first, as an absolute path. A path longer than a stored value
// can be is not kept: it would come back cut, naming another file.
void RememberRecentFile(SettingsFile& settings, const std::string& file);

}  // namespace velmo
