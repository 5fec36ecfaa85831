// The variables through which callers drive the file dialog: they set the
// start folder, the pattern and the mode, run the dialog and read the results.
// Folders and file names are the file system's own bytes.
#pragma once

#include <string>

#include "platform/prompts.h"

namespace velmo {

struct FileDialogVariables {
    std::string startFolder;                     // FileDialogStartFolder
    std::string pattern;                         // FileDialogPattern, e.g. "*.mid"
    FileDialogMode mode = FileDialogMode::Open;  // FileDialogMode: save lets a new name be typed
    std::string folder;      // FileDialogFolder: after Ok the folder listed, ending in a separator;
                             // empty after Cancel
    std::string file;        // FileDialogFile: after Ok the file selected in the list
    std::string text;        // FileDialogText: after Ok the text of the name box
    bool cancelled = false;  // FileDialogCancelled
    // The folder of the user's own file chosen last: the next such request
    // starts there.
    std::string lastFolder;
};

// The file the caller goes on with: the folder and the typed name (when
// opening, the selected file when nothing is typed); a typed absolute path
// as it is. The empty text when the dialog was cancelled or nothing was chosen.
std::string ChosenPath(const FileDialogVariables& variables);

}  // namespace velmo
