/*
 * Plays a bubble through a board session: bursting it with gems, bursting it with an ad, closing
 * the ad too early, and pressing the gem button with an empty wallet. The fixture points the
 * content folder at the price table and enters a board with no starting items; each test then
 * generates its bubbles in row 1, selects them and presses the info bar's buttons. Time moves
 * through Pass, so the outcome of a press is read after a Pass.
 */
#include "game/MainGame/Gameplay/Bubble/BubbleItem.h"

#include <gtest/gtest.h>

#include "engine/content/ContentFolder.h"
#include "tests/game/MainGame/Ad/AdRig.h"
#include "tests/game/MainGame/Gameplay/Items/Special/SpecialSession.h"

namespace game {
namespace {

// Flowers of levels 1 to 5 and junk of level 3; the shipped price table
// asks 5 gems at level 3 and 10 at level 4 while no bubble was made.
constexpr const char* kItems = R"({"categoryDataSOs":[
  {"categoryId":"Flower","items":[
    {"itemId":"L1_Flower","nextItemId":"L2_Flower","level":1},{"itemId":"L2_Flower","nextItemId":"L3_Flower","level":2},
    {"itemId":"L3_Flower","nextItemId":"L4_Flower","level":3},{"itemId":"L4_Flower","nextItemId":"L5_Flower","level":4},
    {"itemId":"L5_Flower","level":5}]},
  {"categoryId":"Junk","items":[{"itemId":"L3_Junk","level":3}]},
  {"categoryId":"Tool","items":[{"itemId":"L1_Tool","level":1}]}]})";

class BubbleItemTest : public ::testing::Test {
protected:
    BubbleItemTest() {
        engine::ContentFolder::SetRoot(std::string(BLOOMVALE_SOURCE_DIR) + "/content");  // the price table
        t.itemsText = kItems;
        t.Enter({});
    }
    ~BubbleItemTest() override { engine::ContentFolder::SetRoot(contentRoot_); }
    // The cast gives null when the board made something other than a BubbleItem.
    BubbleItem* Bubble(const std::string& itemId, int column) {
        return dynamic_cast<BubbleItem*>(
            t.s.board().GenerateItemByType(itemId, ItemType::Bubble, t.s.CellAt(1, column)));
    }

    // Member initialisers run before the constructor body, so this value is taken before SetRoot
    // moves the root, and the destructor can put it back.
    std::filesystem::path contentRoot_ = engine::ContentFolder::DefaultRoot();
    testing::SpecialSession t;
};

TEST_F(BubbleItemTest, TheBarOffersTheGemAndTheAdBurstAndBothRelease) {
    BubbleItem* gem = Bubble("L4_Flower", 0);
    ASSERT_NE(gem, nullptr);
    t.Select(gem);
    ASSERT_TRUE(t.s.bar().CostShown());
    EXPECT_EQ(t.s.bar().CostLabel(), "10 Gem");
    EXPECT_TRUE(t.s.bar().AdShown());
    EXPECT_EQ(t.s.bar().TimerSeconds(), 40);
    const int gems = t.Wallet("Gem");
    t.s.bar().PressCost();
    EXPECT_EQ(t.Wallet("Gem"), gems - 10);
    t.Pass(0.5);
    ASSERT_NE(t.s.ItemAt(1, 0), nullptr);
    EXPECT_EQ(t.s.ItemAt(1, 0)->ItemType(), ItemType::Simple);
    EXPECT_EQ(t.s.ItemAt(1, 0)->ItemId(), "L4_Flower");

    testing::AdRig ads(testing::AdRig::Quick());
    t.Pass(0.3);  // the ads load
    BubbleItem* ad = Bubble("L5_Flower", 1);
    t.Select(ad);
    t.s.bar().PressAd();
    // The ad burst is free: the balance is still short by just the 10 gems of the first burst.
    EXPECT_EQ(t.Wallet("Gem"), gems - 10);
    t.Pass(0.8);
    ASSERT_NE(t.s.ItemAt(1, 1), nullptr);
    EXPECT_EQ(t.s.ItemAt(1, 1)->ItemId(), "L5_Flower");
}

TEST_F(BubbleItemTest, AnAdClosedBeforeItsRewardGivesTheBubbleItsCountdownBack) {
    engine::SimulatedAdNetworkSettings settings = testing::AdRig::Quick();
    testing::AdRig ads(settings);
    t.Pass(0.3);
    BubbleItem* bubble = Bubble("L5_Flower", 0);
    t.Select(bubble);
    t.Pass(1.0);
    ads.network->ScriptNext(engine::SimulatedAdOutcome::CloseEarly);
    t.s.bar().PressAd();
    t.Pass(1.5);  // closed after a second, unpaid
    const float left = bubble->RemainingTime();
    t.Pass(2.0);
    // Two seconds pass and the drop must exceed 1.5, which leaves half a second of slack; a
    // countdown still paused would stay at left and fail.
    EXPECT_LT(bubble->RemainingTime(), left - 1.5f);  // counting down again
    EXPECT_FALSE(bubble->IsBursting());
    EXPECT_EQ(t.s.ItemAt(1, 0), bubble);
}

TEST_F(BubbleItemTest, BelowLevelFourOnlyGemsBurstAndTooFewGemsChangeNothing) {
    BubbleItem* low = Bubble("L3_Junk", 0);
    t.Select(low);
    EXPECT_TRUE(t.s.bar().CostShown());
    EXPECT_FALSE(t.s.bar().AdShown());
    // Takes out the whole balance, so even the 5 gems asked at level 3 can't be paid.
    t.s.session->wallet->SubtractRewardValue("Gem", t.Wallet("Gem"), false);
    t.s.bar().PressCost();
    t.Pass(0.5);
    EXPECT_EQ(t.s.ItemAt(1, 0), low);
    EXPECT_FALSE(low->IsBursting());
}

}  // namespace
}  // namespace game
