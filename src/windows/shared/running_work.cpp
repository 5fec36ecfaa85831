#include "windows/shared/running_work.h"

#include <vector>

namespace velmo {
namespace {

// Every window runs on the one user-interface thread: a plain list serves.
std::vector<RunningWork*>& Running() {
    static std::vector<RunningWork*> running;
    return running;
}

}  // namespace

RunningWork::RunningWork(std::function<void()> stop) : stop_(std::move(stop)) {
    Running().push_back(this);
}

RunningWork::~RunningWork() {
    std::erase(Running(), this);
}

bool RunningWork::any() {
    return !Running().empty();
}

void RunningWork::stopAll() {
    // A stop only raises its work's flag: the list stays as it is.
    for (RunningWork* work : Running()) {
        if (work->stop_)
            work->stop_();
    }
}

}  // namespace velmo
