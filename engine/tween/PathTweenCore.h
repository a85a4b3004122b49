#pragma once
#include <functional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/tween/TweenCore.h"

namespace engine {

/// A tween that walks through a list of offsets from the start (punches and
/// shakes): the first and last offsets are zero, so it begins and ends at
/// rest. The offsets are spaced evenly over the duration. `capture` reads the
/// start state when the delay is over; `apply` writes start + offset. Owned
/// like every TweenCore.
class PathTweenCore final : public TweenCore {
public:
    enum class Blend { Straight, Smooth };  // between two offsets: linear, or eased in and out

    PathTweenCore(std::vector<Vector3> offsets, Blend blend, float seconds, std::function<void()> capture,
                  std::function<void(Vector3)> apply);

    /// The offset at progress t (0..1); exactly zero at both ends.
    Vector3 OffsetAt(float t) const;
    const std::vector<Vector3>& Offsets() const { return offsets_; }

    void Release() override;

protected:
    void Startup() override;
    void Apply(float eased, int loopIndex) override;

private:
    std::vector<Vector3> offsets_;  // at least two, zero at both ends
    Blend blend_;
    std::function<void()> capture_;
    std::function<void(Vector3)> apply_;
};

}  // namespace engine
