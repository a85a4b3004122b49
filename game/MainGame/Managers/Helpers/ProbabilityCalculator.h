#pragma once
#include <vector>

namespace game {

/// The weighted random choice of the item sources: an index drawn with a
/// chance proportional to its weight. Stateless.
class ProbabilityCalculator final {
public:
    /// Draws u from the engine's shared random numbers.
    static int Calculate(const std::vector<int>& weights);
    /// u in [0, 1], both ends possible. An entry of weight 0 is never chosen
    /// while some entry has a positive weight; all weights 0 gives the last
    /// index, an empty list -1.
    static int Calculate(const std::vector<int>& weights, float u);
};

}  // namespace game
