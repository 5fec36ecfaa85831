#include "windows/shared/modal_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace velmo {

ModalDialog::ModalDialog(const QString& name, PlatformServices& services, SharedState& state,
                         QWidget* frame)
    : VelmoWindow(name, services, frame), state_(state) {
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

void ModalDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancel();
        return;
    }
    VelmoWindow::keyPressEvent(event);
}

}  // namespace velmo
