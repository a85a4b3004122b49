#include "game/MainGame/FX/TaskFeedbackToastMessage.h"

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/FX/ToastHolder.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

// The daily tasks' toast as the toast canvas holds it: hidden at its place on the left edge.
class TaskFeedbackToastMessageTest : public EngineWorldTest {
protected:
    TaskFeedbackToastMessageTest() {
        engine::GameObject& canvas = engine::GameObject::Create("ToastCanvas");
        canvas.AddComponent<engine::RectTransform>().SetSizeDelta({540.0f, 960.0f});
        canvas.AddComponent<ToastMessageHandler>();
        holder = &ToastHolder::Template(canvas);
        toast = holder->dailyTaskToastMessage.Get();
        RunFrames(1);
    }
    std::string Shown() const {
        if (toast->fullText.Get()->gameObject().activeSelf()) return "full";
        return toast->progressText.Get()->text();
    }
    float X() const { return toast->GetComponent<engine::RectTransform>()->anchoredPosition().x; }

    ToastHolder* holder = nullptr;
    TaskFeedbackToastMessage* toast = nullptr;
    engine::SpritePtr merge = engine::Sprite::Placeholder("Merge", 8, 8);
    engine::SpritePtr coin = engine::Sprite::Placeholder("Coin", 8, 8);
};

TEST_F(TaskFeedbackToastMessageTest, ReportsOfOneTaskKeepOneToastUpUntilASecondAfterTheLast) {
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(ToastHolder::Instance(), holder);
    EXPECT_FALSE(toast->IsShowing());
    toast->ShowMessage(merge, 3, 10);
    EXPECT_TRUE(toast->IsShowing());
    EXPECT_EQ(Shown(), "3/10");
    EXPECT_LT(X(), -100.0f);  // starts a width to the left, off the screen
    Advance(0.5);
    EXPECT_NEAR(X(), 0.0f, 0.01f);  // in after 0.4 s
    toast->ShowMessage(merge, 4, 10);
    toast->ShowMessage(coin, 1, 5);    // another task while it shows: dropped
    toast->ShowMessage(merge, 4, 12);  // another total: dropped
    EXPECT_EQ(Shown(), "4/10");
    EXPECT_EQ(toast->_taskIcon.Get()->sprite(), merge);
    Advance(0.95);
    EXPECT_TRUE(toast->IsShowing());
    EXPECT_NEAR(X(), 0.0f, 0.01f);  // no second slide-in
    Advance(0.3);                   // 1 s after the second report, then 0.2 s out
    EXPECT_FALSE(toast->IsShowing());

    toast->ShowMessage(coin, 150, 100);
    EXPECT_EQ(Shown(), "150/100");  // past the target still reads as numbers
    toast->ShowMessage(coin, 100, 100);
    EXPECT_EQ(Shown(), "full");
}

TEST_F(TaskFeedbackToastMessageTest, TheTwoFeaturesToastsShowAtOnce) {
    TaskFeedbackToastMessage* bank = holder->bonusBankToastMessage.Get();
    ASSERT_NE(bank, nullptr);
    toast->ShowMessage(merge, 1, 3);
    bank->ShowMessage(coin, 2, 5);
    EXPECT_TRUE(toast->IsShowing());
    EXPECT_TRUE(bank->IsShowing());
}

}  // namespace
}  // namespace game
