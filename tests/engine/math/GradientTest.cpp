/*
 * Checks sampling of a gradient whose colour keys and alpha keys are two independent lists, each
 * with its own times.
 */
#include "engine/math/Gradient.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Compares with a small tolerance, because blended channels rarely come out as exact floats.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST(GradientTest, BlendsColourAndAlphaKeysSeparately) {
    Gradient gradient({{Color::Blue(), 1.0f}, {Color::Red(), 0.2f}},  // unsorted on purpose
                      {{1.0f, 0.0f}, {0.0f, 0.5f}});
    // At 0.2 the colour is still the red key's, while alpha is 1 - 0.2 / 0.5 = 0.6. At 0.6 the
    // colour is half-way from 0.2 to 1.0, and alpha is already past its last key.
    struct Case {
        float t;
        Color expected;
    } cases[] = {
        {0.0f, {1, 0, 0, 1}}, {0.2f, {1, 0, 0, 0.6f}}, {0.6f, {0.5f, 0, 0.5f, 0}},
        {1.0f, {0, 0, 1, 0}}, {-3.0f, {1, 0, 0, 1}},   {4.0f, {0, 0, 1, 0}},  // clamped to 0..1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        ExpectColor(gradient.Evaluate(c.t), c.expected);
    }
}

TEST(GradientTest, FixedModeHoldsEachKeyUpToItsTime) {
    Gradient gradient({{Color::Red(), 0.25f}, {Color::Green(), 0.75f}}, {}, GradientMode::Fixed);
    ExpectColor(gradient.Evaluate(0.1f), Color::Red());
    // A key still owns its own time; the next one takes over just after it, and the last holds to
    // the end. The empty alpha list reads as opaque.
    ExpectColor(gradient.Evaluate(0.25f), Color::Red());
    ExpectColor(gradient.Evaluate(0.26f), Color::Green());
    ExpectColor(gradient.Evaluate(0.9f), Color::Green());
}

TEST(GradientTest, EmptyGradientIsOpaqueWhite) {
    ExpectColor(Gradient().Evaluate(0.5f), Color::White());
}

}  // namespace
}  // namespace engine
