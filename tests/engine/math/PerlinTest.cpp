/*
 * Checks the range, spread, repeatability and smoothness of the two-dimensional noise.
 */
#include "engine/math/Perlin.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(PerlinTest, StaysInZeroToOneAndVaries) {
    float low = 1.0f, high = 0.0f;
    // The uneven steps land between lattice points, where the noise varies, and the first
    // coordinate runs from -17 to about 17, so negative input is covered.
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 200; ++j) {
            float n = PerlinNoise(i * 0.173f - 17.0f, j * 0.211f + 3.0f);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            low = std::min(low, n);
            high = std::max(high, n);
        }
    }
    EXPECT_LT(low, 0.25f);  // a flat or squashed noise would fail these
    EXPECT_GT(high, 0.75f);
}

TEST(PerlinTest, DeterministicSmoothAndHalfOnTheLattice) {
    EXPECT_EQ(PerlinNoise(12.34f, -5.67f), PerlinNoise(12.34f, -5.67f));
    EXPECT_NE(PerlinNoise(12.34f, -5.67f), PerlinNoise(-5.67f, 12.34f));
    // At whole coordinates gradient noise is zero, which the shift into 0..1 turns into 0.5.
    EXPECT_FLOAT_EQ(PerlinNoise(3.0f, -8.0f), 0.5f);
    EXPECT_LT(std::fabs(PerlinNoise(1.5f, 2.5f) - PerlinNoise(1.501f, 2.5f)), 0.01f);
    // These are far beyond the range of an int, so a plain cast to find the lattice cell would be
    // undefined.
    for (float huge : {1e20f, -3e38f}) {
        float n = PerlinNoise(huge, 0.5f);
        EXPECT_GE(n, 0.0f);
        EXPECT_LE(n, 1.0f);
    }
}

}  // namespace
}  // namespace engine
