/*
 * Reduces the dialog's results to one path, or to an empty string when there is none to go on
 * with.
 */
#include "windows/shared/file_dialog_variables.h"

namespace velmo {

std::string ChosenPath(const FileDialogVariables& variables) {
    if (variables.cancelled || variables.folder.empty())
        return {};
    const std::string& name = variables.mode == FileDialogMode::Open && variables.text.empty()
                                  ? variables.file
                                  : variables.text;
    if (name.empty())
        return {};
    if (name.front() == '/')
        return name;
    // No separator is added here: folder "/songs/" and name "a.mid" give "/songs/a.mid".
    return variables.folder + name;
}

}  // namespace velmo
