/*
 * Checks when a view runs its show and hide callbacks and when its object becomes inactive, with
 * and without an animation, and how a layout refresher is driven by showing the view. Callbacks
 * append short marks to one string, so a single comparison covers which of them ran, how often and
 * in what order. Animated cases move game time forward in steps that stop just before or just
 * after an animation's end.
 */
#include "game/MainGame/UIManagement/BaseView.h"

#include <gtest/gtest.h>

#include <string>

#include "game/MainGame/UIManagement/LayoutRefresher.h"
#include "tests/game/MainGame/UIManagement/ViewTestSupport.h"

namespace game::testing {
namespace {

class BaseViewTest : public ViewFrameworkTest {
protected:
    std::string calls;
    // Returns a callback that appends its mark to the shared string. It keeps its own copy of the
    // mark but points at the fixture, so it must not run after the test has ended.
    std::function<void()> Note(std::string what) {
        return [this, what] { calls += what; };
    }
};

TEST_F(BaseViewTest, WithoutAnimationCallbacksRunInsideShowAndHideOnceInTheOrderAdded) {
    SettingsTestView& view = View<SettingsTestView>("View");
    view.RegisterOnShowComplete(Note("s1"));
    view.RegisterOnShowComplete(Note("s2"));
    view.ShowView();
    EXPECT_EQ(calls, "s1s2");

    view.RegisterOnHideComplete(Note("h1"));
    // The callback handed to the hide call runs after the one registered earlier, which gives h1
    // before h2.
    view.HideView(Note("h2"));
    EXPECT_EQ(calls, "s1s2h1h2");
    EXPECT_FALSE(view.IsActive());

    view.ShowView();
    view.HideView();
    EXPECT_EQ(calls, "s1s2h1h2");  // one-shot: nothing left to run
}

TEST_F(BaseViewTest, AnimatedViewReportsWhenItsAnimationEndsAndStaysActiveWhileClosing) {
    SettingsTestView& view = View<SettingsTestView>("View");
    Animate(view);  // shows in 0.2 s, hides in 0.5 s
    view.RegisterOnShowComplete(Note("shown"));
    view.ShowView();
    EXPECT_EQ(calls, "");
    Advance(0.25);
    EXPECT_EQ(calls, "shown");

    view.HideView(Note("hidden"));
    // The hide takes 0.5 s: after 0.4 s the view is still active, and after 0.6 s in total it is
    // closed.
    Advance(0.4);
    EXPECT_TRUE(view.IsActive());
    Advance(0.2);
    EXPECT_FALSE(view.IsActive());
    EXPECT_EQ(calls, "shownhidden");
}

TEST_F(BaseViewTest, HidingBeforeTheOpeningCompletedDropsItsShowCallbacks) {
    SettingsTestView& view = View<SettingsTestView>("View");
    TimedAnimation& animation = Animate(view);
    animation.showSeconds = 1.0;
    animation.hideSeconds = 0.1;
    view.RegisterOnShowComplete(Note("shown"));
    view.ShowView();
    view.HideView(Note("hidden"));
    // 0.2 s is past the 0.1 s hide but far short of the 1.0 s show, so only the hide can have
    // reported by now.
    Advance(0.2);
    EXPECT_EQ(calls, "hidden");
    view.ShowView();  // the routines of the first opening stopped with the object
    // 1.1 s lets the second opening finish. The string still lacks the first opening's mark, so
    // that callback was dropped by the hide and not merely delayed.
    Advance(1.1);
    EXPECT_EQ(calls, "hidden");
}

TEST_F(BaseViewTest, NothingRunsOnAViewDestroyedWhileItsAnimationPlays) {
    // The animation lives on another object, so its routine outlives the view.
    SettingsTestView& view = View<SettingsTestView>("View");
    TimedAnimation& animation = Spawn<TimedAnimation>("SharedAnimation");
    view.popUpInOutAnimation = &animation;
    view.ShowView();
    // The opening ends at 0.2 s, so the hide routine is the one running when the view is
    // destroyed. The 0.6 s that follow outlast its 0.5 s, which makes it finish with no view left.
    Advance(0.25);
    view.HideView(Note("hidden"));
    engine::DestroyImmediate(view.gameObject());
    Advance(0.6);
    EXPECT_EQ(calls, "");
}

TEST_F(BaseViewTest, HidingAHiddenViewWithAnAnimationClosesAtOnce) {
    SettingsTestView& view = View<SettingsTestView>("View");
    Animate(view);
    // The view starts inactive, so there is nothing to animate and the callback runs within this
    // call, with no time advanced.
    view.HideView(Note("hidden"));
    EXPECT_EQ(calls, "hidden");
}

/// Counts the frames it spends switched on.
class CountingLayout final : public engine::Behaviour {
public:
    int enabledFrames = 0;

protected:
    void Update() override { ++enabledFrames; }
};

TEST_F(BaseViewTest, LayoutRefresherSwitchesItsElementsOnInTurnThenOffAfterATenthOfASecond) {
    SettingsTestView& view = View<SettingsTestView>("View");
    LayoutRefresher& refresher = view.gameObject().AddComponent<LayoutRefresher>();
    CountingLayout& first = view.gameObject().AddComponent<CountingLayout>();
    CountingLayout& second = view.gameObject().AddComponent<CountingLayout>();
    first.SetEnabled(false);
    second.SetEnabled(false);
    refresher._uiElements = {&first, &second};
    view.layoutRefresher = &refresher;

    // The first element is switched on within the show call and the second one a frame later. Both
    // stay on through the next 0.1 s and are off two frames after that.
    view.ShowView();
    EXPECT_TRUE(first.enabled());
    EXPECT_FALSE(second.enabled());
    RunFrames(1);
    EXPECT_TRUE(second.enabled());
    Advance(0.1);
    EXPECT_TRUE(first.enabled());
    RunFrames(2);
    EXPECT_FALSE(first.enabled());
    EXPECT_FALSE(second.enabled());
}

TEST_F(BaseViewTest, LayoutRefresherThatDestroysItsElementsWorksOnce) {
    SettingsTestView& view = View<SettingsTestView>("View");
    LayoutRefresher& refresher = view.gameObject().AddComponent<LayoutRefresher>();
    // A weak reference lets the test ask whether the component is gone without touching a
    // destroyed object.
    engine::Weak<CountingLayout> element = &view.gameObject().AddComponent<CountingLayout>();
    refresher._uiElements = {element.Get()};
    refresher._destroyElements = true;
    view.layoutRefresher = &refresher;

    view.ShowView();
    Advance(0.2);
    EXPECT_EQ(element.Get(), nullptr);
    EXPECT_TRUE(refresher._uiElements.empty());
    view.HideView();
    view.ShowView();  // nothing left to refresh
    Advance(0.2);
}

}  // namespace
}  // namespace game::testing
