/*
 * Follows a gift from a grant or a served order into the waiting list and from there onto the
 * board. The gift handler keeps the list and the store holds it as JSON, while the box shows its
 * count, a picture of the newest gift and a stack of cards. A tap takes the newest gift and puts
 * it on the first empty cell, so the tests compare three places after a step: the box, the board
 * and the saved text.
 */
#include "game/MainGame/Systems/Gifts/CharacterGiftView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/Reward/Managers/DataManagers/CharacterDataHandler.h"
#include "tests/game/MainGame/Gameplay/BoardSession.h"
#include "tests/game/MainGame/Systems/Orders/OrdersSession.h"

namespace game::testing {
namespace {

// The helpers look the box and the handler up at each call, because entering a board again starts
// a new session and a kept reference could point into the old one.
class CharacterGiftViewTest : public ::testing::Test, public OrdersSession {
protected:
    /// A board of two rows of seven; `filled` cells from cell 0 on hold a junk item.
    void EnterBoard(int filled = 0) {
        std::map<int, std::string> items;
        // The key packs row and column into one number: cell 9 is row 1, column 2, so its key is 2
        // + kRowFactor.
        for (int i = 0; i < filled; ++i)
            items[(i % 7) + (i / 7) * Cell::kRowFactor] = Record("L1_Junk");
        Enter({7, 7}, StartingBoard({7, 7}, items));
    }
    CharacterGiftView& box() { return *CoreUIManager::GetView<CharacterGiftView>(); }
    CharacterDataHandler& gifts() { return *session->gifts; }
    // Raises the click event itself instead of pointer input, so a hidden box can be tapped too;
    // the first test relies on that in its last step.
    void Tap() { box()._giftButton.Get()->onClick.Invoke(); }
    std::string Count() { return box()._giftCountText.Get()->text(); }
    // Hidden cards stay in the list, so the active flag is what counts.
    int CardsShown() {
        int shown = 0;
        for (const engine::Weak<RewardStackCard>& card : box()._rewardStackCards)
            if (card.Get()->gameObject().activeSelf()) ++shown;
        return shown;
    }
    // The front card is the top one. An image that is off or has no sprite answers "", which keeps
    // a failed check from reading through null.
    std::string TopPicture() {
        engine::Image* image = box()._rewardStackCards.front().Get()->rewardImage.Get();
        return image->gameObject().activeSelf() && image->sprite() ? image->sprite()->Name() : "";
    }
    /// The waiting gifts as the store holds them now.
    static std::vector<std::string> SavedGifts() {
        // The handler's data is stored as a string inside the outer JSON, hence the two parses.
        engine::json::Value synced = engine::json::Parse(engine::Prefs::GetString("CurrencyDataManager"));
        return engine::json::Parse(synced["Gift"].get<std::string>())["giftRewardList"]
            .get<std::vector<std::string>>();
    }
    std::string ItemIdAt(int row, int column) {
        BaseItem* item = ItemAt(row, column);
        return item == nullptr ? "" : item->ItemId();
    }
};

TEST_F(CharacterGiftViewTest, GiftsArePlacedLastFirstOnTheFirstEmptyCellAndTheBoxHidesWhenDone) {
    EnterBoard(3);
    EXPECT_FALSE(box().IsShown());  // nothing waits at the entry
    session->wallet->AddRewardValue("L1_Flower", 1, false);
    session->wallet->AddRewardValue("L2_Flower", 1, false);
    EXPECT_TRUE(box().IsShown());
    EXPECT_EQ(Count(), "2");
    EXPECT_EQ(CardsShown(), 2);
    EXPECT_EQ(TopPicture(), "Items/L2_Flower");

    Tap();
    EXPECT_EQ(ItemIdAt(0, 3), "L2_Flower");  // cells 0..2 are taken
    EXPECT_EQ(Count(), "1");
    EXPECT_EQ(CardsShown(), 1);
    EXPECT_EQ(TopPicture(), "Items/L1_Flower");
    // Checked before a frame has run: the gift has left the saved list and reached the saved board
    // within the tap, without waiting for the flight.
    EXPECT_EQ(SavedGifts(), std::vector<std::string>{"L1_Flower"});
    EXPECT_NE(engine::json::Dump(SavedBoard()).find("L2_Flower"), std::string::npos);

    RunFrames(60);  // the flight lands
    Tap();
    EXPECT_EQ(ItemIdAt(0, 4), "L1_Flower");
    EXPECT_FALSE(box().IsShown());
    EXPECT_TRUE(SavedGifts().empty());
    Tap();  // nothing waits: nothing happens
    EXPECT_EQ(ItemIdAt(0, 5), "");
}

TEST_F(CharacterGiftViewTest, AFullBoardKeepsTheGiftWaitingAndChangesNothing) {
    // Fourteen items fill both rows of seven, so no cell is empty.
    EnterBoard(14);
    session->wallet->AddRewardValue("L3_Flower", 1, false);
    // Read after the grant, so that what the grant writes does not count against the tap.
    int writes = store->writes;
    Tap();
    EXPECT_EQ(Count(), "1");
    EXPECT_EQ(TopPicture(), "Items/L3_Flower");
    EXPECT_EQ(SavedGifts(), std::vector<std::string>{"L3_Flower"});
    EXPECT_EQ(store->writes, writes);  // nothing saved
    EXPECT_TRUE(box().IsShown());
}

TEST_F(CharacterGiftViewTest, TheStackShowsOneCardPerGiftUpToItsLimit) {
    struct Case {
        // Five gifts show three cards, which is the limit; below it the two numbers match.
        int gifts, cards;
    } cases[] = {{0, 0}, {2, 2}, {5, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gifts);
        EnterBoard();
        // Gifts outlive a session in the store, so the two of the second case would otherwise add
        // to the five of the third.
        gifts().ResetCharacterData();
        for (int i = 0; i < c.gifts; ++i)
            gifts().AddRewardById("L1_Flower", 1);
        box().Initialize();  // as at a board entry
        EXPECT_EQ(CardsShown(), c.cards);
        EXPECT_EQ(box().IsShown(), c.gifts > 0);
    }
}

TEST_F(CharacterGiftViewTest, WaitingGiftsOutliveTheSessionAndShowAtTheNextEntry) {
    EnterBoard();
    // A quantity of 2 becomes two waiting gifts, so the total below is 2 + 1 = 3.
    session->wallet->AddRewardValue("L1_Flower", 2, false);
    session->wallet->AddRewardValue("L3_Flower", 1, false);
    EnterBoard();  // a new game session over the same store
    EXPECT_EQ(gifts().GetGiftCount(), 3);
    EXPECT_TRUE(box().IsShown());
    EXPECT_EQ(Count(), "3");
    EXPECT_EQ(TopPicture(), "Items/L3_Flower");
}

TEST_F(CharacterGiftViewTest, AServedOrderPaysItsGiftIntoTheBoxAndATapPlacesIt) {
    std::string order =
        R"({"orderId":"A","customerId":{"stringId":"Ann"},"ordersItems":[{"stringId":"L1_Flower"}],
            "orderRewards":[{"rewardId":{"stringId":"Coin"},"quantity":5},
                            {"rewardId":{"stringId":"L3_Flower"},"quantity":1}]})";
    EnterWithOrders(Table({Level(1, {order}, 1), Level(2, {Order("C", "Cy", {"L1_Tool"})}, 1)}),
                    {{0, Record("L1_Flower")}});
    EXPECT_FALSE(box().IsShown());
    Serve("A");
    EXPECT_TRUE(box().IsShown());
    // The order pays two rewards, but the coins go to the wallet and the flower alone waits here.
    EXPECT_EQ(Count(), "1");
    EXPECT_EQ(TopPicture(), "Items/L3_Flower");
    Tap();  // locked while the serve runs
    EXPECT_EQ(gifts().GetGiftCount(), 1);
    RunFrames(240);
    Tap();
    EXPECT_EQ(gifts().GetGiftCount(), 0);
    // The serve took the ordered flower from cell 0, which makes it the first empty cell again.
    EXPECT_EQ(ItemIdAt(0, 0), "L3_Flower");
}

TEST_F(CharacterGiftViewTest, RemovingAnIdFollowsInCountAndPicturesButLeavesTheStackAsItWas) {
    EnterBoard();
    session->wallet->AddRewardValue("L1_Flower", 1, false);
    session->wallet->AddRewardValue("L2_Flower", 2, false);
    ASSERT_EQ(CardsShown(), 3);
    int writes = store->writes;
    gifts().RemoveItemId("L3_Flower");  // none waits: nothing saved
    EXPECT_EQ(store->writes, writes);
    // Both L2 gifts go in one call: three waiting become one, while the three cards stay as they
    // were laid out.
    gifts().RemoveItemId("L2_Flower");
    EXPECT_EQ(Count(), "1");
    EXPECT_EQ(TopPicture(), "Items/L1_Flower");
    EXPECT_EQ(CardsShown(), 3);
    EXPECT_EQ(SavedGifts(), std::vector<std::string>{"L1_Flower"});
    gifts().RemoveItemId("L1_Flower");
    EXPECT_FALSE(box().IsShown());
}

}  // namespace
}  // namespace game::testing
