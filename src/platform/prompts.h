// Message boxes, input boxes and the file dialog: every question the windows
// ask the user goes through one Prompts object. The program shows Qt dialogs;
// tests install scripted prompts (tests/support/scripted_prompts.h), which
// answer in order and record what was asked.
#pragma once

#include <string>

namespace velmo {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Question, Warning, Critical };
enum class Answer { Ok, Cancel, Yes, No };

enum class FileDialogMode { Open, Save };

struct FileRequest {
    FileDialogMode mode = FileDialogMode::Open;
    std::string title;
    std::string pattern = "*.*";  // e.g. "*.mid"
    std::string folder;           // where to start; empty for the program folder
    std::string fileName;         // proposed name when saving
};

class Prompts {
public:
    virtual ~Prompts() = default;
    virtual Answer message(const std::string& text, MessageButtons buttons = MessageButtons::Ok,
                           MessageIcon icon = MessageIcon::None, const std::string& title = "") = 0;
    // The typed text, or the empty text when the user cancels.
    virtual std::string input(const std::string& prompt, const std::string& title = "",
                              const std::string& defaultValue = "") = 0;
    // The chosen file's full path, or the empty text when the user cancels.
    virtual std::string chooseFile(const FileRequest& request) = 0;
};

}  // namespace velmo
