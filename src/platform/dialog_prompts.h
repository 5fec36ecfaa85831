// The program's own prompts: Qt message boxes, input boxes and file dialogs,
// shown over the frame window.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/prompts.h"

namespace velmo {

class DialogPrompts : public Prompts {
public:
    void setParent(QWidget* parent) { parent_ = parent; }

    Answer message(const std::string& text, MessageButtons buttons, MessageIcon icon,
                   const std::string& title) override;
    std::string input(const std::string& prompt, const std::string& title,
                      const std::string& defaultValue) override;
    std::string chooseFile(const FileRequest& request) override;

private:
    QPointer<QWidget> parent_;
};

// The caption of message and input boxes that name no title of their own.
inline constexpr const char* kProgramTitle = "Velmo Guitar Software III";

}  // namespace velmo
