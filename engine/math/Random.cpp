/*
 * Builds the shared generator on the first call, then returns that same one.
 */
#include "engine/math/Random.h"

namespace engine {

RandomGenerator& Random::Shared() {
    static RandomGenerator generator;
    return generator;
}

}  // namespace engine
