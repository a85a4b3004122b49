#pragma once
#include <cstdint>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

/// One seedable stream of random numbers. The same seed gives the same
/// sequence on every platform: the numbers are drawn from std::mt19937 by our
/// own mapping, never through the standard distributions (which differ between
/// libraries). Random wraps the one shared instance; list helpers (shuffle,
/// pick) use ForLists() or their own instance so they never shift the shared
/// sequence. Held by value by whoever owns the stream.
class RandomGenerator final {
public:
    RandomGenerator();  // seeded from the device's entropy
    explicit RandomGenerator(std::uint32_t seed) : engine_(seed) {}

    void InitState(std::uint32_t seed) { engine_.seed(seed); }

    /// Uniform in [0, 1], both ends possible.
    float Value();
    /// Uniform integer in [min, maxExclusive); min when maxExclusive <= min.
    int Range(int min, int maxExclusive);
    /// Uniform in [min, max], both ends possible (also when max < min).
    float Range(float min, float max);
    /// A point in the unit disc, edge included.
    Vector2 InsideUnitCircle();
    /// A direction of length 1, uniform over the sphere.
    Vector3 OnUnitSphere();
    /// A point in the unit ball, surface included.
    Vector3 InsideUnitSphere();

    /// Uniform permutation (Fisher-Yates).
    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) {
            size_t j = static_cast<size_t>(Below(static_cast<std::uint32_t>(i)));
            using std::swap;
            swap(items[i - 1], items[j]);
        }
    }
    /// Index of a random element, or -1 for an empty list.
    int PickIndex(size_t count) {
        if (count == 0) return -1;
        return static_cast<int>(Below(static_cast<std::uint32_t>(count)));
    }
    /// A random element. Throws std::out_of_range for an empty list.
    template <typename T>
    const T& Pick(const std::vector<T>& items) {
        if (items.empty()) throw std::out_of_range("RandomGenerator::Pick: empty list");
        return items[static_cast<size_t>(PickIndex(items.size()))];
    }

    /// The process-wide generator for list helpers, apart from the shared one.
    static RandomGenerator& ForLists();

private:
    std::uint32_t Below(std::uint32_t bound);  // uniform in [0, bound), bound > 0

    std::mt19937 engine_;
};

}  // namespace engine
