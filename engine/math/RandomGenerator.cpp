#include "engine/math/RandomGenerator.h"

#include <cmath>

namespace engine {

namespace {

constexpr std::uint32_t kValueSteps = 1u << 24;  // float holds every k / 2^24 exactly

}  // namespace

RandomGenerator::RandomGenerator() : engine_(std::random_device{}()) {}

RandomGenerator& RandomGenerator::ForLists() {
    static RandomGenerator generator;
    return generator;
}

std::uint32_t RandomGenerator::Below(std::uint32_t bound) {
    // Rejection keeps every result equally likely: draws past the last whole
    // multiple of bound are thrown away.
    std::uint32_t limit = static_cast<std::uint32_t>(0x100000000ull - 0x100000000ull % bound);
    for (;;) {
        std::uint32_t draw = static_cast<std::uint32_t>(engine_());
        if (limit == 0 || draw < limit) return draw % bound;
    }
}

float RandomGenerator::Value() {
    // kValueSteps + 1 outcomes, so both 0 and 1 can come up.
    return static_cast<float>(Below(kValueSteps + 1)) / static_cast<float>(kValueSteps);
}

int RandomGenerator::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + Below(span));
}

float RandomGenerator::Range(float min, float max) {
    float t = Value();
    if (t >= 1.0f) return max;  // exactly max, whatever the rounding of the blend
    return min + (max - min) * t;
}

Vector2 RandomGenerator::InsideUnitCircle() {
    for (;;) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 RandomGenerator::OnUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    float angle = Value() * kTwoPi;
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 RandomGenerator::InsideUnitSphere() {
    for (;;) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace engine
