#pragma once
#include <cstdint>

#include "engine/math/RandomGenerator.h"

namespace engine {

/// The game's shared random numbers: one seedable sequence for the whole
/// process, reached through static calls. Seeded from the device at start;
/// InitState makes a run repeatable. Shuffles and picks on lists belong on
/// RandomGenerator::ForLists() (or an own RandomGenerator), so that they do
/// not shift this sequence.
class Random final {
public:
    Random() = delete;

    static void InitState(std::uint32_t seed) { Shared().InitState(seed); }
    /// Uniform in [0, 1], both ends possible.
    static float Value() { return Shared().Value(); }
    /// Uniform integer in [min, maxExclusive); min when maxExclusive <= min.
    static int Range(int min, int maxExclusive) { return Shared().Range(min, maxExclusive); }
    /// Uniform in [min, max], both ends possible.
    static float Range(float min, float max) { return Shared().Range(min, max); }
    static Vector2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }
    static Vector3 OnUnitSphere() { return Shared().OnUnitSphere(); }
    static Vector3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }

private:
    static RandomGenerator& Shared();
};

}  // namespace engine
