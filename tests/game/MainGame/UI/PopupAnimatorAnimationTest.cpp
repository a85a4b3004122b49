/*
 * Checks the popup animation that plays animator states and waits out the length of the clip for
 * each. A small controller given as JSON supplies clips of known length, and the tests step time
 * to just before and just after each end. Unlike the curve-driven popup animation, this one stands
 * still while the game's time scale is zero.
 */
#include "game/MainGame/UI/PopupAnimatorAnimation.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "tests/game/MainGame/UIManagement/ViewTestSupport.h"

namespace game::testing {
namespace {

// Opening lasts 0.5 s and closing 0.25 s. Idle is the odd one: its clip is called Rest, so no clip
// carries the state's own name.
constexpr const char* kController = R"({
  "clips": [{"name": "Rest", "length": 1, "loop": true, "tracks": []},
            {"name": "InAnimation", "length": 0.5, "tracks": []},
            {"name": "OutAnimation", "length": 0.25, "tracks": []}],
  "states": [{"name": "Idle", "clip": "Rest"}, {"name": "InAnimation"}, {"name": "OutAnimation"}],
  "defaultState": "Idle"
})";

class PopupAnimatorAnimationTest : public ViewFrameworkTest {
protected:
    // The controller and animator are assigned before any test shows the view, and the show
    // counter is registered once for all tests.
    PopupAnimatorAnimationTest() {
        engine::Animator& animator = view.gameObject().AddComponent<engine::Animator>();
        animator.controller = engine::AnimatorController::FromJson(kController, "PopupAnimator");
        animation.animator = &animator;
        view.popUpInOutAnimation = &animation;
        view.RegisterOnShowComplete([this] { ++shown; });
    }

    SettingsTestView& view = View<SettingsTestView>("Popup");
    PopupAnimatorAnimation& animation = view.gameObject().AddComponent<PopupAnimatorAnimation>();
    int shown = 0;
    int hidden = 0;
};

TEST_F(PopupAnimatorAnimationTest, WaitsForEachClipInGameTime) {
    engine::Time::SetTimeScale(0.0f);
    view.ShowView();
    Advance(1.0);
    EXPECT_EQ(shown, 0);  // the stopped game holds the popup

    // Game time counts from here: 0.45 s is short of the 0.5 s clip and 0.55 s is past it. The
    // second spent at scale zero added nothing.
    engine::Time::SetTimeScale(1.0f);
    Advance(0.45);
    EXPECT_EQ(shown, 0);
    Advance(0.1);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(view.gameObject().GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().IsName(
        "InAnimation"));

    view.HideView([this] { ++hidden; });
    // The same bracket for the 0.25 s closing clip: not done at 0.2 s, done at 0.3 s.
    Advance(0.2);
    EXPECT_EQ(hidden, 0);
    Advance(0.1);
    EXPECT_EQ(hidden, 1);
    Advance(1.0);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
}

TEST_F(PopupAnimatorAnimationTest, AStateWithoutAClipOfItsNameCompletesOnTheNextFrame) {
    // Length is looked up by clip name, so "Idle" gives 0 although the state exists. The wait is
    // then empty, but completion still comes a frame after ShowView and not inside it.
    animation.inAnimation = "Idle";
    EXPECT_EQ(animation.GetClipLength("Idle"), 0.0f);
    view.ShowView();
    EXPECT_EQ(shown, 0);
    RunFrames(1);
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace game::testing
