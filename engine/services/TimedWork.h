#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Work that a simulated service runs later: each piece once, at the first
/// frame start at or after its moment on the frames' unscaled time, in the
/// order of the moments. Owned by the service; what is pending dies with it.
class TimedWork final {
public:
    TimedWork() = default;
    TimedWork(const TimedWork&) = delete;
    TimedWork& operator=(const TimedWork&) = delete;

    void After(double seconds, std::function<void()> work);
    bool Empty() const { return timed_.empty(); }

private:
    struct Timed {
        double at = 0;
        std::function<void()> work;
    };
    void Pump();
    void Tick();

    std::vector<Timed> timed_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool pumpPosted_ = false;
    long long pumpFrame_ = 0;
};

}  // namespace engine
