// Long work in a window (a search, pages being drawn, a sound playing) lets
// events run while it goes, so a close asked meanwhile arrives with the work
// still on the stack: the window must not be deleted under it. A
// RunningWork lives as long as its work and knows how to stop it; unloading
// the windows stops every running work first and waits until none is left.
#pragma once

#include <functional>

namespace velmo {

class RunningWork {
public:
    explicit RunningWork(std::function<void()> stop);
    ~RunningWork();
    RunningWork(const RunningWork&) = delete;
    RunningWork& operator=(const RunningWork&) = delete;

    static bool any();
    // Asks every running work to stop; each ends at its next step.
    static void stopAll();

private:
    std::function<void()> stop_;
};

}  // namespace velmo
