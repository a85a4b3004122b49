#include "game/MainGame/UI/MiniInfoViewButton.h"

#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "tests/support/EngineWorld.h"

namespace game::testing {
namespace {

/// An info bar of its own: heading, timer, sell, price and ad buttons, built
/// hidden and woken whole, as the board builds it.
class MiniInfoViewButtonTest : public EngineWorldTest {
protected:
    MiniInfoViewButtonTest() {
        engine::Prefs::Use(nullptr);
        engine::GameObject& object = engine::GameObject::Create("InfoBar");
        object.SetActive(false);
        object.AddComponent<engine::RectTransform>();
        bar = &object.AddComponent<MiniInfoView>();
        bar->headingText = &Child<engine::Text>("Heading");
        bar->_headingLayoutElement =
            bar->headingText.Get()->gameObject().AddComponent<engine::LayoutElement>();
        bar->timerText = &Child<engine::Text>("Timer");
        bar->sellButton = &Child<engine::Button>("Sell");
        bar->costButton = &Child<engine::Button>("Cost");
        bar->costButtonText = &engine::GameObject::Create("Label", &bar->costButton.Get()->gameObject())
                                   .AddComponent<engine::Text>();
        bar->adButton = &Child<engine::Button>("Ad");
        object.SetActive(true);
    }
    ~MiniInfoViewButtonTest() override { engine::Prefs::Use(nullptr); }

    template <class T>
    T& Child(const char* name) {
        engine::GameObject& child = engine::GameObject::Create(name, &bar->gameObject());
        child.AddComponent<engine::RectTransform>();
        return child.AddComponent<T>();
    }

    MiniInfoView* bar = nullptr;
};

TEST_F(MiniInfoViewButtonTest,
       ASingleClickButtonIgnoresFurtherTapsUntilSetUpAgainAndAMultipleOneRunsEveryTime) {
    int skips = 0;
    bar->SetSkipButton(
        RewardData(std::string("Gem"), 5), [&] { ++skips; }, false);
    bar->PressCost();
    bar->PressCost();
    EXPECT_EQ(skips, 1);
    EXPECT_TRUE(bar->CostShown());  // still there, only latched
    EXPECT_TRUE(bar->GetUnlockButton()->isClick);
    bar->SetSkipButton(
        RewardData(std::string("Gem"), 5), [&] { ++skips; }, false);
    bar->PressCost();
    EXPECT_EQ(skips, 2);

    int claims = 0;
    bar->SetBubbleClaimButton(
        "Gem", 3, [&] { ++claims; }, true);
    for (int tap = 0; tap < 3; ++tap)
        bar->PressCost();
    EXPECT_EQ(claims, 3);

    int ads = 0;
    bar->SetAdButton([&] { ++ads; });
    bar->PressAd();
    bar->PressAd();
    EXPECT_EQ(ads, 1);
    bar->HideAdButton();
    bar->PressAd();
    EXPECT_EQ(ads, 1);
}

TEST_F(MiniInfoViewButtonTest, ANonePriceShowsNoSellButtonAndACountdownFromZeroReadsZeroAtOnce) {
    bar->SetSellButton(std::string(ComponentId::None), 3, [] {});
    EXPECT_FALSE(bar->SellShown());
    EXPECT_FALSE(bar->sellButton.Get()->gameObject().activeSelf());
    bar->SetSellButton("Coin", 3, [] {});
    EXPECT_TRUE(bar->SellShown());

    bar->StartTimerForActionText(0);
    EXPECT_TRUE(bar->TimerShown());
    EXPECT_EQ(bar->timerText.Get()->text(), "00 : 00");
    bar->SetAutoDestroyView(2);
    Advance(1.05);
    EXPECT_EQ(bar->timerText.Get()->text(), "00 : 01");
}

TEST_F(MiniInfoViewButtonTest, TheEmptyBarHidesItsTitleAndTheTutorialsTapsRunTheirAction) {
    EXPECT_FALSE(bar->headingText.Get()->gameObject().activeSelf());
    bar->ResetView();
    EXPECT_TRUE(bar->headingText.Get()->gameObject().activeSelf());
    bar->ActiveTitleText(false);
    EXPECT_FALSE(bar->headingText.Get()->gameObject().activeSelf());

    int free = 0;
    bar->OnTutorialFreeUnlockClick();  // nothing kept: only the sound
    bar->SetTutorialFreeUnlockButton([&] { ++free; });
    bar->OnTutorialFreeUnlockClick();
    bar->OnTutorialSkipButton();
    EXPECT_EQ(free, 2);
}

}  // namespace
}  // namespace game::testing
