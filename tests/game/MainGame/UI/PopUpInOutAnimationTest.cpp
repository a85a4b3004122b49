/*
 * Plays the opening and closing of a popup built from two scaled parts, a dark base, a canvas
 * group and a tap blocker. The tests call ShowView and HideView on the view, which runs the
 * animation assigned to it, then step time and compare scale, alpha and completion counts with the
 * durations set in Data(). Further tests cover a popup without parts and speeds that are not above
 * zero.
 */
#include "game/MainGame/UI/PopUpInOutAnimation.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/content/ContentError.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/MainGame/UIManagement/ViewTestSupport.h"

namespace game::testing {
namespace {

std::shared_ptr<PopUpAnimationDataSO> Data() {
    auto data = std::make_shared<PopUpAnimationDataSO>();
    data->interval = {0.1f, 0.05f};
    data->speed = {0.3f, 0.2f};
    data->startScale = {0.0f, 0.0f, 1.0f};
    data->endScale = {1.0f, 1.0f, 1.0f};
    // Linear curves make the scale follow elapsed time directly, and the background alpha runs
    // from 0 to 0.6.
    data->xInCurve = data->yInCurve = data->xOutCurve = data->yOutCurve =
        engine::AnimationCurve::Linear(0, 0, 1, 1);
    data->bgColor = engine::Gradient({{engine::Color::Black(), 0.0f}}, {{0.0f, 0.0f}, {0.6f, 1.0f}});
    data->bgSpeed = {0.4f, 0.3f};
    return data;
}

/// A popup with a tap blocker, a dark base, a canvas group and two parts.
class PopUpInOutAnimationTest : public ViewFrameworkTest {
protected:
    // The members below are initialised before this body, so view, animation and blocker already
    // exist here.
    PopUpInOutAnimationTest() {
        engine::GameObject& root = view.gameObject();
        animation._popUpAnimationDataSO = Data();
        animation._popUpCanvasGroup = &root.AddComponent<engine::CanvasGroup>();
        animation._blackBase = &engine::GameObject::Create("Base", &root).AddComponent<engine::Image>();
        animation._tapBlockerImage = &blocker;
        blocker.gameObject().SetActive(false);
        // Parts start inactive, so finding one active later proves that the show switched it on.
        // Index 0 is the header and 1 the body, the same order as in _objects.
        for (const char* name : {"Header", "Body"}) {
            engine::GameObject& part = engine::GameObject::Create(name, &root);
            part.SetActive(false);
            parts.push_back(&part.AddComponent<engine::RectTransform>());
        }
        animation._objects = {parts[0], parts[1]};
        view.popUpInOutAnimation = &animation;
    }

    float ScaleX(int part) const { return parts[static_cast<size_t>(part)]->transform().localScale().x; }
    float Alpha() const { return animation._popUpCanvasGroup.Get()->alpha; }
    bool Interactable() const { return animation._popUpCanvasGroup.Get()->interactable; }

    // Must stay above `animation`, whose initialiser adds a component to this view's object;
    // members are initialised in declaration order.
    SettingsTestView& view = View<SettingsTestView>("Popup");
    PopUpInOutAnimation& animation = view.gameObject().AddComponent<PopUpInOutAnimation>();
    engine::Image& blocker = Spawn<engine::Image>("TapBlocker");
    std::vector<engine::RectTransform*> parts;
    int shown = 0;
    int hidden = 0;
};

TEST_F(PopUpInOutAnimationTest, OpensAndClosesOnRealTimeWhileTheGameIsStopped) {
    // With game time stopped, any progress below can only come from real time.
    engine::Time::SetTimeScale(0.0f);
    view.RegisterOnShowComplete([this] { ++shown; });
    view.ShowView();
    EXPECT_EQ(ScaleX(0), 0.0f);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_TRUE(blocker.gameObject().activeSelf());

    Advance(0.15);  // parts start 0.1 s apart; shown after the last start and a frame
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(Interactable());
    EXPECT_TRUE(parts[1]->gameObject().activeSelf());
    Advance(0.1);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(Interactable());
    EXPECT_FALSE(blocker.gameObject().activeSelf());
    EXPECT_LT(ScaleX(1), 1.0f);      // the last part still grows
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);  // the transparency fades twice as fast as the background

    // Now 0.5 s after the show, past the 0.4 s background fade, so the base holds the gradient's
    // final alpha of 0.6 and both parts are at full size.
    Advance(0.25);
    EXPECT_FLOAT_EQ(ScaleX(0), 1.0f);
    EXPECT_FLOAT_EQ(ScaleX(1), 1.0f);
    EXPECT_FLOAT_EQ(animation._blackBase.Get()->color.a, 0.6f);

    view.HideView([this] { ++hidden; });
    EXPECT_FALSE(Interactable());  // no input from the start of the hide
    EXPECT_TRUE(blocker.gameObject().activeSelf());
    Advance(0.25);  // 0.05 s between the parts, then 0.05 + 0.2 s for the first
    EXPECT_EQ(hidden, 0);
    EXPECT_TRUE(view.IsActive());
    // 0.35 s into the hide, beyond the 0.3 s it needs. The view goes inactive only now, not when
    // HideView was called.
    Advance(0.1);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(view.IsActive());
    EXPECT_FALSE(blocker.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(ScaleX(0), 0.0f);
    EXPECT_FLOAT_EQ(ScaleX(1), 0.0f);

    // A further second shows that neither completion fires twice.
    Advance(1.0);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
}

// With no parts to wait for, the show completion still comes a frame later and not inside
// ShowView, while the hide completion runs before HideView returns.
TEST_F(PopUpInOutAnimationTest, WithoutPartsShowingTakesAFrameAndHidingNone) {
    animation._objects.clear();
    view.RegisterOnShowComplete([this] { ++shown; });
    view.ShowView();
    EXPECT_EQ(shown, 0);
    RunFrames(1);
    EXPECT_EQ(shown, 1);

    view.HideView([this] { ++hidden; });
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(view.IsActive());
}

TEST_F(PopUpInOutAnimationTest, SpeedsMustBeAboveZero) {
    struct Case {
        // A pointer to member lets one loop spoil either pair; each case sets only x to zero in
        // its own copy.
        engine::Vector2 PopUpAnimationDataSO::*pair;
        const char* field;
    };
    const Case cases[] = {
        {&PopUpAnimationDataSO::speed, "speed.x"},
        {&PopUpAnimationDataSO::bgSpeed, "bgSpeed.x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        PopUpAnimationDataSO data = *Data();
        (data.*c.pair).x = 0.0f;
        try {
            data.Validate("UI/PopUp");
            ADD_FAILURE() << "no error";
        } catch (const engine::ContentError& error) {
            EXPECT_EQ(error.Asset(), "UI/PopUp");
            EXPECT_EQ(error.Field(), c.field);
        }
    }
    // The closing speed is rejected too, and already by ShowView, so a bad value surfaces before
    // the popup ever has to close.
    auto bad = Data();
    bad->speed.y = -1.0f;
    animation._popUpAnimationDataSO = bad;
    EXPECT_THROW(view.ShowView(), engine::ContentError);
}

}  // namespace
}  // namespace game::testing
