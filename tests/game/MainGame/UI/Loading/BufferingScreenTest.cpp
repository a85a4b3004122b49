/*
 * Checks two loading widgets: a buffering screen that only switches its object on and off, leaving
 * callbacks and the view stack alone, and a ring whose fill is clamped to 0 to 1 and drives its
 * rotation.
 */
#include "game/MainGame/UI/Loading/BufferingScreen.h"

#include <gtest/gtest.h>

#include "game/MainGame/UI/Loading/CircularLoadingBar.h"
#include "tests/game/MainGame/UIManagement/ViewTestSupport.h"

namespace game::testing {
namespace {

class BufferingScreenTest : public ViewFrameworkTest {};

TEST_F(BufferingScreenTest, OnlySwitchesItsObjectAndNeverRunsTheHideCallback) {
    BufferingScreen& buffering = View<BufferingScreen>("BufferingScreen");
    Animate(buffering);
    int shown = 0;
    int hidden = 0;
    buffering.RegisterOnShowComplete([&] { ++shown; });
    buffering.ShowView();
    EXPECT_TRUE(buffering.IsActive());
    buffering.HideView([&] { ++hidden; });
    EXPECT_FALSE(buffering.IsActive());
    // Gives a delayed callback a full second to run, so the zero counts below also cover late
    // calls.
    Advance(1);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(buffering.onShowComplete.size(), 1u);  // untouched
    EXPECT_TRUE(stack->IsStackEmpty());
}

TEST_F(BufferingScreenTest, CircularBarClampsItsFillAndTurnsWithIt) {
    CircularLoadingBar& ring = Spawn<CircularLoadingBar>("Ring");
    engine::RectTransform& rect = ring.gameObject().AddComponent<engine::RectTransform>();
    engine::Image& image = ring.gameObject().AddComponent<engine::Image>();
    ring._rectTransform = &rect;
    ring._image = &image;
    // Values outside the range go to the nearer end, and NaN becomes 0. The 0.5 has to stay last,
    // because the angle check after the loop reads what it leaves: half of 360 is 180 degrees.
    struct Case {
        float in;
        float fill;
    } cases[] = {{0.25f, 0.25f}, {-1.0f, 0.0f}, {1.5f, 1.0f}, {std::nanf(""), 0.0f}, {0.5f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        ring.SetFill(c.in);
        EXPECT_FLOAT_EQ(ring.Fill(), c.fill);
        EXPECT_FLOAT_EQ(image.fillAmount(), c.fill);
    }
    engine::Vector3 angles = rect.transform().localEulerAngles();
    EXPECT_NEAR(angles.z, 180.0f, 0.01f);
    ring.SetActive(false);
    EXPECT_FALSE(ring.gameObject().activeSelf());
}

}  // namespace
}  // namespace game::testing
