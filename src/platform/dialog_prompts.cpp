/*
 * Puts the program's questions to the user in blocking Qt dialogs and returns the outcome as plain
 * values. The helpers turn the program's button sets and icons into Qt's, and give a box without a
 * title the program's own. Message and input boxes open over the stored parent, a QPointer that
 * turns null when that window is destroyed, after which they open without one. File choice goes to
 * the function installed beforehand.
 */
#include "platform/dialog_prompts.h"

#include <QInputDialog>
#include <QMessageBox>

#include "platform/qt_text.h"

namespace velmo {

namespace {

QMessageBox::StandardButtons ButtonsOf(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok:
            return QMessageBox::Ok;
        case MessageButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // Reached only by a value outside the enumeration; the box still gets a button to close it.
    return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::None:
            return QMessageBox::NoIcon;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

QString TitleOr(const std::string& title) {
    return title.empty() ? QString(kProgramTitle) : ToQt(title);
}

}  // namespace

Answer DialogPrompts::message(const std::string& text, MessageButtons buttons, MessageIcon icon,
                              const std::string& title) {
    QMessageBox box(IconOf(icon), TitleOr(title), ToQt(text), ButtonsOf(buttons), parent_);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Cancel:
            return Answer::Cancel;
        default:
            return buttons == MessageButtons::Ok ? Answer::Ok : Answer::Cancel;
    }
}

std::string DialogPrompts::input(const std::string& prompt, const std::string& title,
                                 const std::string& defaultValue) {
    bool accepted = false;
    QString text = QInputDialog::getText(parent_, TitleOr(title), ToQt(prompt), QLineEdit::Normal,
                                         ToQt(defaultValue), &accepted);
    // Cancelling gives the empty text, so a caller cannot tell it from an emptied field that was
    // accepted.
    return accepted ? FromQt(text) : std::string();
}

std::string DialogPrompts::chooseFile(const FileRequest& request) {
    // With no chooser installed the result is the empty text, and no dialog appears.
    return chooser_ ? chooser_(request) : std::string();
}

}  // namespace velmo
