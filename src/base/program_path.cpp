/*
 * Finds the folders the program works from and seeds the user's data folder from the installed
 * one. ResolveProgramPath uses the executable's folder if the settings there can be written;
 * otherwise it prepares UserDataFolder, copying settings and archives that are not there yet.
 * PrepareSettingsFile judges a settings file by its catalogue and returns a message, or an empty
 * text when it has none to give.
 */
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
    // On Linux this link names the running binary, whatever the current folder or the command
    // typed.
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
    // Works on the text alone: "/usr/bin" gives "/usr/share/velmo-guitar", whether or not it
    // exists.
    return (executableFolder / ".." / "share" / "velmo-guitar").lexically_normal();
}

fs::path UserGuideFile(const fs::path& executableFolder) {
    // Tried in order, the one under share first. From "/work/build/app" the second is
    // "/work/docs/user-guide.md".
    for (const fs::path& candidate :
         {executableFolder / ".." / "share" / "doc" / "velmo-guitar" / "user-guide.md",
          executableFolder / ".." / ".." / "docs" / "user-guide.md"}) {
        std::error_code error;
        if (fs::is_regular_file(candidate, error))
            return candidate.lexically_normal();
    }
    return {};
}

fs::path UserDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A variable set to an empty text counts as unset, or the folder would become relative to the
    // current one.
    if (xdg && *xdg)
        return fs::path(xdg) / "velmo-guitar";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : "/tmp") / ".local" / "share" / "velmo-guitar";
}

// Copies a file whole through a temporary file: a copy cut short never
// stands in the file's place (a half settings file would be taken for the
// user's own at every later start).
static bool HoldsCatalogue(const ProfileDocument& document) {
    return !document.keys("Scales").empty() || !document.keys("Chords").empty();
}

static Outcome CopyWhole(const fs::path& from, const fs::path& to) {
    FileRead file = ReadWholeFile(from);
    if (!file.ok())
        return Outcome::failure(file.outcome.code, CannotReadMessage(from, file.outcome.message));
    return ReplaceFileContents(to, file.bytes);
}

static Outcome CannotPrepare(const std::string& message) {
    return Outcome::failure(Outcome::Code::Unwritable, message);
}

// The delivered archives (the files of the folder) into a new archive folder.
static Outcome CopyArchives(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::create_directories(to, error);
    if (error)
        return CannotPrepare(error.message());
    for (fs::directory_iterator it(from, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error))
            continue;
        Outcome copied = CopyWhole(it->path(), to / it->path().filename());
        if (!copied.ok())
            return copied;
    }
    // The loop also ends on an error, so a finished listing must be told from a failed one.
    return error ? CannotPrepare(error.message()) : Outcome{};
}

ProgramPathResult ResolveProgramPath(const fs::path& executableFolder) {
    // Both must be writable: the file itself, and the folder because ReplaceFileContents creates
    // its temporary file there.
    if (HoldsSettingsFile(executableFolder) && access(executableFolder.c_str(), W_OK) == 0 &&
        access(ResolveFileName(executableFolder / kSettingsFileName).c_str(), W_OK) == 0) {
        return {executableFolder, {}};
    }
    ProgramPathResult result{UserDataFolder(), {}};
    std::error_code error;
    fs::create_directories(result.folder, error);
    if (error) {
        result.outcome =
            CannotPrepare("cannot create " + result.folder.string() + ": " + error.message());
        return result;
    }
    fs::path installed = InstalledDataFolder(executableFolder);
    // Copied only when the user has none, so the user's own settings are not overwritten.
    if (!HoldsSettingsFile(result.folder) && HoldsSettingsFile(installed)) {
        Outcome copied = CopyWhole(ResolveFileName(installed / kSettingsFileName),
                                   result.folder / kSettingsFileName);
        if (!copied.ok())
            result.outcome = CannotPrepare("cannot copy the settings file: " + copied.message);
    }
    if (!fs::exists(result.folder / "Archivi", error) && fs::exists(installed / "Archivi", error)) {
        Outcome copied = CopyArchives(installed / "Archivi", result.folder / "Archivi");
        // The archives are tried even after a failed settings copy, and the first failure is the
        // one kept.
        if (!copied.ok() && result.outcome.ok())
            result.outcome = CannotPrepare("cannot copy the archives: " + copied.message);
    }
    return result;
}

std::string PrepareSettingsFile(SettingsFile& file, const fs::path& installedFolder) {
    fs::path delivered = ResolveFileName(installedFolder / kSettingsFileName);
    // Shared by the two checks below. file_size returns the largest value on failure, which is
    // above 0, so the size counts only with error clear.
    std::error_code error;
    // Compares the files themselves, not their names, so a link to the delivered file counts as
    // the same.
    bool sameFile = fs::equivalent(delivered, file.path(), error);
    // A file with text but no catalogue was written by someone else (another
    // program, another encoding): the user's text is kept as it is.
    if (!file.unreadable() && !HoldsCatalogue(file.document()) &&
        fs::file_size(file.path(), error) > 0 && !error) {
        file.refuse("Il file delle impostazioni " + file.path().string() +
                    " non contiene il catalogo del programma (non \xE8 un testo che il programma "
                    "sa leggere)");
    }
    if (file.unreadable()) {
        // If the unreadable file is the delivered one, there is no other copy to take defaults
        // from.
        if (!sameFile) {
            FileRead defaults = ReadWholeFile(delivered);
            if (defaults.ok())
                file.serveDefaults(defaults.bytes);
        }
        return {};
    }
    // An empty file is not refused by the size test above, so its missing catalogue is told here.
    if (!HoldsCatalogue(file.document())) {
        return "Il file delle impostazioni " + file.path().string() +
               " manca, \xE8 vuoto o non contiene il catalogo: scale e accordi non ci sono.";
    }
    return {};
}

std::string WithTrailingSeparator(const fs::path& folder) {
    std::string text = folder.string();
    // "/a" and "/a/" both give "/a/", so a file name can be appended as plain text.
    if (text.empty() || text.back() != fs::path::preferred_separator) {
        text += fs::path::preferred_separator;
    }
    return text;
}

}  // namespace velmo
