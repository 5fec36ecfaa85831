#include "support/scripted_modal_runner.h"

namespace velmo {

void ScriptedModalRunner::run(QWidget& dialog) {
    ++runs_;
    dialog.show();
    if (steps_.empty()) {
        dialog.close();  // unscripted: as if the user closed it
        return;
    }
    Step step = std::move(steps_.front());
    steps_.pop_front();
    step(dialog);
    dialog.hide();
}

}  // namespace velmo
