/*
 * Gives modal dialogs their common endings and keyboard handling. Cancel, Escape and the title-bar
 * close raise the shared flag before the window goes, so the caller can tell them from an accepted
 * run once it gets control back.
 */
#include "windows/shared/modal_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace velmo {

ModalDialog::ModalDialog(const QString& name, PlatformServices& services, SharedState& state,
                         QWidget* frame)
    : VelmoWindow(name, services, frame), state_(state) {
    // CustomizeWindowHint drops the default title-bar buttons, leaving the title and the close box
    // named here.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
}

void ModalDialog::cancel() {
    state_.dialogCancelled = true;
    hide();
}

// Closing the dialog from its title bar leaves everything as it was.
void ModalDialog::closeEvent(QCloseEvent* event) {
    state_.dialogCancelled = true;
    VelmoWindow::closeEvent(event);
}

void ModalDialog::refuseField(const std::string& message, QWidget* field) {
    services().prompts.message(message, MessageButtons::Ok, MessageIcon::Warning);
    if (!field)
        return;
    field->setFocus();
    // In a text field the refused text is selected, so typing replaces it.
    if (auto* text = qobject_cast<QLineEdit*>(field))
        text->selectAll();
}

void ModalDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancel();
        return;
    }
    // Key_Enter is the keypad's key. With no default button, or a disabled one, the press goes on
    // to the base class.
    bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && defaultButton_ && defaultButton_->isEnabled()) {
        defaultButton_->click();
        return;
    }
    VelmoWindow::keyPressEvent(event);
}

}  // namespace velmo
