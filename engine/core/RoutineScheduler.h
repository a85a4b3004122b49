#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace engine {

class Behaviour;

/// What a started routine is waiting for.
enum class WaitKind { None, Frames, Seconds, RealSeconds, Until, While, EndOfFrame };

/// One started routine: the coroutine frames it owns and its current wait.
struct RoutineState {
    Routine top;
    Weak<Behaviour> owner;
    const Behaviour* ownerKey = nullptr;  // null for persistent routines
    std::coroutine_handle<> resume;       // the innermost suspended routine
    WaitKind kind = WaitKind::None;
    std::int64_t frame = 0;  // earliest frame to resume in
    double until = 0;        // for second waits
    std::function<bool()> predicate;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
};

/// Runs the world's routines: resumes each when its wait is over and stops
/// those whose owner is no longer active and enabled.
class RoutineScheduler final {
public:
    ~RoutineScheduler();

    RoutineHandle Start(Routine routine, Behaviour* owner);
    void Stop(RoutineState& state);
    void StopAllOf(const Behaviour* owner);
    void RunFramePhase();
    void RunEndOfFramePhase();
    void Clear();
    int Count() const;

private:
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Sweep();
    std::vector<std::shared_ptr<RoutineState>> states_;
};

}  // namespace engine
