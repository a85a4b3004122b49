/*
 * Runs a complete top bar in a simulated game and checks what the player would see and be able to
 * tap. A test changes the wallet, the level or a popup through the session, lets game time pass
 * with Advance or RunFrames, and then reads back texts, sorting orders, active flags or input
 * receivers. The passing of time matters because counters animate over frames and the popup block
 * is checked one frame after the popup changes. Level and experience go through static DataManager
 * calls, so tests that depend on them set their own values first.
 */
#include "game/MainGame/UI/TopBar/TopBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/UI/TopBar/EventCurrencyBar.h"
#include "tests/game/MainGame/UI/TopBar/TopBarSession.h"

namespace game::testing {
namespace {

class TopBarTest : public ::testing::Test {
protected:
    // The session member is fully built before this body runs, so its bar exists by the time Init
    // is called. Prefs::Use is static and outlives a single fixture, which is why it is called
    // here and again in the destructor.
    TopBarTest() {
        engine::Prefs::Use(nullptr);
        session.bar->Init();
    }
    ~TopBarTest() override { engine::Prefs::Use(nullptr); }

    void Advance(double seconds) { session.game.save.engine.Advance(seconds); }
    void RunFrames(int count) { session.game.save.engine.RunFrames(count); }
    TopBar& bar() { return *session.bar; }

    TopBarSession session;
};

TEST_F(TopBarTest, ShowsTheWalletsAmountsWhenInitialised) {
    EXPECT_EQ(session.AmountOf("Coin").text(), std::to_string(kCoins));
    EXPECT_EQ(session.AmountOf("Gem").text(), std::to_string(kGems));
    EXPECT_EQ(session.AmountOf("Note").text(), std::to_string(kNotes));
    EXPECT_EQ(session.AmountOf("Energy").text(), std::to_string(kEnergy));
    EXPECT_EQ(bar().xpBar.Get()->levelText.Get()->text(), "1");
}

TEST_F(TopBarTest, ACoinChangeCountsTheTextUpToTheNewAmountOverOneSecondOfGameTime) {
    session.game.wallet().AddRewardValue("Coin", 60, true);
    std::vector<int> shown;
    // Thirty frames make half a second, so the simulated engine runs at 60 frames a second.
    // Sampling after each frame shows the count has left 100 by the first one, has not reached 160
    // halfway, and does not step backwards.
    for (int frame = 0; frame < 30; ++frame) {  // half a second
        RunFrames(1);
        shown.push_back(std::stoi(session.CoinText()));
    }
    EXPECT_GT(shown.front(), 100);
    EXPECT_LT(shown.back(), 160);
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_GE(shown[i], shown[i - 1]);
    // Together with the 0.5 s above this makes 1.05 s, just past the one-second count, so the last
    // step has landed.
    Advance(0.55);
    EXPECT_EQ(session.CoinText(), "160");
}

TEST_F(TopBarTest, AChangeWithoutTheScreenFlagWaitsForItsFlightToLand) {
    session.game.wallet().AddRewardValue("Gem", 5, false);
    // Longer than the one-second count, so an unchanged text here means that no count was started,
    // not that one is still running.
    Advance(1.1);
    EXPECT_EQ(session.AmountOf("Gem").text(), std::to_string(kGems));
    // The effect is what delivers the held-back amount: the wallet already has the 5 gems, but the
    // text moves after the flight lands. The 2.5 s wait further down covers both the rest of the
    // flight and the count that follows it.
    FxItemFactory::Instance()->PlayRewardCollectionEffect({"Gem", 5}, {}, {});
    Advance(0.5);  // still in the air
    EXPECT_EQ(session.AmountOf("Gem").text(), std::to_string(kGems));
    Advance(2.5);
    EXPECT_EQ(session.AmountOf("Gem").text(), std::to_string(kGems + 5));
}

TEST_F(TopBarTest, AHighlightedCounterSortsAbovePopupsAndReturnsToItsLayer) {
    constexpr int kPopupOrder = 100;
    CurrencyBar& coins = *bar().coinBar.Get();
    const int start = coins.canvas.Get()->EffectiveSortingOrder();
    ASSERT_LT(start, kPopupOrder);

    // The two true flags pick the coin and XP counters, which must rise above the popup order of
    // 100. The gem flag is false, so that counter has to keep the order it shared with the coins
    // at the start. Clearing the flags must bring both raised counters back to that same order.
    bar().SetTopBarButtons(true, false, true, false, false);
    EXPECT_GT(coins.canvas.Get()->EffectiveSortingOrder(), kPopupOrder);
    EXPECT_GT(bar().xpBar.Get()->canvas.Get()->EffectiveSortingOrder(), kPopupOrder);
    EXPECT_EQ(bar().gemBar.Get()->canvas.Get()->EffectiveSortingOrder(), start);

    bar().SetTopBarButtons(false, false, false, false, false);
    EXPECT_EQ(coins.canvas.Get()->EffectiveSortingOrder(), start);
    EXPECT_EQ(bar().xpBar.Get()->canvas.Get()->EffectiveSortingOrder(), start);
}

TEST_F(TopBarTest, AnEventTokenBarReturnsToOrderZero) {
    engine::GameObject& object = engine::GameObject::Create("Tokens");
    engine::Canvas& canvas = object.AddComponent<engine::Canvas>();
    canvas.overrideSorting = true;
    // The 30 is there to differ from both the highlight order and zero: dropping the highlight
    // sets the order to 0 and does not restore the value the canvas had before.
    canvas.sortingOrder = 30;
    EventCurrencyBar& tokens = object.AddComponent<EventCurrencyBar>();
    tokens.canvas = &canvas;
    tokens.id = ComponentId("HalloweenToken");
    tokens.Init();
    tokens.SetHighlight(true);
    EXPECT_EQ(canvas.sortingOrder, TopBarElement::kHighlightSortingOrder);
    tokens.SetHighlight(false);
    EXPECT_EQ(canvas.sortingOrder, 0);
}

TEST_F(TopBarTest, APlusButtonStaysHiddenBelowItsUnlockLevelAndShowsOnReachingIt) {
    AddButton& gemPlus = *bar().gemBar.Get()->addButton.Get();
    AddButton& energyPlus = *bar().energyAddButton.Get();
    // A button shows when it is asked for and its level is reached: energy from level 2, gems from
    // level 5. At level 4 the request gives energy but no gems. The second level 5 row withdraws
    // the request and both disappear although unlocked, and the level 6 row brings them back.
    struct Case {
        int level;
        bool asked, gemShown, energyShown;
    } cases[] = {
        {1, true, false, false}, {2, true, false, true},   {4, true, false, true},
        {5, true, true, true},   {5, false, false, false}, {6, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.asked ? " asked" : " not asked"));
        DataManager::SetExperienceLevel(c.level);
        // The stored level and the event are set separately, so a test has to do both, with the
        // same number, before the buttons are looked at.
        ExperienceLevelManager::OnLevelChange.Invoke(c.level);
        bar().SetTopBarAddButtons(c.asked, c.asked, c.asked);
        EXPECT_EQ(gemPlus.gameObject().activeSelf(), c.gemShown);
        EXPECT_EQ(gemPlus._button.Get()->interactable, c.gemShown);
        EXPECT_EQ(energyPlus.gameObject().activeSelf(), c.energyShown);
    }
}

TEST_F(TopBarTest, TheGemPlusButtonOpensTheShopOnGems) {
    // Level 5 is where the gem button unlocks; below it the button is hidden and not interactable.
    DataManager::SetExperienceLevel(5);
    ExperienceLevelManager::OnLevelChange.Invoke(5);
    bar().gemBar.Get()->addButton.Get()->_button.Get()->Press();
    EXPECT_EQ(session.game.save.shop->itemData, "Gem");  // scrolling to the gem packs
    EXPECT_TRUE(session.game.save.shop->IsActive());
}

TEST_F(TopBarTest, HidingWaitsForTheTrackedStepCountToEnd) {
    bar().ShowView();
    engine::Text& label = session.AmountOf("Energy");
    // Starts a count on a label of the bar through the session's counter. HideView must hold back
    // both the deactivation and its callback until that count has run for kStepCountSeconds; the
    // extra 0.1 s below is margin.
    session.counter->PlayCounterAnimationBasedOnTimeNew(label, kEnergy, kEnergy + 40);
    bool hidden = false;
    bar().HideView([&] { hidden = true; });
    RunFrames(2);
    EXPECT_TRUE(bar().IsActive());
    EXPECT_FALSE(hidden);
    Advance(CounterAnimation::kStepCountSeconds + 0.1);
    EXPECT_FALSE(bar().IsActive());
    EXPECT_TRUE(hidden);
}

TEST_F(TopBarTest, TheXpRingIsFullOnceThePointsReachTheRequirement) {
    // Level 1 needs 10 points.
    struct Case {
        int points;
        float fill;
    } cases[] = {{0, 0.0f}, {4, 0.4f}, {9, 0.9f}, {10, 1.0f}, {25, 1.0f}};
    XpBar& xp = *bar().xpBar.Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        DataManager::SetExperiencePoint(c.points);
        // Adding zero points leaves the stored value alone but makes the bar redraw its ring from
        // it. With 4 of 10 points the fill is 0.4, while 25 of 10 would be 2.5 and is held at 1.
        session.game.wallet().AddRewardValue("XP Point", 0, true);
        EXPECT_FLOAT_EQ(xp.xpFillImage.Get()->fillImage.Get()->fillAmount(), c.fill);
    }
}

TEST_F(TopBarTest, MovingTheWholeBarLogsTheOrderAndSwitchesItsInput) {
    engine::LogCapture log;
    // The second argument switches the bar's own raycaster off along with the move;
    // ResetCanvasLayer restores both the template's order and the input.
    bar().SetCanvasLayer(300, false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "SetCanvasLayer [TOPBAR]: 300"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "SetCanvasLayer")) << "a normal step, not a fault";
    EXPECT_EQ(bar().canvas.Get()->sortingOrder, 300);
    EXPECT_FALSE(bar().graphicRaycaster.Get()->enabled());
    bar().ResetCanvasLayer();
    EXPECT_EQ(bar().canvas.Get()->sortingOrder, TopBarTemplate::kSortingOrder);
    EXPECT_TRUE(bar().graphicRaycaster.Get()->enabled());
}

TEST_F(TopBarTest, TakesNoTapsWhileAPopupIsOpenAndAllAgainOnceItCloses) {
    // Counts the enabled raycasters on the bar and its children, so one number tells whether the
    // bar as a whole takes taps.
    auto receivers = [&] {
        int on = 0;
        for (engine::GraphicRaycaster* input :
             bar().gameObject().GetComponentsInChildren<engine::GraphicRaycaster>(true))
            on += input->enabled() ? 1 : 0;
        return on;
    };
    const int all = receivers();
    ASSERT_GT(all, 1);  // the bar's own and one per counter
    session.progress->ShowView();
    RunFrames(1);
    EXPECT_TRUE(bar().IsBlockedByPopup());
    EXPECT_EQ(receivers(), 0);
    session.progress->HideView();
    RunFrames(1);
    EXPECT_EQ(receivers(), all);
    // A bar switched off by a popup's own layer rule stays off after the popup.
    bar().SetInteraction(false);
    session.progress->ShowView();
    RunFrames(1);
    session.progress->HideView();
    RunFrames(1);
    EXPECT_EQ(receivers(), 0);
}

}  // namespace
}  // namespace game::testing
