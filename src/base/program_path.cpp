#include "base/program_path.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "base/file_io.h"
#include "base/settings_file.h"

namespace fs = std::filesystem;

namespace velmo {

fs::path ExecutableFolder() {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path(error) : self.parent_path();
}

static bool HoldsSettingsFile(const fs::path& folder) {
    std::error_code error;
    return fs::exists(ResolveFileName(folder / kSettingsFileName), error);
}

fs::path InstalledDataFolder(const fs::path& executableFolder) {
    if (HoldsSettingsFile(executableFolder))
        return executableFolder;
    return (executableFolder / ".." / "share" / "velmo-guitar").lexically_normal();
}

fs::path UserDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg)
        return fs::path(xdg) / "velmo-guitar";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : "/tmp") / ".local" / "share" / "velmo-guitar";
}

ProgramPathResult ResolveProgramPath(const fs::path& executableFolder) {
    if (HoldsSettingsFile(executableFolder) && access(executableFolder.c_str(), W_OK) == 0 &&
        access(ResolveFileName(executableFolder / kSettingsFileName).c_str(), W_OK) == 0) {
        return {executableFolder, {}};
    }
    ProgramPathResult result{UserDataFolder(), {}};
    std::error_code error;
    fs::create_directories(result.folder, error);
    if (error) {
        result.problem = "cannot create " + result.folder.string() + ": " + error.message();
        return result;
    }
    fs::path installed = InstalledDataFolder(executableFolder);
    if (!HoldsSettingsFile(result.folder) && HoldsSettingsFile(installed)) {
        fs::copy_file(ResolveFileName(installed / kSettingsFileName),
                      result.folder / kSettingsFileName, error);
        if (error)
            result.problem = "cannot copy the settings file: " + error.message();
    }
    if (!fs::exists(result.folder / "Archivi", error) && fs::exists(installed / "Archivi", error)) {
        fs::copy(installed / "Archivi", result.folder / "Archivi", fs::copy_options::recursive,
                 error);
        if (error && result.problem.empty()) {
            result.problem = "cannot copy the archives: " + error.message();
        }
    }
    return result;
}

std::string PrepareSettingsFile(SettingsFile& file, const fs::path& installedFolder) {
    fs::path delivered = ResolveFileName(installedFolder / kSettingsFileName);
    std::error_code error;
    bool sameFile = fs::equivalent(delivered, file.path(), error);
    if (file.unreadable()) {
        if (!sameFile) {
            FileRead defaults = ReadWholeFile(delivered);
            if (defaults.ok())
                file.serveDefaults(defaults.bytes);
        }
        return {};
    }
    if (file.document().keys("Scales").empty() && file.document().keys("Chords").empty()) {
        return "Il file delle impostazioni " + file.path().string() +
               " manca, \xE8 vuoto o non contiene il catalogo: scale e accordi non ci sono.";
    }
    return {};
}

std::string WithTrailingSeparator(const fs::path& folder) {
    std::string text = folder.string();
    if (text.empty() || text.back() != fs::path::preferred_separator) {
        text += fs::path::preferred_separator;
    }
    return text;
}

}  // namespace velmo
