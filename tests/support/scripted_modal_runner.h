// A modal runner for tests and benchmarks: each dialog run is shown and handed
// to the next step of a script, which fills it and clicks its buttons, in
// place of waiting for a user; a dialog the script does not expect is closed,
// as if the user closed it. It counts the dialogs run.
#pragma once

#include <QWidget>
#include <deque>
#include <functional>

#include "platform/modal_runner.h"

namespace velmo {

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
