#include "game/MainGame/Managers/Helpers/ProbabilityCalculator.h"

#include "engine/math/Random.h"

namespace game {

int ProbabilityCalculator::Calculate(const std::vector<int>& weights) {
    return Calculate(weights, engine::Random::Value());
}

int ProbabilityCalculator::Calculate(const std::vector<int>& weights, float u) {
    const int count = static_cast<int>(weights.size());
    float total = 0.0f;
    for (int weight : weights)
        total += static_cast<float>(weight);
    float r = total * u;
    for (int i = 0; i < count; ++i) {
        float weight = static_cast<float>(weights[static_cast<size_t>(i)]);
        if (r < weight) return i;
        r -= weight;
    }
    // Reached at u = 1 or by rounding: the plain last index could be a
    // disabled entry of weight 0, so answer the last one that can be drawn.
    for (int i = count - 1; i >= 0; --i) {
        if (weights[static_cast<size_t>(i)] > 0) return i;
    }
    return count - 1;
}

}  // namespace game
