/*
 * Keeps time for programs without a window system: waiting sleeps the thread, then pumps events,
 * which runs the queued actions whose moment has come.
 */
#include "base/clock.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace velmo {

std::int64_t SteadyClock::nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SteadyClock::waitMs(std::int64_t ms) {
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    pumpEvents();
}

void PendingActions::add(std::int64_t due, std::function<void()> action) {
    pending_.push_back({due, std::move(action)});
}

void PendingActions::runDue(std::int64_t now) {
    while (true) {
        auto next =
            std::min_element(pending_.begin(), pending_.end(),
                             [](const Pending& a, const Pending& b) { return a.due < b.due; });
        if (next == pending_.end() || next->due > now)
            return;
        // Moved out before the call, since the action may call add and reallocate the vector;
        // equal moments run in the order added.
        std::function<void()> action = std::move(next->action);
        pending_.erase(next);
        action();  // may add further actions
    }
}

}  // namespace velmo
