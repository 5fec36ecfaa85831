// The extension of velmo-cli: a module beside the program (or in its lib
// folder once installed) whose commands register themselves when it loads.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "core/tab_score.h"

namespace velmo::cli {

// Loads the extension once; the empty text on success, else why it failed.
std::string LoadExtension();

// What the extension lends to the program's own commands, set when it loads.
struct ExtensionServices {
    // Writes a tablature as a MusicXML file; the empty text, or the message to show.
    std::function<std::string(const TabScore&, const std::filesystem::path&)> saveMusicXml;
};
ExtensionServices& Extension();

}  // namespace velmo::cli
