/*
 * Tests the built shop screen: the level gate, the scroll to a requested section, the limits of
 * the list, and single cards from button press to wallet. The fixture builds the whole shop over a
 * wallet session, and time passes only when a test runs frames or advances the engine. Card tests
 * build their card under a separate root and press its real buttons, so the purchase takes the
 * same path as in the game.
 */
#include "game/MainGame/Shop/ShopView.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/PointerEventData.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Shop/FreePurchaseDataSO.h"
#include "game/MainGame/Shop/IAPPurchaseButton.h"
#include "game/MainGame/Shop/IAPPurchaseDataSO.h"
#include "game/MainGame/Shop/ShopViewBuilder.h"
#include "tests/game/MainGame/Reward/Managers/DataManagers/WalletSession.h"

namespace game {
namespace {

/// The shop as the game builds it, over a wallet session (level 1, 100 coins).
class ShopViewTest : public ::testing::Test {
protected:
    ShopViewTest() {
        engine::Prefs::Use(store);
        session = std::make_unique<testing::WalletSession>();
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        shop = &ShopViewBuilder::Make(canvas);
        // Scroll targets of the two sections as normalized positions, where 1 is the top of the
        // list and 0 the bottom. The values lie far apart, so a test can tell which section was
        // reached.
        shop->coinValue = 0.8f;
        shop->gemValue = 0.2f;
        // One frame runs before the test, so that work the components leave to their first frame
        // is done.
        session->engine.RunFrames(1);
    }
    // The session goes first, while its preference store is still in use; the member order alone
    // would come too late, after this body.
    ~ShopViewTest() override {
        session.reset();
        engine::Prefs::Use(nullptr);
    }
    /// A shown place for cards built on their own.
    static engine::GameObject& Cards() {
        engine::GameObject& cards = engine::GameObject::Create("Cards");
        cards.AddComponent<engine::RectTransform>();
        return cards;
    }
    float Position() const { return shop->scrollRect.Get()->verticalNormalizedPosition(); }
    static engine::Button& Pressable(engine::GameObject& root, const std::string& path) {
        engine::GameObject* object = root.Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<engine::Button>();
    }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    std::unique_ptr<testing::WalletSession> session;
    ShopView* shop = nullptr;
};

TEST_F(ShopViewTest, BelowTheShopLevelNoWayOpensIt) {
    // The session starts at level 1, which is too low for both ways in. The other tests that open
    // the shop raise the level to 5 first.
    shop->OpenPopupOnContent("Gem");
    shop->ShowView();
    EXPECT_FALSE(shop->IsActive());
    EXPECT_FALSE(shop->IsScrolling());
}

TEST_F(ShopViewTest, ASectionRequestOpensAtTheTopThenScrollsThereInItsTime) {
    DataManager::SetExperienceLevel(5);
    shop->OpenPopupOnContent("Gem");
    ASSERT_TRUE(shop->IsActive());
    EXPECT_FLOAT_EQ(Position(), 1.0f);
    session->engine.Advance(0.4);
    shop->OpenPopupOnContent("Gem");  // the same section again: the scroll goes on
    EXPECT_GT(Position(), 0.2f);
    EXPECT_LT(Position(), 1.0f);
    // Now 0.85 s have passed since the first request, and the list rests at gemValue. The repeated
    // request at 0.4 s neither sent it back to the top nor kept it moving.
    session->engine.Advance(0.45);
    EXPECT_NEAR(Position(), 0.2f, 0.01f);
    EXPECT_FALSE(shop->IsScrolling());
}

TEST_F(ShopViewTest, AnotherSectionDuringAScrollTakesOverAndAnUnknownOneOnlyOpens) {
    DataManager::SetExperienceLevel(5);
    shop->OpenPopupOnContent("Gem");
    session->engine.Advance(0.3);
    // The second request comes while the first scroll is still under way, so the target changes
    // from 0.2 to 0.8 and only the later one counts.
    shop->OpenPopupOnContent("Coin");
    EXPECT_EQ(shop->itemData, "Coin");
    session->engine.Advance(1.0);
    EXPECT_NEAR(Position(), 0.8f, 0.01f);
    shop->HideView();
    // The time lets the closing run out, so the next request opens a closed shop.
    session->engine.Advance(1.0);
    shop->OpenPopupOnContent("Energy");
    EXPECT_TRUE(shop->IsActive());
    EXPECT_FALSE(shop->IsScrolling());
}

TEST_F(ShopViewTest, TheListStopsAtItsEndsAndAWheelNotchMovesItAWholeStep) {
    DataManager::SetExperienceLevel(5);
    shop->ShowView();
    // The positions below are only meaningful once the list has been laid out, hence the frames
    // before the top is read.
    session->engine.RunFrames(2);
    engine::ScrollRect& scroll = *shop->scrollRect.Get();
    engine::RectTransform& content = *scroll.content.Get();
    engine::PointerEventData notch;
    notch.scrollDelta = {0.0f, -1.0f};  // one notch down the list
    const float top = content.anchoredPosition().y;
    scroll.OnScroll(notch);
    // The content moves up as the list scrolls down, so its y grows by the 80 units of one notch.
    EXPECT_NEAR(content.anchoredPosition().y - top, 80.0f, 0.5f);
    // A hundred notches ask for about 8000 units, meant to go far past the end. The frames
    // afterwards let the list settle before it is measured.
    for (int i = 0; i < 100; ++i)
        scroll.OnScroll(notch);
    session->engine.RunFrames(30);
    // The furthest offset is reached when the bottom of the content meets the bottom of the
    // viewport, which is the difference of their heights.
    const float end = content.rect().height - scroll.viewport.Get()->rect().height;
    EXPECT_NEAR(content.anchoredPosition().y, end, 0.5f);
    notch.scrollDelta = {0.0f, 1.0f};
    for (int i = 0; i < 100; ++i)
        scroll.OnScroll(notch);
    session->engine.RunFrames(30);
    EXPECT_NEAR(content.anchoredPosition().y, top, 0.5f);
}

TEST_F(ShopViewTest, AStockCardWithOneLeftSellsOutAfterOnePurchase) {
    StackShopItem& card = ShopViewBuilder::StockCard(Cards(), "Card", {0.0f, 0.0f});
    DealInfo deal;
    deal.dealId = "gift";
    deal.stock = 1;
    deal.rewardData = RewardData("Coin", 25);
    deal.purchaseDataSO = std::make_shared<FreePurchaseDataSO>();
    // This counter takes the place of the sale handler: the card calls the function once for each
    // purchase and shows the number it returns, here 1 - 1 = 0.
    int stock = 1;
    card.SetReduceStockFunc([&](const std::string&) { return --stock; });
    card.SetView(deal, {"gift", 1});
    EXPECT_EQ(card._stockText.Get()->text(), "Left : 1");
    EXPECT_EQ(card.rewardAmountText_.Get()->text(), "x25");  // what one purchase gives
    Pressable(card.gameObject(), "FreeButton").Press();
    EXPECT_EQ(card._stockText.Get()->text(), "Left : 0");
    EXPECT_TRUE(card._outOfStock.Get()->activeSelf());
    // Sold out, the card hides its free button, so no further press is offered.
    EXPECT_FALSE(card.gameObject().Find("FreeButton")->activeSelf());
    EXPECT_EQ(session->wallet->GetRewardValue("Coin"), testing::kCoins + 25);
}

TEST_F(ShopViewTest, ASimpleCardOfTwoRewardsWarnsShowsTheLastAndCreditsBoth) {
    SimpleShopItem& card = ShopViewBuilder::PackCard(Cards(), "Pack", {0.0f, 0.0f});
    MultiRewardDataSO pack;
    // This card has room for one reward. Given two, it logs an error and shows the 10 of the last
    // one, but the press must still credit the 50 gems as well as the 10 notes.
    pack.rewards = {RewardData("Gem", 50), RewardData("Note", 10)};
    pack.infoData = {false, false};
    pack.purchaseDataSO = std::make_shared<FreePurchaseDataSO>();
    // The capture has to exist before SetView, which is where the error is logged.
    engine::LogCapture log;
    card.SetView(pack);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Insufficient reward data in MultiRewardDataSO"));
    EXPECT_NE(card.rewardQuantityText.Get()->text().find("10"), std::string::npos);
    Pressable(card.gameObject(), "FreeButton").Press();
    EXPECT_EQ(session->wallet->GetRewardValue("Gem"), testing::kGems + 50);
    EXPECT_EQ(session->wallet->GetRewardValue("Note"), testing::kNotes + 10);
    // Sold in the store, the purchase is asked for with both rewards, whatever the product lists.
    pack.purchaseDataSO = std::make_shared<IAPPurchaseDataSO>("gem_pack_small");
    // The same card is set a second time, now with a store price, which fills the order of its
    // store button.
    card.SetView(pack);
    // The lookup goes by the base type and the cast then tells whether it is the store's kind of
    // button; any other kind gives null and ends the test at the next line.
    auto* store = dynamic_cast<IAPPurchaseButton*>(
        card.gameObject().Find("StoreButton")->GetComponent<BasePurchaseButton>());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->order.rewards, pack.rewards);
}

}  // namespace
}  // namespace game
