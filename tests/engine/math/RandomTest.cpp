/*
 * Checks random numbers drawn in two ways: through the static Random calls, whose one shared
 * sequence InitState restarts, and through RandomGenerator objects seeded on their own. With a
 * fixed seed the draws repeat from run to run, so even the coverage checks give the same verdict
 * each time. The generator from ForLists is not seeded here, so its test asserts only what holds
 * for whatever order it produces.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <vector>

namespace engine {
namespace {

TEST(RandomTest, SameSeedGivesSameSequence) {
    // Mixes unit floats, integers and ranged floats, 60 values per call, so the seed has to govern
    // all three kinds of draw.
    auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(Random::Value());
            values.push_back(static_cast<float>(Random::Range(0, 1000)));
            values.push_back(Random::Range(-5.0f, 5.0f));
        }
        return values;
    };
    Random::InitState(42);
    std::vector<float> first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Random::InitState(43);
    EXPECT_NE(draw(), first);
}

TEST(RandomTest, FixedSeedSequenceIsPinned) {
    // Fixed across platforms and library versions: saved runs and tests replay alike.
    RandomGenerator generator(7);
    std::vector<int> values;
    for (int i = 0; i < 5; ++i)
        values.push_back(generator.Range(0, 100));
    RandomGenerator again(7);
    for (int v : values)
        EXPECT_EQ(again.Range(0, 100), v);
    // Two generators that agree with each other would still pass after a change of algorithm;
    // these literals would not.
    EXPECT_EQ(values, (std::vector<int>{15, 92, 21, 86, 83}));
}

TEST(RandomTest, IntegerRangeIsHalfOpen) {
    RandomGenerator generator(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
        seen.insert(generator.Range(-2, 3));
    // The set sorts and drops duplicates, so equality shows at once that -2 can be drawn, that 3
    // cannot, and that nothing in between is skipped.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // An empty or reversed range gives back its lower argument.
    EXPECT_EQ(generator.Range(5, 5), 5);
    EXPECT_EQ(generator.Range(5, 1), 5);
    // This span is 2^32 - 1, more than an int can hold, so the width must not be computed in int.
    int wide = generator.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(RandomTest, FloatValuesReachBothEnds) {
    // Value() has 2^24 + 1 outcomes; about 5 in 2^24 draws hit each end.
    RandomGenerator generator(3);
    bool sawZero = false, sawOne = false;
    // At that rate 2^25 draws bring about ten hits per end; the loop stops as soon as both were
    // seen.
    for (int i = 0; i < (1 << 25) && !(sawZero && sawOne); ++i) {
        float v = generator.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sawZero |= v == 0.0f;
        sawOne |= v == 1.0f;
    }
    EXPECT_TRUE(sawZero);
    EXPECT_TRUE(sawOne);
    for (int i = 0; i < 1000; ++i) {
        float r = generator.Range(2.0f, 3.0f);
        ASSERT_GE(r, 2.0f);
        ASSERT_LE(r, 3.0f);
    }
}

TEST(RandomTest, GeometricSamples) {
    RandomGenerator generator(5);
    for (int i = 0; i < 500; ++i) {
        ASSERT_LE(generator.InsideUnitCircle().SqrMagnitude(), 1.0f);
        ASSERT_LE(generator.InsideUnitSphere().SqrMagnitude(), 1.0f);
        // Rounding keeps a computed unit vector from being exactly 1 long, hence the tolerance.
        ASSERT_NEAR(generator.OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
    }
}

TEST(RandomTest, ListHelpersLeaveTheSharedSequenceAlone) {
    Random::InitState(9);
    float expected = Random::Value();
    Random::InitState(9);
    std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
    RandomGenerator::ForLists().Shuffle(items);
    (void)RandomGenerator::ForLists().Pick(items);
    // Had either list helper drawn from the shared sequence, this would be its second or later
    // value.
    EXPECT_EQ(Random::Value(), expected);
    std::vector<int> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(RandomTest, ShuffleAndPickCoverEveryElement) {
    RandomGenerator generator(11);
    std::set<std::vector<int>> orders;
    std::set<int> picked;
    std::vector<int> items{1, 2, 3};
    for (int i = 0; i < 300; ++i) {
        std::vector<int> copy = items;
        generator.Shuffle(copy);
        orders.insert(copy);
        picked.insert(generator.Pick(items));
    }
    // Three items have 3! = 6 orders.
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_EQ(picked, (std::set<int>{1, 2, 3}));
    // With nothing to choose from, PickIndex signals by value while Pick throws, having no element
    // to return.
    EXPECT_EQ(generator.PickIndex(0), -1);
    EXPECT_THROW(generator.Pick(std::vector<int>{}), std::out_of_range);
}

}  // namespace
}  // namespace engine
