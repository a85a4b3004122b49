/*
 * Runs the end of a cool-down in simulated time: the clock moves to its anchor, drains during a
 * hold, shrinks away, and the energy object appears. The effect is first played directly to check
 * its timing and callback order, then through Timer, which must hide the clock by way of the
 * effect before starting the energy pulse.
 */
#include "game/MainGame/FX/CoolDownTimerEffect.h"

#include <gtest/gtest.h>

#include <string>

#include "game/MainGame/FX/CommonEnergyAnimation.h"
#include "game/MainGame/UI/Timer.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

class CoolDownTimerEffectTest : public EngineWorldTest {
protected:
    // Speeds are inverse seconds, so an out speed of 2 makes the shrink last 1 / 2 = 0.5 s. With
    // 0.1 s for the move and 0.2 s for the hold, the whole effect takes 0.8 s.
    CoolDownTimerEffectTest() {
        clock.transform().SetLocalPosition({0, -0.3f, 0});
        clock.transform().SetLocalScale({0.6f, 0.2f, 1});
        timer.clock = &clock;
        effect._timer = &timer;
        effect._energyAnimation = &energy;
        effect._timerCurve = engine::AnimationCurve::Constant(0, 1, 1);
        effect._timerInSpeed = 10.0f;  // 0.1 s to the anchor
        effect._timerfillSpeed = 10.0f;
        effect._timerHoldTime = 0.2f;
        effect._timerOutSpeed = 2.0f;
        timer._coolDownTimerEffect = &effect;
    }

    // Members are built in this order, and item must come first because the clock and energy are
    // created as its children and the components are added to it.
    engine::GameObject& item = engine::GameObject::Create("Item");
    engine::GameObject& clock = engine::GameObject::Create("Clock", &item);
    engine::GameObject& energy = engine::GameObject::Create("Energy", &item);
    Timer& timer = item.AddComponent<Timer>();
    CoolDownTimerEffect& effect = item.AddComponent<CoolDownTimerEffect>();
};

TEST_F(CoolDownTimerEffectTest, ShrinkLastsHalfASecondAndTheEnergyShowsAsItEnds) {
    std::string order;
    timer.ShowTimer();
    effect.PlayTimerAnimation([&] { order += "fx "; }, [&] { order += "timer "; });
    EXPECT_FALSE(energy.activeSelf());
    Advance(0.1);  // moved to the anchor
    EXPECT_NEAR(clock.transform().localPosition().y, 0.0f, 1e-4f);
    Advance(0.2);  // the hold: the clock has drained, not shrunk
    EXPECT_NEAR(timer.Fill(), 0.0f, 1e-4f);
    EXPECT_NEAR(clock.transform().localScale().x, 0.6f * 0.35f, 0.02f);  // a drained clock's size
    const float atShrinkStart = clock.transform().localScale().x;
    // Halfway through the shrink the clock must be under 60% of its starting size, about 0.126
    // against 0.21, while the energy stays hidden and no callback has run.
    Advance(0.25);
    EXPECT_LT(clock.transform().localScale().x, atShrinkStart * 0.6f);
    EXPECT_FALSE(energy.activeSelf());
    EXPECT_TRUE(order.empty());
    // The steps now add up to 0.1 + 0.2 + 0.25 + 0.27 = 0.82 s, just past the full 0.8 s.
    Advance(0.27);  // 0.5 s after the shrink began: shown, and done in that order
    EXPECT_TRUE(energy.activeSelf());
    EXPECT_EQ(order, "fx timer ");
    // The clock is put back as it was for its next cool-down.
    EXPECT_NEAR(clock.transform().localPosition().y, -0.3f, 1e-4f);
}

TEST_F(CoolDownTimerEffectTest, TimerHidesThroughItsEffectThenShowsTheEnergyPulse) {
    CommonEnergyAnimation& pulse = energy.AddComponent<CommonEnergyAnimation>();
    pulse._scaleCurve = engine::AnimationCurve::Linear(0, 0.5f, 1, 1);
    pulse._alphaCurve = engine::AnimationCurve::Constant(0, 1, 1);
    timer._energyAnimation = &pulse;
    timer.ShowTimer();
    EXPECT_FALSE(energy.activeSelf());
    bool heard = false;
    timer.HideTimer([&](bool done) { heard = done; });
    EXPECT_TRUE(timer.IsTimerOn());  // the clock plays its end first
    // One second covers the 0.8 s effect and leaves the pulse running.
    Advance(1.0);
    EXPECT_TRUE(heard);
    EXPECT_FALSE(timer.IsTimerOn());
    EXPECT_FALSE(clock.activeSelf());
    EXPECT_TRUE(energy.activeSelf());
    const float before = energy.transform().localScale().x;
    Advance(0.3);
    EXPECT_NE(energy.transform().localScale().x, before);  // pulsing

    timer.ShowTimer();
    // No time passes before the check, so a forced stop has to hide the clock at once instead of
    // playing its end.
    timer.ForceStopTimer();
    EXPECT_FALSE(clock.activeSelf());
}

}  // namespace
}  // namespace game
