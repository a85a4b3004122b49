#pragma once
#include <cstddef>
#include <vector>

namespace engine {

/// One key of an AnimationCurve: a value at a time, with the slopes the curve
/// has arriving at it (inTangent) and leaving it (outTangent). An infinite
/// tangent makes the segment on that side a step.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope (value per time) arriving at the key
    float outTangent = 0.0f;  // slope leaving the key

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v) : time(t), value(v) {}
    constexpr Keyframe(float t, float v, float in, float out)
        : time(t), value(v), inTangent(in), outTangent(out) {}
};

/// A value over time given by keys, joined by cubic Hermite segments. Before
/// the first key and after the last the curve holds the end key's value; one
/// key makes a constant curve, no keys evaluate to 0. Authored in content
/// (easing curves, spawn and scale profiles) and held by value.
class AnimationCurve final {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);  // sorted by time here

    /// Straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// S-shaped ease from (t0, v0) to (t1, v1): flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    /// The same value from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float time) const;

    /// Inserts a key in time order and returns its index; -1 if a key already
    /// sits at that time (the curve is left as it was).
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    void RemoveKey(int index);  // ignored when out of range
    void SetKeys(std::vector<Keyframe> keys);

    const std::vector<Keyframe>& Keys() const { return keys_; }
    int Length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_[static_cast<size_t>(index)]; }

private:
    std::vector<Keyframe> keys_;  // ascending time
};

}  // namespace engine
