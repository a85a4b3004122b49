/*
 * Drives the energy purchase popup against a real wallet, energy handler and shop, with simulated
 * ads. Opening the popup fills its texts from the handler's daily counters, and a click pays out
 * through the wallet and advances the matching counter. Gem purchases settle at once, while an
 * ad's reward arrives after engine time has passed. Little engine time runs in these tests, less
 * than one 120 s refill interval, so natural refills do not disturb the energy totals.
 */
#include "game/MainGame/Systems/Energy/EnergyPurchaseView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "game/MainGame/Ad/AdManager.h"
#include "game/MainGame/UI/AdButton.h"
#include "tests/game/MainGame/Ad/AdRig.h"
#include "tests/game/MainGame/Systems/Energy/EnergySession.h"

namespace game {
namespace {

using testing::kNow;

// The gem button's label: the price, then the gem's inline icon.
std::string GemPrice(int gems) {
    return std::to_string(gems) + " <sprite=2>";
}

// The popup with its texts and ad button, over a started energy feature
// holding 10 energy and 100 gems.
class EnergyPurchaseViewTest : public ::testing::Test {
protected:
    EnergyPurchaseViewTest() {
        energy.SetGemEnergyPurchaseCount(0);
        session.SetWallet("Gem", 100);
        engine::GameObject& object = popup.gameObject();
        auto text = [&object](const char* name) {
            return &engine::GameObject::Create(name, &object).AddComponent<engine::Text>();
        };
        popup._gemsButtonText = text("GemPrice");
        popup._adWatchedText = text("AdsLeft");
        popup._energyByGemText = text("GemEnergy");
        popup._energyByAdsText = text("AdEnergy");
        engine::GameObject& watch = engine::GameObject::Create("AdButton", &object);
        adButton = &watch.AddComponent<engine::Button>();
        popup._adButton = &watch.AddComponent<AdButton>();
        // The AdButton is handed the Button on its own object; the fixture keeps a plain pointer
        // to the same Button so that tests can read its interactable state.
        popup._adButton.Get()->_adButton = adButton;
    }
    /// Game time for the ads to load and answer.
    void Pass(double seconds) { session.wallet->engine.Advance(seconds); }
    std::string Text(const engine::Weak<engine::Text>& text) { return text.Get()->text(); }

    // Declaration order matters here: energy is initialised by session.Start and popup through
    // session.wallet, so both must come after session.
    testing::EnergySession session;
    GameEnergyHandler& energy = session.Start(10, kNow);
    EnergyPurchaseView& popup = *session.wallet->energyPurchase;
    engine::Button* adButton = nullptr;
};

// The session's settings hold three gem steps, so the fourth purchase, with the counter at 3,
// repeats the 40 gem step. Energy adds up across the steps from 10 to 110, 210, 360 and 510, which
// shows that purchases are not cut off at the maximum of 100.
TEST_F(EnergyPurchaseViewTest, GemStepsFollowTheDayCounterAndRepeatTheLastStep) {
    struct Step {
        int gemsPaid, energyGained;
    } steps[] = {{10, 100}, {20, 100}, {40, 150}, {40, 150}};
    int purchases = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(purchases);
        // Topping the gems up to 100 before a purchase makes the expected rest simply 100 minus
        // the price, for example 60 after the third.
        session.SetWallet("Gem", 100);
        int before = session.Energy();
        popup.ShowView();
        EXPECT_EQ(Text(popup._gemsButtonText), GemPrice(step.gemsPaid));
        EXPECT_EQ(Text(popup._energyByGemText), "x" + std::to_string(step.energyGained));
        popup.OnGemsClicked();
        EXPECT_EQ(session.Wallet().GetRewardValue("Gem"), 100 - step.gemsPaid);
        EXPECT_EQ(session.Energy(), before + step.energyGained);
        EXPECT_EQ(energy.GemEnergyPurchaseCount(), ++purchases);
        EXPECT_FALSE(popup.IsActive());
    }
}

TEST_F(EnergyPurchaseViewTest, TooFewGemsChangesNothingAndOpensTheGemShop) {
    // One gem short of the first price of 10.
    session.SetWallet("Gem", 9);
    popup.ShowView();
    popup.OnGemsClicked();
    EXPECT_EQ(session.Wallet().GetRewardValue("Gem"), 9);
    EXPECT_EQ(session.Energy(), 10);
    EXPECT_EQ(energy.GemEnergyPurchaseCount(), 0);
    EXPECT_TRUE(popup.IsActive());
    EXPECT_TRUE(session.wallet->shop->IsActive());
}

TEST_F(EnergyPurchaseViewTest, AdStepsGrantUntilTheDayHasNoAdLeft) {
    testing::AdRig ads(testing::AdRig::Quick());
    // Gives the simulated ads time to load before the first offer is opened.
    Pass(0.3);
    // The count is kept by the class and not by this fixture, so the test compares against a
    // baseline.
    int shownBefore = AdManager::ShownCount();
    int watchAds = 0;
    session.wallet->bus->RegisterAction(TaskID::WatchAds, this,
                                        [&](const BaseTaskTriggerData&) { ++watchAds; });
    struct Step {
        int gained;
        const char* leftBefore;
    } steps[] = {{20, "Remaining Ads: 2"}, {30, "Remaining Ads: 1"}};
    for (const Step& step : steps) {
        int before = session.Energy();
        adButton->gameObject().SetActive(false);  // every opening shows the ad offer's button
        popup.ShowView();
        EXPECT_EQ(Text(popup._adWatchedText), step.leftBefore);
        EXPECT_TRUE(adButton->gameObject().activeSelf());
        EXPECT_TRUE(adButton->interactable);
        popup.OnAdClicked();
        EXPECT_EQ(session.Energy(), before);  // only once the ad has paid
        // Lets the ad finish and report back; the grant, the counter and the closing of the popup
        // hang on that answer.
        Pass(0.3);
        EXPECT_EQ(session.Energy(), before + step.gained);
        EXPECT_FALSE(popup.IsActive());
    }
    EXPECT_EQ(energy.AdWatchedCount(), 2);
    EXPECT_EQ(watchAds, 2);

    popup.ShowView();
    EXPECT_EQ(Text(popup._adWatchedText), "Remaining Ads: 0");
    EXPECT_FALSE(adButton->interactable);
    // Calls the click handler directly, past the disabled button, so the handler itself must
    // refuse: neither the watched count nor the number of ads shown may grow.
    popup.OnAdClicked();
    EXPECT_EQ(energy.AdWatchedCount(), 2);
    EXPECT_EQ(AdManager::ShownCount(), shownBefore + 2);
}

TEST_F(EnergyPurchaseViewTest, AFailedAdGrantsAndCountsNothing) {
    testing::AdRig ads(testing::AdRig::Quick());
    Pass(0.3);
    // The outcome must be scripted before the click, since it applies to the next ad. The popup
    // stays open after the failure, unlike after a paid ad.
    ads.network->ScriptNext(engine::SimulatedAdOutcome::DisplayFailure);
    popup.ShowView();
    popup.OnAdClicked();
    Pass(1.0);
    EXPECT_EQ(session.Energy(), 10);
    EXPECT_EQ(energy.AdWatchedCount(), 0);
    EXPECT_TRUE(popup.IsActive());
}

TEST_F(EnergyPurchaseViewTest, OpeningOnANewDayResetsTheCountersAtTheFirstOpeningOnly) {
    // With both counters at 2 the popup would offer the 40 gem step and no ad. The new day brings
    // them back to 0, hence the price of 10 and two remaining ads.
    energy.SetGemEnergyPurchaseCount(2);
    energy.SetAdWatchedCount(2);
    energy._isDayChange = true;
    popup.ShowView();
    EXPECT_EQ(Text(popup._gemsButtonText), GemPrice(10));
    EXPECT_EQ(Text(popup._adWatchedText), "Remaining Ads: 2");
    // The purchase raises the counter to 1 and closes the popup. A second reset at the next
    // opening would show 10 again instead of 20.
    popup.OnGemsClicked();
    popup.ShowView();
    EXPECT_EQ(Text(popup._gemsButtonText), GemPrice(20));  // the second opening keeps the new count
}

// Raising the bar and lowering it again are a pair: closing the popup must undo the highlight that
// opening it set.
TEST_F(EnergyPurchaseViewTest, OutOfEnergyOpensThePopupWithTheEnergyBarRaised) {
    energy.OnEnoughEnergyNotAvailable();
    EXPECT_TRUE(popup.IsActive());
    EXPECT_TRUE(session.bar->IsHighlighted());
    popup.OnCloseClick();
    EXPECT_FALSE(popup.IsActive());
    EXPECT_FALSE(session.bar->IsHighlighted());
}

}  // namespace
}  // namespace game
