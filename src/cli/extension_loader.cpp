/*
 * Loads a shared module once per process and keeps the outcome text in a function-local static, so
 * later calls repeat that text without another attempt.
 */
#include "cli/extension_loader.h"

#include <dlfcn.h>

#include <filesystem>

#include "base/program_path.h"

namespace fs = std::filesystem;

namespace velmo::cli {

namespace {
constexpr const char* kExtensionName = "velmo-cli-extension.so";
}

std::string LoadExtension() {
    static std::string outcome = [] {
        fs::path folder = ExecutableFolder();
        std::error_code error;
        for (const fs::path& candidate :
             {folder / kExtensionName, folder / ".." / "lib" / "velmo-guitar" / kExtensionName}) {
            if (!fs::exists(candidate, error))
                continue;
            // The first candidate that exists settles the outcome: when it fails to load, the next
            // is not tried. The handle is not kept or closed, so the module stays loaded.
            if (dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL))
                return std::string();
            const char* reason = dlerror();
            return std::string(reason ? reason : "cannot load " + candidate.string());
        }
        return std::string(kExtensionName) + " not found beside " + folder.string();
    }();
    return outcome;
}

ExtensionServices& Extension() {
    static ExtensionServices services;
    return services;
}

}  // namespace velmo::cli
