/*
 * Holds delayed work until its moment on unscaled time. After stores a piece and sees that a pump
 * is posted to the main thread; the pump runs Tick and posts itself again while anything is
 * pending.
 */
#include "engine/services/TimedWork.h"

#include <algorithm>
#include <utility>

#include "engine/core/MainThread.h"
#include "engine/core/Time.h"

namespace engine {

void TimedWork::After(double seconds, std::function<void()> work) {
    timed_.push_back({Time::UnscaledTime() + seconds, std::move(work)});
    Pump();
}

void TimedWork::Pump() {
    // A world reset drops posted work: a pump not run for a frame is posted again.
    if (pumpPosted_ && Time::FrameCount() <= pumpFrame_ + 1) return;
    pumpPosted_ = true;
    pumpFrame_ = Time::FrameCount();
    // This weak copy expires with the object, so a pump that outlives it returns before touching a
    // member.
    std::weak_ptr<bool> alive = alive_;
    MainThread::Post([this, alive] {
        if (alive.expired()) return;
        pumpPosted_ = false;
        Tick();
        if (!timed_.empty()) Pump();
    });
}

void TimedWork::Tick() {
    const double now = Time::UnscaledTime();
    // Due work leaves timed_ before any of it runs, because a piece may call After and grow that
    // vector.
    std::vector<Timed> due;
    for (auto it = timed_.begin(); it != timed_.end();) {
        if (it->at > now + 1e-9) {
            ++it;
            continue;
        }
        due.push_back(std::move(*it));
        it = timed_.erase(it);
    }
    std::stable_sort(due.begin(), due.end(), [](const Timed& a, const Timed& b) { return a.at < b.at; });
    for (Timed& entry : due)
        entry.work();
}

}  // namespace engine
