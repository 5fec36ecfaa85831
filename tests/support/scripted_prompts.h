// Prompts for tests and benchmarks: each message box, input box and file
// dialog takes the next answer of a script and is recorded, so that a test can
// drive a window that asks the user and then check what it asked. A question
// the script does not answer gets the answer that changes nothing.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/prompts.h"

namespace velmo {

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
