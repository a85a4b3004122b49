#pragma once
#include "engine/math/RandomGenerator.h"

namespace game {

/// The random numbers of the board's looks (cloud drifts, bubble shimmer).
/// Apart from the shared generator, so that drawing a look never changes
/// what a source drops for a given seed.
class FxRandom final {
public:
    static engine::RandomGenerator& Get();
};

}  // namespace game
