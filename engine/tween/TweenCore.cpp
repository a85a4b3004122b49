/*
 * Keeps the clock shared by all tweens. Goto is the centre: it turns a position into a loop index
 * and progress, starts the tween once the delay is over, has the subclass write through Apply,
 * then calls the callbacks. Advance, Kill and a parent sequence all go through it. Any callback
 * may kill the tween, so active_ is checked again after each one before work goes on.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr double kMaxLoopIndex = 1.0e9;  // keeps endless loops inside an int

}  // namespace

TweenCore::TweenCore() : createdFrame(Time::FrameCount()) {}

void TweenCore::SetTarget(const void* key, std::shared_ptr<ObjectLife> life) {
    targetKey_ = key;
    targetLife_ = std::move(life);
}

float TweenCore::FullDuration() const {
    if (loops < 0) return kInfinity;
    // A loop count of 0 is treated as 1. A delay of 1 with three loops of 2 seconds gives 7.
    return delay + duration * static_cast<float>(std::max(loops, 1));
}

int TweenCore::CompletedLoops() const {
    double p = position_ - delay;
    if (!started_ || p < 0.0) return 0;
    if (duration <= 0.0f) return completed_ ? std::max(loops, 1) : 0;
    double k = std::min(std::floor(p / duration), kMaxLoopIndex);
    // Time past the end adds no loops.
    if (loops >= 0) k = std::min(k, static_cast<double>(loops));
    return static_cast<int>(k);
}

float TweenCore::EaseAt(float t) const {
    if (curve.has_value()) return curve->Evaluate(t);
    return Evaluate(ease, t, overshoot, period);
}

void TweenCore::Goto(double position) {
    if (!active_) return;
    // Taken before the position moves, to count the loops this step finishes.
    int loopsBefore = CompletedLoops();
    position_ = position;
    double p = position - delay;
    if (p < 0.0) {
        if (!started_) return;  // still waiting out the delay
        p = 0.0;                // a sequence went back past the start
    }
    if (!started_) {
        started_ = true;
        Startup();
        if (onStart) onStart();
        if (!active_) return;
    }

    int loopIndex = 0;
    float t = 1.0f;
    bool finished = false;
    if (duration <= 0.0f) {
        finished = true;
        loopIndex = std::max(loops, 1) - 1;
    } else {
        double k = std::min(std::floor(p / duration), kMaxLoopIndex);
        // At the exact end t stays 1 on the last loop: three loops of 2 seconds at p = 6 give
        // index 2, not a fresh loop 3.
        if (loops >= 0 && k >= loops) {
            loopIndex = std::max(loops, 1) - 1;
            finished = true;
        } else {
            loopIndex = static_cast<int>(k);
            // With a duration of 2, p = 5 is loop 2 at t = 0.5.
            t = static_cast<float>((p - static_cast<double>(loopIndex) * duration) / duration);
        }
    }
    // An even number of Yoyo loops therefore ends back at the start value.
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) t = 1.0f - t;

    Apply(EaseAt(t), loopIndex);
    if (!active_) return;
    if (onUpdate) onUpdate();
    if (!active_) return;
    if (onStepComplete) {
        // One long step can finish several loops and calls back for each; a step backwards calls
        // none.
        for (int i = loopsBefore, after = CompletedLoops(); i < after && active_; ++i)
            onStepComplete();
        if (!active_) return;
    }
    if (!finished) {
        completed_ = false;
    } else if (!completed_) {
        completed_ = true;
        if (onComplete) onComplete();
    }
}

void TweenCore::Advance(float seconds) {
    if (!active_ || !playing) return;
    Goto(position_ + static_cast<double>(seconds));
    // onComplete has already run inside Goto, so it comes before onKill.
    if (active_ && completed_) Kill(false);
}

void TweenCore::Rewind() {
    if (!started_) return;
    completed_ = false;
    // started_ stays set, so a replay keeps the captured start values and does not call onStart
    // again.
    position_ = 0.0;
    WriteStart();
}

void TweenCore::Kill(bool complete) {
    if (!active_) return;
    if (complete && !completed_ && !completing_) {
        // An endless tween completes at the end of the loop it is in.
        if (loops < 0) loops = CompletedLoops() + 1;
        completing_ = true;  // a callback completing it again only kills it
        Goto(FullDuration());
        completing_ = false;
        if (!active_) return;  // its own callbacks killed it
    }
    // Cleared before onKill, so a Kill from inside that callback returns at once.
    active_ = false;
    if (onKill) onKill();
}

void TweenCore::Release() {
    onStart = nullptr;
    onUpdate = nullptr;
    onStepComplete = nullptr;
    onComplete = nullptr;
    onKill = nullptr;
    curve.reset();
}

}  // namespace engine
