/*
 * Plays a list of offsets as one tween. The constructor closes the list with zeros, Startup lets
 * the owner capture its start state, and each Apply hands the offset for the current progress to
 * the apply callback.
 */
#include "engine/tween/PathTweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

PathTweenCore::PathTweenCore(std::vector<Vector3> offsets, Blend blend, float seconds,
                             std::function<void()> capture, std::function<void(Vector3)> apply)
    : offsets_(std::move(offsets)), blend_(blend), capture_(std::move(capture)), apply_(std::move(apply)) {
    if (offsets_.empty() || offsets_.front() != Vector3::Zero())
        offsets_.insert(offsets_.begin(), Vector3::Zero());
    // Together the two checks leave at least two points even for an empty list; a single nonzero
    // offset v becomes 0, v, 0.
    if (offsets_.size() < 2 || offsets_.back() != Vector3::Zero()) offsets_.push_back(Vector3::Zero());
    duration = seconds;
    ease = Ease::Linear;  // the path has its own shape
}

Vector3 PathTweenCore::OffsetAt(float t) const {
    if (!(t > 0.0f) || t >= 1.0f) return Vector3::Zero();
    float segments = static_cast<float>(offsets_.size() - 1);
    float scaled = t * segments;
    // With four offsets, t = 0.5 scales to 1.5, halfway between offsets 1 and 2. The cap keeps
    // index + 1 in range should the product round up to the last offset.
    size_t index = std::min(static_cast<size_t>(scaled), offsets_.size() - 2);
    float local = scaled - static_cast<float>(index);
    if (blend_ == Blend::Smooth) local = 0.5f * (1.0f - std::cos(local * kPi));
    return Vector3::LerpUnclamped(offsets_[index], offsets_[index + 1], local);
}

void PathTweenCore::Startup() {
    if (capture_) capture_();
}

void PathTweenCore::Apply(float eased, int) {
    if (!apply_ || TargetGone()) return;
    apply_(OffsetAt(eased));
}

void PathTweenCore::Release() {
    TweenCore::Release();
    capture_ = nullptr;
    apply_ = nullptr;
}

}  // namespace engine
