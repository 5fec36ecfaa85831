// Where the program keeps its files (ProgramPath): the executable's own
// folder when it holds the settings file and can be written (a build tree, a
// portable copy); otherwise the user's data folder, filled on first start with
// a copy of the installed settings file and archives.
#pragma once

#include <filesystem>
#include <string>

namespace velmo {

inline constexpr const char* kSettingsFileName = "VelmoGtr.INI";

std::filesystem::path ExecutableFolder();

// The folder holding the delivered settings file: the executable's folder
// when the file is there, else the installed share folder beside bin/.
std::filesystem::path InstalledDataFolder(const std::filesystem::path& executableFolder);

// $XDG_DATA_HOME/velmo-guitar, by default ~/.local/share/velmo-guitar.
std::filesystem::path UserDataFolder();

struct ProgramPathResult {
    std::filesystem::path folder;
    std::string problem;  // empty, or why the folder could not be prepared
};

// Chooses the program folder and fills the user data folder when it is used
// for the first time. Never throws.
ProgramPathResult ResolveProgramPath(const std::filesystem::path& executableFolder);

// The folder as the windows use it: ending in the path separator.
std::string WithTrailingSeparator(const std::filesystem::path& folder);

}  // namespace velmo
