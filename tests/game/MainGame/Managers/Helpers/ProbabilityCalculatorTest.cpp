/*
 * Checks the weighted pick twice: with a given draw u, where the answer is exact, and with seeded
 * random draws, where only the share is compared.
 */
#include "game/MainGame/Managers/Helpers/ProbabilityCalculator.h"

#include <gtest/gtest.h>

#include "engine/math/Random.h"

namespace game {
namespace {

TEST(ProbabilityCalculatorTest, PicksByWeightForAGivenDraw) {
    // With weights {3, 1} the total is 4: a draw of 0.74 gives 2.96, below 3, so entry 0, while
    // 0.75 gives exactly 3 and moves on to entry 1. All-zero weights answer the last index, and an
    // empty list answers -1.
    struct Case {
        std::vector<int> weights;
        float u;
        int index;
    } cases[] = {
        {{3, 1}, 0.0f, 0},    {{3, 1}, 0.74f, 0},      {{3, 1}, 0.75f, 1},   {{3, 1}, 1.0f, 1},
        {{0, 5}, 0.0f, 1},    {{0, 5}, 1.0f, 1},       {{0, 0}, 0.3f, 1},    {{0, 0}, 1.0f, 1},
        {{}, 0.5f, -1},       {{}, 1.0f, -1},          {{4, 6, 0}, 1.0f, 1},  // u = 1 never answers the
                                                                              // disabled last entry
        {{5, 0, 0}, 1.0f, 0}, {{2, 0, 3, 0}, 0.4f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "u=" << c.u << " n=" << c.weights.size());
        EXPECT_EQ(ProbabilityCalculator::Calculate(c.weights, c.u), c.index);
    }
}

TEST(ProbabilityCalculatorTest, FrequenciesFollowTheWeights) {
    // The fixed seed makes the share repeatable.
    engine::Random::InitState(7);
    const int draws = 20000;
    int zeros = 0;
    for (int i = 0; i < draws; ++i) {
        int index = ProbabilityCalculator::Calculate({3, 1, 0});
        ASSERT_TRUE(index == 0 || index == 1);
        if (index == 0) ++zeros;
    }
    EXPECT_NEAR(static_cast<double>(zeros) / draws, 0.75, 0.02);
}

}  // namespace
}  // namespace game
