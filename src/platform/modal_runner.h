// Runs a window as a modal dialog: the caller fills it, the runner shows it
// and returns once it is hidden (its own buttons hide it), and the caller
// reads it back. Tests install ScriptedModalRunner, which hands each dialog to
// the next step of a script instead of waiting for a user.
#pragma once

#include <QWidget>
#include <deque>
#include <functional>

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

class ScriptedModalRunner : public ModalRunner {
public:
    using Step = std::function<void(QWidget& dialog)>;
    // The next dialog run is shown and handed to `step` (which clicks its buttons).
    void then(Step step) { steps_.push_back(std::move(step)); }
    void run(QWidget& dialog) override;
    int runs() const { return runs_; }
    bool scriptUsedUp() const { return steps_.empty(); }

private:
    std::deque<Step> steps_;
    int runs_ = 0;
};

}  // namespace velmo
