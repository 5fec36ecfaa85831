/*
 * Points XDG_RUNTIME_DIR at a per-user folder when it names no existing one.
 */
#include "platform/runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace velmo {

void EnsureRuntimeFolder() {
    const char* given = std::getenv("XDG_RUNTIME_DIR");
    struct stat info {};
    if (given && *given && stat(given, &info) == 0 && S_ISDIR(info.st_mode))
        return;
    const char* temp = std::getenv("TMPDIR");
    std::string folder = std::string(temp && *temp ? temp : "/tmp") + "/velmo-guitar-runtime-" +
                         std::to_string(getuid());
    // The result is ignored because the folder may already exist; the next check decides. lstat
    // does not follow a symbolic link, so a link fails the directory test.
    mkdir(folder.c_str(), 0700);
    if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid())
        return;
    chmod(folder.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

}  // namespace velmo
