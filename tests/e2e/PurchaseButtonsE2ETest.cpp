/*
 * Drives the shop's purchase buttons inside a running game and checks what they do to the gem
 * count, to their price texts and to the recorded analytics. A test typically attaches its button
 * to an inactive object, fills the button's fields by hand, calls ShowButton with the action to
 * run on success, then calls OnButtonClick in place of a tap. Buttons in one test share the wallet
 * behind DataManager and the one analytics recorder, so gems are set just before the click that
 * depends on them, and event counts add up from button to button.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Shop/CurrencyPurchaseDataSO.h"
#include "game/MainGame/Shop/FeaturedCurrencyPurchaseButton.h"
#include "game/MainGame/Shop/FeaturedIAPPurchaseButton.h"
#include "game/MainGame/Shop/FreePurchaseButton.h"
#include "game/MainGame/Shop/IAPBasedPurchaseButton.h"
#include "game/MainGame/Shop/StackCurrencyPurchaseButton.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/AnalyticsRecorder.h"

namespace {

/// The purchase buttons on objects of their own in the running game, paying
/// into and out of its real wallet.
class PurchaseButtonsE2ETest : public GameRun {
protected:
    PurchaseButtonsE2ETest() { harness->RunGameSeconds(8.0); }

    // The object is switched off before the component joins it, so a test can fill the button's
    // fields while nothing is shown yet. The object owns the component; the test just borrows the
    // reference.
    template <class T>
    T& Make(const std::string& name) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.SetActive(false);
        return object.AddComponent<T>();
    }
    static std::shared_ptr<const game::CurrencyPurchaseDataSO> Price(const char* id, int amount) {
        return std::make_shared<const game::CurrencyPurchaseDataSO>(game::RewardData(id, amount));
    }
    // Counts from the start of the test, so a second report reads as 2. Name and location must
    // both match, which keeps gems spent elsewhere out of the count.
    int GemSpentEvents() const {
        int count = 0;
        for (const engine::json::Value& event : analytics.Events())
            if (event["event"] == "Gem_Spent" && event["parameters"]["Location"] == "ShopItem") ++count;
        return count;
    }

    // Built before the constructor's body runs, so it already exists during the first eight game
    // seconds.
    AnalyticsRecorder analytics;
};

// The second SetDealInfo must replace the first, so the event carries "second" with a stock of 2.
// The order inside heard matters as much as its content: action, then event.
TEST_F(PurchaseButtonsE2ETest, TheSuccessPathRunsTheActionThenTheEventWithTheLastDealsRecords) {
    game::FreePurchaseButton& button = Make<game::FreePurchaseButton>("Free");
    std::vector<std::string> heard;
    button.SetDealInfo({"set", "first", 1, {}, nullptr}, {"first", 1});
    button.SetDealInfo({"set", "second", 2, {}, nullptr}, {"second", 2});
    button.SetOnSuccessEvent([&](const game::DealInfo& deal, const game::LocalDealPlayerData& stock) {
        heard.push_back("event " + deal.dealId + " " + std::to_string(stock.availableStock));
    });
    button.ShowButton([&] { heard.push_back("action"); });
    button.OnButtonClick();
    EXPECT_EQ(heard, (std::vector<std::string>{"action", "event second 2"}));

    game::FreePurchaseButton& bare = Make<game::FreePurchaseButton>("Bare");
    bare.OnButtonClick();  // neither set: the sound only
}

// SetData names 8 gems, but ShowButton takes the 3 of purchaseDataSO, so 10 gems become 7. With 1
// gem left the next click cannot pay 3, and neither the gems nor the bought count may move.
TEST_F(PurchaseButtonsE2ETest, ACurrencyButtonChargesItsOwnPriceNotTheOneGivenBeforeItsShow) {
    ExpectError("no view game::ShopView");  // the wallet's gem shop on a refused payment is not built yet
    game::DataManager::SetGem(10);
    game::CurrencyPurchaseButton& button = Make<game::CurrencyPurchaseButton>("Currency");
    button.purchaseDataSO = Price("Gem", 3);
    button.SetData(game::RewardData("Gem", 8));
    int bought = 0;
    button.ShowButton([&] { ++bought; });
    // Read before the click, so a wrong price shows up here and not just as a wrong charge.
    EXPECT_EQ(button._costdata, game::RewardData("Gem", 3));
    button.OnButtonClick();
    EXPECT_EQ(game::DataManager::Gem(), 7);
    EXPECT_EQ(bought, 1);
    game::DataManager::SetGem(1);
    button.OnButtonClick();  // refused: nothing more
    EXPECT_EQ(game::DataManager::Gem(), 1);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(GemSpentEvents(), 0);  // the plain kind reports nothing
}

TEST_F(PurchaseButtonsE2ETest, AStockCurrencyButtonReportsGemsSpentOnEveryClickPaidOrNot) {
    ExpectError("no view game::ShopView");  // the wallet's gem shop on a refused payment is not built yet
    game::StackCurrencyPurchaseButton& button = Make<game::StackCurrencyPurchaseButton>("Stack");
    button.purchaseDataSO = Price("Gem", 5);
    int bought = 0;
    button.ShowButton([&] { ++bought; });
    game::DataManager::SetGem(0);
    button.OnButtonClick();
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(GemSpentEvents(), 1);
    game::DataManager::SetGem(5);
    button.OnButtonClick();
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(GemSpentEvents(), 2);

    // No coins are set, as the check rests on the event count alone.
    game::StackCurrencyPurchaseButton& coins = Make<game::StackCurrencyPurchaseButton>("StackCoins");
    coins.purchaseDataSO = Price("Coin", 1);
    coins.ShowButton({});
    coins.OnButtonClick();
    EXPECT_EQ(GemSpentEvents(), 2);  // a coin price reports nothing
}

// The expected values follow cost * 100 / (100 - discount): 15 * 100 / 75 is 20, and 80 * 100 / 70
// is 114.28, cut to 114. A discount of 100 would make the divisor zero, so the plain price is
// expected there.
TEST_F(PurchaseButtonsE2ETest, FeaturedButtonsStrikeOutThePriceBeforeTheDiscount) {
    struct Case {
        int cost;
        int discount;
        int struck;
    } cases[] = {{15, 25, 20},   // "25% Sale" at 15: it cost 20 before
                 {80, 30, 114},  // whole units, rounded down
                 {80, 0, 80},
                 {80, 100, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.discount);
        game::FeaturedCurrencyPurchaseButton& button =
            Make<game::FeaturedCurrencyPurchaseButton>("Featured" + std::to_string(c.discount));
        engine::GameObject& strike = engine::GameObject::Create("Strike", &button.gameObject());
        // Hidden to begin with, so finding it active later proves that ShowButton switched it on.
        strike.SetActive(false);
        button._strikeoutGO = &strike;
        button._strikeOutCurrencyText = &strike.AddComponent<engine::Text>();
        button.purchaseDataSO = Price("Gem", c.cost);
        button.discountPercent = c.discount;
        button.ShowButton({});
        EXPECT_EQ(button._strikeOutCurrencyText.Get()->text(), std::to_string(c.struck));
        EXPECT_TRUE(strike.activeSelf());
        button.HideButton();
        EXPECT_FALSE(strike.activeSelf());
    }
    // Here the price is rounded to a whole unit even without a discount: 3.99 at half price was
    // 7.98, shown as 8, and 1.99 becomes 2.
    EXPECT_EQ(game::FeaturedIAPPurchaseButton::StrikeOutText("$3.99", 3.99, 50), "$ 8");
    EXPECT_EQ(game::FeaturedIAPPurchaseButton::StrikeOutText("$1.99", 1.99, 0), "$ 2");
}

TEST_F(PurchaseButtonsE2ETest, TheStandAloneRealMoneyButtonHasNoKindAndShowsTheStoresPrice) {
    game::IAPBasedPurchaseButton& button = Make<game::IAPBasedPurchaseButton>("Offer");
    EXPECT_THROW(button.PurchaseType(), std::logic_error);
    button._iapPriceText = &button.gameObject().AddComponent<engine::Text>();
    // Only the product id is filled in, so the price text has to come from the store. The same
    // call must also switch on the object that Make left inactive.
    button.SetData({"starter_pack", {}, "", "", false}, {}, {});
    EXPECT_EQ(button._iapPriceText.Get()->text(), "$1.99");
    EXPECT_TRUE(button.gameObject().activeSelf());
}

// purchaseDataSO is left unset, and the failure must come at the show, before a player could press
// a button without a price.
TEST_F(PurchaseButtonsE2ETest, ACurrencyButtonWithoutACurrencyPriceIsAContentError) {
    game::CurrencyPurchaseButton& button = Make<game::CurrencyPurchaseButton>("Unpriced");
    EXPECT_THROW(button.ShowButton({}), engine::ContentError);
}

}  // namespace
