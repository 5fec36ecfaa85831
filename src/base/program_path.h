// Where the program keeps its files (ProgramPath): the executable's own
// folder when it holds the settings file and can be written (a build tree, a
// portable copy); otherwise the user's data folder, filled on first start with
// a copy of the installed settings file and archives.
#pragma once

#include <filesystem>
#include <string>

#include "base/outcome.h"

namespace velmo {

inline constexpr const char* kSettingsFileName = "VelmoGtr.INI";

std::filesystem::path ExecutableFolder();

// The folder holding the delivered settings file: the executable's folder
// when the file is there, else the installed share folder beside bin/.
std::filesystem::path InstalledDataFolder(const std::filesystem::path& executableFolder);

// The user guide: installed with the package beside the program
// (share/doc/velmo-guitar), or the checkout's docs beside a build tree;
// empty when neither is there.
std::filesystem::path UserGuideFile(const std::filesystem::path& executableFolder);

// $XDG_DATA_HOME/velmo-guitar, by default ~/.local/share/velmo-guitar.
std::filesystem::path UserDataFolder();

struct ProgramPathResult {
    std::filesystem::path folder;
    Outcome outcome;  // Unwritable: why the folder could not be prepared
};

// Chooses the program folder and fills the user data folder when it is used
// for the first time. Never throws.
ProgramPathResult ResolveProgramPath(const std::filesystem::path& executableFolder);

class SettingsFile;

// Makes the program's settings file ready for use: an existing file that
// cannot be read serves the delivered settings file from `installedFolder`
// (when that is another, readable file) and is never written. Returns the
// message for a file that is missing or empty, which leaves the catalogue
// empty; its other problems reach the file's reporter.
std::string PrepareSettingsFile(SettingsFile& file, const std::filesystem::path& installedFolder);

// The folder as the windows use it: ending in the path separator.
std::string WithTrailingSeparator(const std::filesystem::path& folder);

}  // namespace velmo
