#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

/// What a tween does when one loop ends and another begins.
enum class LoopType {
    Restart,      // jump back to the start value
    Yoyo,         // play backwards, then forwards again
    Incremental,  // carry on from the end value by the same change
};

/// The shared state and clock of one tween: its timing, loops, ease,
/// callbacks and target. Subclasses say what a position on the clock writes
/// (values, paths, sequences). Engine-internal: game code holds a Tween or a
/// TweenSequence handle. The TweenRunner keeps a running top-level tween
/// alive until it is killed or complete; a sequence keeps its children.
class TweenCore {
public:
    TweenCore();
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings, set through the handles before the tween begins.
    float duration = 0.0f;  // seconds of one loop, delay excluded
    float delay = 0.0f;     // seconds before the first loop
    int loops = 1;          // -1 = without end
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;  // runs on real frame time, time scale ignored
    bool relative = false;  // the end value is an offset from the start value
    Ease ease = kDefaultEase;
    float overshoot = kDefaultOvershoot;
    float period = 0.0f;
    std::optional<AnimationCurve> curve;  // when set, replaces the ease

    std::function<void()> onStart;         // when the delay is over, before the first write
    std::function<void()> onUpdate;        // after every write
    std::function<void()> onStepComplete;  // at the end of each loop
    std::function<void()> onComplete;      // once, at the end of the last loop
    std::function<void()> onKill;          // once, when the tween stops for any reason

    void SetTarget(const void* key, std::shared_ptr<ObjectLife> life);
    const void* TargetKey() const { return targetKey_; }
    bool TargetGone() const { return targetLife_ != nullptr && !targetLife_->alive; }

    /// Takes the current value as the end and jumps to the given value now.
    /// Only value tweens can; others ignore it.
    virtual void MakeFrom() {}

    bool IsActive() const { return active_; }
    bool IsComplete() const { return completed_; }
    bool playing = true;
    bool inSequence = false;         // a sequence owns it; the runner leaves it alone
    std::int64_t createdFrame = -1;  // it first advances in the frame after this one

    /// Seconds from the beginning, delay included.
    float Position() const { return static_cast<float>(position_); }
    /// Delay plus every loop; infinite for endless loops.
    float FullDuration() const;
    int CompletedLoops() const;

    /// One frame of a top-level tween: moves the clock, writes, kills itself
    /// when complete.
    void Advance(float seconds);
    /// Puts the tween at `position` seconds from its beginning and writes the
    /// value there (forwards or backwards), calling its callbacks.
    void Goto(double position);
    /// Goes back to the start state and writes it (a restarting sequence
    /// rewinds its children). Nothing for a tween that never began.
    void Rewind();
    /// Stops the tween; with `complete` it first jumps to its end and
    /// completes. Calls onKill once.
    void Kill(bool complete);
    /// Stops it without a callback (its World or the whole game is going).
    void Abandon() { active_ = false; }

    /// Drops every callback and accessor, so captured handles let go. Only
    /// once the tween is dead and nothing of it runs.
    virtual void Release();

protected:
    /// Reads the start values; called once, when the delay is first over.
    virtual void Startup() = 0;
    /// Writes the state at eased progress `eased` of loop `loopIndex`.
    virtual void Apply(float eased, int loopIndex) = 0;
    /// Writes the start state for Rewind.
    virtual void WriteStart() { Apply(EaseAt(0.0f), 0); }

    float EaseAt(float t) const;
    bool Started() const { return started_; }

private:
    const void* targetKey_ = nullptr;
    std::shared_ptr<ObjectLife> targetLife_;  // null when the target is no engine object
    double position_ = 0.0;                   // double: many frame steps add up without drift
    bool active_ = true;
    bool started_ = false;
    bool completed_ = false;
    bool completing_ = false;
};

}  // namespace engine
