/*
 * Checks the easing functions by calling Evaluate directly, with no engine world or frames. One
 * test sweeps the eases in kAll for exact ends, clamping and jumps. Another compares chosen eases
 * with values worked out by hand, and the last looks at how far the Back eases leave the 0 to 1
 * range.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::Ease;

// The sweep below covers just what is listed here, so a new ease has to be added by hand or it
// goes unchecked without a failure.
constexpr Ease kAll[] = {
    Ease::Linear,       Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart,   Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,    Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,  Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,  Ease::InOutBack,  Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(EaseTest, EveryEaseRunsFromExactlyZeroToExactlyOneWithoutJumps) {
    for (Ease ease : kAll) {
        SCOPED_TRACE(engine::EaseName(ease));
        // The ends are compared exactly, because a finished tween must land on its end value and
        // not near it. Times outside 0 to 1 are clamped: -0.5 gives 0 and 1.5 gives 1.
        EXPECT_EQ(engine::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(engine::Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(engine::Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(engine::Evaluate(ease, 1.5f), 1.0f);
        // Continuous: neighbouring samples stay close, also across the halves of the InOut eases.
        float previous = 0.0f;
        for (int i = 1; i <= 1000; ++i) {
            float value = engine::Evaluate(ease, static_cast<float>(i) / 1000.0f);
            // ASSERT leaves the whole test at the first jump, so the eases after it in the table
            // are then not checked.
            ASSERT_NEAR(value, previous, 0.05f) << "at t = " << i / 1000.0f;
            previous = value;
        }
    }
}

// The expected values come from the formulas: OutQuint at 0.5 is 1 - 0.5^5 = 0.96875, OutSine at
// 1/3 is sin(30 degrees) = 0.5, and OutExpo at 0.1 is 1 - 2^-1 = 0.5.
TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float value;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::OutSine, 1.0f / 3.0f, 0.5f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutExpo, 0.1f, 0.5f},
        {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EaseName(c.ease));
        EXPECT_NEAR(engine::Evaluate(c.ease, c.t), c.value, 1e-5f);
    }
}

TEST(EaseTest, OutBackOvershootsBeforeSettlingAndTheOvershootIsAdjustable) {
    // The loop includes i = 1000, so t = 1 is sampled too; with zero overshoot that last sample is
    // the one that reaches 1.
    auto peak = [](float overshoot) {
        float highest = 0.0f;
        for (int i = 0; i <= 1000; ++i)
            highest = std::max(highest, engine::Evaluate(Ease::OutBack, i / 1000.0f, overshoot));
        return highest;
    };
    EXPECT_NEAR(peak(engine::kDefaultOvershoot), 1.1f, 0.005f);  // about 10 % past the end
    EXPECT_GT(peak(3.0f), peak(engine::kDefaultOvershoot));
    EXPECT_EQ(peak(0.0f), 1.0f);  // no overshoot: a plain cubic ease out
    EXPECT_EQ(engine::Evaluate(Ease::OutBack, 1.0f, 3.0f), 1.0f);
    // InBack dips below the start first.
    EXPECT_LT(engine::Evaluate(Ease::InBack, 0.2f), 0.0f);
}

}  // namespace
