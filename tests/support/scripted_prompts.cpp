/*
 * Takes the answer to each question from the front of its own queue. Message boxes, input boxes
 * and file requests do not share one, so a script fixes the order within a kind but not between
 * kinds. A call is recorded before its queue is looked at, so unscripted questions are recorded
 * too.
 */
#include "support/scripted_prompts.h"

namespace velmo {

Answer ScriptedPrompts::message(const std::string& text, MessageButtons buttons, MessageIcon,
                                const std::string& title) {
    asked_.push_back({Asked::Message, text, title, {}, {}});
    if (!answers_.empty()) {
        Answer a = answers_.front();
        answers_.pop_front();
        return a;
    }
    // Unscripted: the answer that changes nothing.
    return buttons == MessageButtons::Ok      ? Answer::Ok
           : buttons == MessageButtons::YesNo ? Answer::No
                                              : Answer::Cancel;
}

std::string ScriptedPrompts::input(const std::string& prompt, const std::string& title,
                                   const std::string& defaultValue) {
    asked_.push_back({Asked::Input, prompt, title, defaultValue, {}});
    if (inputs_.empty())
        return {};
    std::string text = inputs_.front();
    inputs_.pop_front();
    return text;
}

std::string ScriptedPrompts::chooseFile(const FileRequest& request) {
    // The record is filled by position: for a file request the pattern lands in title and the
    // proposed file name in defaultValue.
    asked_.push_back(
        {Asked::File, request.title, request.pattern, request.fileName, request.folder});
    if (files_.empty())
        return {};
    std::string path = files_.front();
    files_.pop_front();
    return path;
}

std::vector<std::string> ScriptedPrompts::messages() const {
    std::vector<std::string> texts;
    for (const Asked& a : asked_) {
        if (a.kind == Asked::Message)
            texts.push_back(a.text);
    }
    return texts;
}

}  // namespace velmo
