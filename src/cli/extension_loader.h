// The extension of velmo-cli: a module beside the program (or in its lib
// folder once installed) whose commands register themselves when it loads.
#pragma once

#include <string>

namespace velmo::cli {

// Loads the extension once; the empty text on success, else why it failed.
std::string LoadExtension();

}  // namespace velmo::cli
