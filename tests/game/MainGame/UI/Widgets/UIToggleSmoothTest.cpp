/*
 * Checks a sliding switch whose knob and fill follow its state. Init places both at once; Toggle
 * flips isOn first and then slides them along a curve between two marker positions. The slide runs
 * on real time, so it also works in a stopped game. With markers at -50 and 50, the knob's x shows
 * how far a slide has come.
 */
#include "game/MainGame/UI/Widgets/UIToggleSmooth.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace game {
namespace {

class UIToggleSmoothTest : public UiTest {
protected:
    UIToggleSmoothTest() {
        offMark.SetAnchoredPosition({-50, 0});
        onMark.SetAnchoredPosition({50, 0});
        toggle.startPoint = &offMark;
        toggle.endPoint = &onMark;
        toggle.handle = &knob;
        toggle.fillbar = &fill;
        toggle.curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        // Acts as the length of a slide in seconds, so a larger value makes it slower.
        toggle.speed = 0.5f;
    }
    // The time scale is static, so a test that stopped time must not leave it at zero for the next
    // one.
    ~UIToggleSmoothTest() override { engine::Time::SetTimeScale(1.0f); }

    float KnobX() const { return knob.anchoredPosition().x; }

    engine::RectTransform& root = AddRect("Switch", nullptr, {120, 40});
    UIToggleSmooth& toggle = root.gameObject().AddComponent<UIToggleSmooth>();
    engine::RectTransform& offMark = AddRect("Off", &root.gameObject(), {10, 10});
    engine::RectTransform& onMark = AddRect("On", &root.gameObject(), {10, 10});
    engine::RectTransform& knob = AddRect("Knob", &root.gameObject(), {30, 30});
    engine::Image& fill = AddRect("Fill", &root.gameObject()).gameObject().AddComponent<engine::Image>();
};

TEST_F(UIToggleSmoothTest, InitJumpsToTheState) {
    toggle.Init(true);
    EXPECT_FLOAT_EQ(KnobX(), 50.0f);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 1.0f);
    toggle.Init(false);
    EXPECT_FLOAT_EQ(KnobX(), -50.0f);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.0f);
}

TEST_F(UIToggleSmoothTest, ToggleSlidesOverItsSecondsOfRealTimeEvenWhenTheGameIsStopped) {
    toggle.Init(false);
    engine::Time::SetTimeScale(0.0f);
    toggle.Toggle();
    EXPECT_TRUE(toggle.isOn) << "the state flips at once";
    Advance(0.25);
    // Half of the 0.5 s with a straight curve puts the knob midway between the markers, and the
    // fill at 0.5. The tolerances allow for whole frames.
    EXPECT_NEAR(KnobX(), 0.0f, 2.0f);
    EXPECT_NEAR(fill.fillAmount(), 0.5f, 0.02f);
    Advance(0.25);
    EXPECT_FLOAT_EQ(KnobX(), 50.0f);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 1.0f);

    toggle.Toggle();  // and back
    EXPECT_FALSE(toggle.isOn);
    Advance(0.5);
    EXPECT_FLOAT_EQ(KnobX(), -50.0f);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.0f);
}

TEST_F(UIToggleSmoothTest, ASecondToggleMidSlideReplacesTheFirst) {
    toggle.Init(false);
    toggle.Toggle();
    Advance(0.25);
    toggle.Toggle();  // jumps to "on" first, then slides to "off"
    // Counts from the second toggle, which gets its full 0.5 s. If the first slide were still
    // running, it would pull the knob back towards 50.
    Advance(0.5);
    EXPECT_FALSE(toggle.isOn);
    EXPECT_FLOAT_EQ(KnobX(), -50.0f);
}

}  // namespace
}  // namespace game
