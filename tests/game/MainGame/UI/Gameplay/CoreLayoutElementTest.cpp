/*
 * Drives one widget of the board's strip through growing in and shrinking out, and reads its scale
 * and its own active flag. The fixture hangs two widgets under the strip while the root is still
 * inactive and wakes the root last, so the handler finds both in place. The tests switch the
 * second widget on or off and step the engine clock.
 */
#include "game/MainGame/UI/Gameplay/CoreLayoutElement.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/UI/Gameplay/GameplayLayoutHandler.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

class CoreLayoutElementTest : public EngineWorldTest {
protected:
    CoreLayoutElementTest() {
        engine::GameObject& root = engine::GameObject::Create("CoreGameplay");
        root.SetActive(false);
        engine::GameObject& screen = engine::GameObject::Create("GameplayView", &root);
        screen.AddComponent<engine::RectTransform>();
        layout = &GameplayLayoutHandler::Attach(root, screen);
        // A straight curve makes the scale equal to the elapsed share of the time: with a time of
        // 1 second, half a second in reads 0.5.
        layout->scaleCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        engine::RectTransform* strip = layout->_rectTransform.Get();
        for (const char* name : {"GiftBox", "DailyTasks"}) {
            engine::GameObject& widget = engine::GameObject::Create(name, &strip->gameObject());
            widget.AddComponent<engine::RectTransform>();
            element = &widget.AddComponent<CoreLayoutElement>();
        }
        element->time = 1.0f;
        root.SetActive(true);
    }

    float Scale() { return element->transform().localScale().x; }
    bool Shown() { return element->gameObject().activeSelf(); }

    GameplayLayoutHandler* layout = nullptr;
    CoreLayoutElement* element = nullptr;  // the second widget
};

TEST_F(CoreLayoutElementTest, TheStripCountsTheWidgetsItHeldWhenTheBoardWoke) {
    EXPECT_EQ(layout->LayoutElementCount(), 2);
}

TEST_F(CoreLayoutElementTest, GrowsInThenShrinksOutAndHidesAtTheEnd) {
    element->gameObject().SetActive(false);
    element->SetActive(true);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    Advance(0.5);
    EXPECT_NEAR(Scale(), 0.5f, 0.05f);
    // 0.5 + 0.6 is 1.1 seconds, past the 1-second end, so the scale must be exact here and not
    // just near.
    Advance(0.6);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(element->IsScaling());

    element->SetActive(false);
    Advance(0.5);
    EXPECT_TRUE(Shown());  // stays on while it shrinks
    EXPECT_NEAR(Scale(), 0.5f, 0.05f);
    Advance(0.6);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
}

TEST_F(CoreLayoutElementTest, AGrowAskedDuringAShrinkIsIgnoredAndTheWidgetEndsHidden) {
    element->SetActive(false);
    Advance(0.3);
    element->SetActive(true);
    // 0.3 + 1.0 seconds outlasts the shrink, so a grow that had been taken up or queued would show
    // by now.
    Advance(1.0);
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace game
