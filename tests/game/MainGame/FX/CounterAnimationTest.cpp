/*
 * Checks labels that count from one number to another, once by a whole step per frame and once by
 * elapsed time. A play call with differing values writes its first step at once, so the expected
 * texts run one step ahead of the frames that follow. The expected numbers rest on the frame
 * length set in the fixture, and the label starts with a marker text that reveals whether anything
 * was written.
 */
#include "game/MainGame/FX/CounterAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

// 50 frames a second, as in the counting examples.
class CounterAnimationTest : public EngineWorldTest {
protected:
    CounterAnimationTest() {
        // Set before the frame below runs, so the first play call already steps by 0.02 s.
        engine_.step = 0.02;
        label.SetText("-");
        RunFrames(1);  // frame time is known from here on
    }

    std::vector<std::string> Frames(int count) {
        std::vector<std::string> shown;
        for (int i = 0; i < count; ++i) {
            RunFrames(1);
            shown.push_back(label.text());
        }
        return shown;
    }

    CounterAnimation& counter = Spawn<CounterAnimation>("Counter");
    engine::Text& label = Spawn<engine::Text>("Label");
};

TEST_F(CounterAnimationTest, StepCountMovesByWholeStepsAndStopsExactlyOnTheNewValue) {
    counter.PlayCounterAnimationBasedOnTimeNew(label, 100, 40);  // -60 x 0.02 / 0.4 = -3 a frame
    EXPECT_TRUE(counter.IsAnimating());
    EXPECT_EQ(label.text(), "97");
    // 97 was step one, so shown[0] is step two and shown[18] is step twenty: 100 - 20 x 3 = 40.
    // The frames after it must leave 40 in place.
    std::vector<std::string> shown = Frames(21);
    EXPECT_EQ(shown[0], "94");
    EXPECT_EQ(shown[18], "40");
    EXPECT_EQ(shown[20], "40");
    EXPECT_FALSE(counter.IsAnimating());

    counter.PlayCounterAnimationBasedOnTimeNew(label, 0, 7);  // 0.35 rounds up to 1
    EXPECT_EQ(label.text(), "1");
}

TEST_F(CounterAnimationTest, EqualValuesWriteNothingAndANewCountReplacesTheRunningOne) {
    counter.PlayCounterAnimationBasedOnTimeNew(label, 10, 10);
    EXPECT_EQ(label.text(), "-");
    EXPECT_FALSE(counter.IsAnimating());

    counter.PlayCounterAnimationBasedOnTimeNew(label, 0, 100);
    Frames(3);
    counter.PlayCounterAnimationBasedOnTimeNew(label, 500, 520);  // step 1
    EXPECT_EQ(label.text(), "501");
    EXPECT_EQ(Frames(1)[0], "502") << "the first count no longer writes";
}

TEST_F(CounterAnimationTest, TimedCountShowsWholeNumbersAndStopsQuietlyWithoutItsLabel) {
    counter.PlayCounterAnimationBasedOnTime(label, 100, 160, 1.0f);
    // The call itself takes the first step, so eleven more frames bring t to 12 x 0.02 = 0.24.
    Frames(11);
    EXPECT_EQ(label.text(), "114");  // t = 0.24: 114.4 without its fraction
    Frames(40);
    EXPECT_EQ(label.text(), "160");

    engine::Text& other = Spawn<engine::Text>("Other");
    counter.PlayCounterAnimationBasedOnTime(other, 0, 10, 1.0f);
    engine::DestroyImmediate(other.gameObject());
    // Sixty frames make 1.2 s, which outlasts the one-second count.
    RunFrames(60);  // no write to a destroyed label
}

}  // namespace
}  // namespace game
