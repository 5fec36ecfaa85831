// Message boxes, input boxes and the file dialog: every question the windows
// ask the user goes through one Prompts object. The program shows Qt dialogs;
// tests install ScriptedPrompts, which answers in order and records what was asked.
#pragma once

#include <deque>
#include <string>
#include <vector>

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

// Answers from a script, in order, and records every question.
class ScriptedPrompts : public Prompts {
public:
    struct Asked {
        enum Kind { Message, Input, File } kind;
        std::string text;          // message text, input prompt or dialog title
        std::string title;         // title, or the pattern for a file request
        std::string defaultValue;  // the default answer, or the proposed file name
        std::string folder;        // where a file request starts
    };

    void answer(Answer a) { answers_.push_back(a); }
    void type(const std::string& text) { inputs_.push_back(text); }
    void pickFile(const std::string& path) { files_.push_back(path); }

    Answer message(const std::string& text, MessageButtons buttons, MessageIcon,
                   const std::string& title) override;
    std::string input(const std::string& prompt, const std::string& title,
                      const std::string& defaultValue) override;
    std::string chooseFile(const FileRequest& request) override;

    const std::vector<Asked>& asked() const { return asked_; }
    std::vector<std::string> messages() const;  // the texts of the message boxes shown
    bool scriptUsedUp() const { return answers_.empty() && inputs_.empty() && files_.empty(); }
    void clear() { asked_.clear(); }

private:
    std::deque<Answer> answers_;
    std::deque<std::string> inputs_;
    std::deque<std::string> files_;
    std::vector<Asked> asked_;
};

}  // namespace velmo
