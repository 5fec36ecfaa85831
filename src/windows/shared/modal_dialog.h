// A dialog run modally by its caller: a window of its own over the frame. Its
// caller clears the shared cancel flag, fills it, runs it through the modal
// runner and reads it back; Cancel and the title-bar close both set the flag.
#pragma once

#include <QPushButton>
#include <string>

#include "platform/velmo_window.h"
#include "windows/shared/shared_state.h"

namespace velmo {

class ModalDialog : public VelmoWindow {
    Q_OBJECT
public:
    ModalDialog(const QString& name, PlatformServices& services, SharedState& state,
                QWidget* frame);

    bool cancelled() const { return state_.dialogCancelled; }

protected:
    // Enter (in a text field too) presses this button.
    void setDefaultButton(QPushButton* button) { defaultButton_ = button; }
    // Says why a field's text is refused and puts the cursor there, so the
    // user can mend it; the dialog stays open.
    void refuseField(const std::string& message, QWidget* field);
    // Cancel: the caller is told to take nothing, and the modal run ends.
    void cancel();
    void closeEvent(QCloseEvent* event) override;
    // Escape cancels, as the Cancel button or the close box does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    SharedState& state_;
    QPushButton* defaultButton_ = nullptr;
};

}  // namespace velmo
