/*
 * Converts between a curve's keyframes and the number lists that stand for them in JSON, working
 * out tangents for keys that give only time and value.
 */
#include "engine/json/JsonMath.h"

#include <algorithm>

namespace engine::json::detail {

AnimationCurve CurveFromKeys(const std::vector<std::vector<float>>& keys) {
    std::vector<std::vector<float>> sorted = keys;
    // Every key needs at least two numbers. Keys with equal times keep their given order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const std::vector<float>& a, const std::vector<float>& b) { return a[0] < b[0]; });
    auto slope = [](const std::vector<float>& a, const std::vector<float>& b) {
        float dt = b[0] - a[0];
        // Equal times give a flat slope instead of a division by zero.
        return dt > 0.0f ? (b[1] - a[1]) / dt : 0.0f;
    };
    std::vector<Keyframe> frames;
    const size_t n = sorted.size();
    for (size_t i = 0; i < n; ++i) {
        const std::vector<float>& key = sorted[i];
        if (key.size() == 4) {
            frames.emplace_back(key[0], key[1], key[2], key[3]);
            continue;
        }
        float tangent = 0.0f;
        if (n >= 2) {
            // An end key stands in for its missing neighbour: (0,0), (1,2), (2,2) get tangents 2,
            // 1 and 0.
            const std::vector<float>& before = sorted[i == 0 ? 0 : i - 1];
            const std::vector<float>& after = sorted[i + 1 < n ? i + 1 : n - 1];
            tangent = slope(before, after);
        }
        frames.emplace_back(key[0], key[1], tangent, tangent);
    }
    return AnimationCurve(std::move(frames));
}

std::vector<std::vector<float>> KeysOfCurve(const AnimationCurve& curve) {
    std::vector<std::vector<float>> keys;
    // Always four numbers, so reading back keeps the tangents instead of recomputing them.
    for (const Keyframe& key : curve.Keys())
        keys.push_back({key.time, key.value, key.inTangent, key.outTangent});
    return keys;
}

}  // namespace engine::json::detail
