// Runs a window as a modal dialog: the caller fills it, the runner shows it
// and returns once it is hidden (its own buttons hide it), and the caller
// reads it back. Tests install a scripted runner
// (tests/support/scripted_modal_runner.h), which hands each dialog to the next
// step of a script instead of waiting for a user.
#pragma once

#include <QWidget>

namespace velmo {

class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    virtual void run(QWidget& dialog) = 0;
};

// Shows the dialog application-modal and lets events run until it is hidden.
class EventLoopModalRunner : public ModalRunner {
public:
    void run(QWidget& dialog) override;
};

}  // namespace velmo
