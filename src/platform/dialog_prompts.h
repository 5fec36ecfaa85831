// The program's own prompts: Qt message boxes, input boxes and file dialogs,
// shown over the frame window.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/prompts.h"

namespace velmo {

class DialogPrompts : public Prompts {
public:
    void setParent(QWidget* parent) { parent_ = parent; }
    // Files are chosen with the system's own file dialog, which the windows
    // layer provides; without it no file can be chosen.
    using FileChooser = std::function<std::string(const FileRequest&)>;
    void setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }

    Answer message(const std::string& text, MessageButtons buttons, MessageIcon icon,
                   const std::string& title) override;
    std::string input(const std::string& prompt, const std::string& title,
                      const std::string& defaultValue) override;
    std::string chooseFile(const FileRequest& request) override;

private:
    QPointer<QWidget> parent_;
    FileChooser chooser_;
};

// The caption of message and input boxes that name no title of their own.
inline constexpr const char* kProgramTitle = "Velmo Guitar Software III";

}  // namespace velmo
