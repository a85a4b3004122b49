#include "game/MainGame/UI/Loading/TransitionView.h"

#include <gtest/gtest.h>

#include "tests/game/MainGame/UIManagement/ViewTestSupport.h"

namespace game::testing {
namespace {

/// The transition screen with an opening of 0.2 s and a closing of 0.5 s.
class TransitionViewTest : public ViewFrameworkTest {
protected:
    TransitionViewTest()
        : transition(View<TransitionView>("TransitionView")), animation(Animate(transition)) {}

    TransitionView& transition;
    TimedAnimation& animation;
    std::vector<std::string> steps;
};

TEST_F(TransitionViewTest, CompletionRunsOnceTheScreenIsFullyShown) {
    transition.SetView(false, [&] { steps.push_back(transition.IsFullyShown() ? "covered" : "uncovered"); });
    Advance(0.1);
    EXPECT_TRUE(steps.empty());
    Advance(0.15);
    EXPECT_EQ(steps, std::vector<std::string>{"covered"});
    Advance(1);
    EXPECT_TRUE(transition.IsActive());  // no auto-close
}

TEST_F(TransitionViewTest, SecondSetViewDuringTheOpeningWaitsForItToFinish) {
    transition.SetView(false, [&] { steps.push_back("first"); });
    Advance(0.1);
    transition.SetView(true, [&] { steps.push_back("second"); });
    EXPECT_TRUE(steps.empty());
    Advance(0.15);
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "second"}));
    Advance(0.6);
    EXPECT_FALSE(transition.IsActive());  // the second asked to close
}

TEST_F(TransitionViewTest, SetViewWhileShownRunsAtOnceAndClosesWhenAsked) {
    transition.SetView(false, {});
    Advance(0.3);
    ASSERT_TRUE(transition.IsFullyShown());
    transition.SetView(true, [&] { steps.push_back("now"); });
    EXPECT_EQ(steps, std::vector<std::string>{"now"});
    Advance(0.6);
    EXPECT_FALSE(transition.IsActive());
}

TEST_F(TransitionViewTest, SetViewWhileClosingOpensAgainBeforeItsCompletion) {
    transition.SetView(true, {});
    Advance(0.3);  // shown, now closing
    transition.SetView(false, [&] { steps.push_back(transition.IsFullyShown() ? "covered" : "uncovered"); });
    Advance(0.45);
    EXPECT_TRUE(steps.empty());  // closed at 0.7 s, opening again
    Advance(0.3);
    EXPECT_EQ(steps, std::vector<std::string>{"covered"});
}

TEST_F(TransitionViewTest, EnteringAndLeavingTheBoardRunTheirCompletionsOnceEach) {
    // Entry: opened without auto-close, closed by the board once it is ready.
    transition.SetView(false, [&] { steps.push_back("board built"); });
    Advance(0.3);
    transition.HideView([&] { steps.push_back("entry uncovered"); });
    Advance(0.6);
    // Exit: the leaver's own hide step first, then the transition with auto-close.
    transition.RegisterOnHideComplete([&] { steps.push_back("home shown"); });
    transition.SetView(true, [&] { steps.push_back("board destroyed"); });
    Advance(1.0);
    EXPECT_EQ(steps,
              (std::vector<std::string>{"board built", "entry uncovered", "board destroyed", "home shown"}));
    EXPECT_FALSE(transition.IsActive());
}

}  // namespace
}  // namespace game::testing
