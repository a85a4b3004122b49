/*
 * Plays orders on a board from the placed item to the paid reward and checks the cards, the
 * wallet, the saved level and the task actions on the way. Items on the board decide an order's
 * state; serving takes the items, pays and saves at once, and the card's animation then runs over
 * the following frames and holds a lock. Tests therefore check the payment straight after Serve
 * and run 240 frames before they look at the released lock or the next level. The last test uses
 * the order handler alone, without a board.
 */
#include "game/MainGame/Systems/Orders/GameOrderHandler.h"
#include "game/MainGame/UI/Gameplay/GameplayView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

#include <gtest/gtest.h>

#include <set>

#include "game/MainGame/Features/DailyTask/TaskEngine/TaskEngine.h"
#include "game/MainGame/Systems/Orders/OrderHandler.h"
#include "tests/game/MainGame/Systems/Orders/OrdersSession.h"

namespace game::testing {
namespace {

class GameOrderHandlerTest : public ::testing::Test, public OrdersSession {
protected:
    // at() throws when a key is missing, so a save without level data fails the test at this point
    // instead of comparing against null.
    engine::json::Value SavedLevel() {
        return engine::json::Parse(engine::Prefs::GetString("GamePlayDataManager"))
            .at("COREGAME_LEVEL_DATA_KEY")
            .at("levelData");
    }
};

TEST_F(GameOrderHandlerTest, PlacingTheLastItemShowsServeAndServingPaysSavesAndRaisesTheActions) {
    EnterWithOrders(
        Table(
            {Level(1, {Order("A", "Ann", {"L2_Flower", "L1_Flower"}, 7, 3), Order("B", "Bo", {"L3_Flower"})},
                   2),
             Level(2, {Order("C", "Cy", {"L1_Tool"})}, 1)}),
        {{0, Record("L1_Flower")}});
    ASSERT_EQ(strip().OrderViewList().size(), 2u);
    EXPECT_EQ(CardOf("A")->State(), OrderState::RecentlyPartiallyComplete);  // its first check found one
    EXPECT_FALSE(ServeShown("A"));

    board().GenerateItemAtCell("L2_Flower", CellAt(0, 3));
    // No frame has run since the item appeared, so the order check must happen as part of placing
    // it.
    EXPECT_TRUE(ServeShown("A"));
    EXPECT_EQ(strip().OrderViewList().front()->customerOrder->OrderId, "A");  // ready cards come first

    int serveOrder = 0, serveItems = 0;
    TaskEngine& bus = *session->bus;
    // ServeOrder counts orders and ServeItems counts the items handed over, so one order of two
    // flowers gives 1 and 2.
    bus.RegisterAction(TaskID::ServeOrder, this,
                       [&](const BaseTaskTriggerData& d) { serveOrder += d.value; });
    bus.RegisterAction(TaskID::ServeItems, this,
                       [&](const BaseTaskTriggerData& d) { serveItems += d.value; });
    // Read before the serve, so the checks compare gains: the order pays 7 coins and 3 XP.
    int coins = Coins(), xp = session->wallet->GetRewardValue("XP Point");
    Serve("A");

    EXPECT_EQ(serveOrder, 1);
    EXPECT_EQ(serveItems, 2);
    EXPECT_EQ(ItemAt(0, 0), nullptr);
    EXPECT_EQ(ItemAt(0, 3), nullptr);
    EXPECT_EQ(Coins(), coins + 7);
    EXPECT_EQ(session->wallet->GetRewardValue("XP Point"), xp + 3);
    EXPECT_EQ(session->wallet->GetRewardValue("XP Level"), 1);  // serving never levels up
    EXPECT_EQ(SavedLevel().at("servedOrderIdList"), engine::json::Value::array({"A"}));
    // Searches the saved text for the new total, which shows that the payment was stored before
    // the animation started.
    engine::json::Value wallet = engine::json::Parse(engine::Prefs::GetString("CurrencyDataManager"));
    EXPECT_NE(engine::json::Dump(wallet).find(std::to_string(coins + 7)), std::string::npos);

    // The serve lock holds while the card's animation runs.
    EXPECT_EQ(orders().RunningAnimationCount, 1);
    EXPECT_FALSE(strip().ServeButtonsInteractable());
    EXPECT_FALSE(gift().IsInteractable());
    GameplayView* screen = CoreUIManager::GetView<GameplayView>();
    EXPECT_FALSE(screen->IsBackButtonOn());
    EXPECT_TRUE(back->gameObject().activeSelf());  // locked, not hidden: it does not blink out
    RunFrames(240);
    EXPECT_EQ(orders().RunningAnimationCount, 0);
    EXPECT_TRUE(strip().ServeButtonsInteractable());
    EXPECT_TRUE(gift().IsInteractable());
    EXPECT_TRUE(screen->IsBackButtonOn());
    EXPECT_EQ(CardOf("A"), nullptr);
    EXPECT_NE(CardOf("B"), nullptr);
    // The callbacks hold references to this test's local counters, so they must be gone from the
    // bus before the test returns.
    bus.DeregisterAction(TaskID::ServeOrder, this);
    bus.DeregisterAction(TaskID::ServeItems, this);
}

TEST_F(GameOrderHandlerTest, ServingTheLevelPaysItsRewardsAndRaisesTheNewNumberBeforeSwitching) {
    EnterWithOrders(Table({Level(1, {Order("A", "Ann", {"L1_Flower"})}, 1, 4),
                           Level(2, {Order("C", "Cy", {"L1_Tool"})}, 1)}),
                    {{0, Record("L1_Flower")}});
    int heard = 0, currentWhenHeard = 0;
    // Notes the level in force at the moment of the call: listeners hear 2 while the current level
    // is still 1, and the switch follows.
    engine::Subscription change = CoreLevelManager::OnLevelChange.Add([&](int level) {
        heard = level;
        currentWhenHeard = levels().CurrentLevelNo();
    });
    int gems = session->wallet->GetRewardValue("Gem");
    Serve("A");
    RunFrames(240);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(currentWhenHeard, 1);
    EXPECT_EQ(levels().CurrentLevelNo(), 2);
    EXPECT_EQ(session->wallet->GetRewardValue("Gem"), gems + 4);
    // Order A is gone and the next level's only order stands in its place.
    ASSERT_EQ(orders().Orders().size(), 1u);
    EXPECT_EQ(orders().Orders().front()->OrderId, "C");
    EXPECT_NE(CardOf("C"), nullptr);
    EXPECT_EQ(SavedLevel().at("levelNo"), 2);
}

TEST_F(GameOrderHandlerTest, NoOrderStandsTwiceThroughRepeatsOfTheLastLevel) {
    // One order of the level is discarded, so serving the other completes it
    // while the second still stands: the repeat must not offer it again.
    EnterWithOrders(Table({Level(1, {Order("A", "Ann", {"L1_Flower"}), Order("B", "Bo", {"L3_Flower"})}, 2)}),
                    {{0, Record("L1_Flower")}});
    // The table has a single level, so completing it starts level 1 again and raises its number
    // each time, once per round.
    std::vector<int> heard;
    engine::Subscription change =
        CoreLevelManager::OnLevelChange.Add([&](int level) { heard.push_back(level); });
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        levels().RemoveOrder();
        ASSERT_TRUE(ServeShown("A"));
        Serve("A");
        RunFrames(240);
        // A multiset keeps duplicates, so an order offered twice would show up here; a set would
        // hide it.
        std::multiset<std::string> ids;
        for (const auto& order : orders().Orders())
            ids.insert(order->OrderId);
        EXPECT_EQ(ids, (std::multiset<std::string>{"A", "B"}));
        EXPECT_EQ(strip().OrderViewList().size(), 2u);
        // Puts back the flower the serve took, because the next round needs order A to be ready
        // again.
        board().GenerateItemAtCell("L1_Flower", CellAt(0, 0));
    }
    EXPECT_EQ(heard, (std::vector<int>{1, 1, 1}));
}

TEST_F(GameOrderHandlerTest, EachOrderClaimsDistinctItemsButOrdersShareThem) {
    EnterWithOrders(
        Table(
            {Level(1, {Order("A", "Ann", {"L1_Flower"}), Order("B", "Bo", {"L1_Flower", "L1_Flower"})}, 2)}),
        {{0, Record("L1_Flower")}});
    // One flower lies on the board and both orders count it for themselves: A has 1 of 1, B has 1
    // of 2.
    EXPECT_TRUE(CardOf("A")->IsOrderComplete());
    EXPECT_EQ(CardOf("B")->State(), OrderState::RecentlyPartiallyComplete);
    orders().OnServableItemUpdate();  // a check that changes nothing ends the Recently states
    EXPECT_EQ(CardOf("B")->State(), OrderState::PartiallyComplete);
    EXPECT_EQ(CardOf("A")->State(), OrderState::FullyComplete);
    // Just the complete order is saved as ready; B with half its items is not.
    EXPECT_EQ(SavedLevel().at("readyOrderIdList"), engine::json::Value::array({"A"}));
    board().GenerateItemAtCell("L1_Flower", CellAt(0, 1));
    // With a second flower B finds two distinct items and is complete; serving A then leaves one,
    // so B is back to 1 of 2.
    EXPECT_EQ(CardOf("B")->State(), OrderState::RecentlyFullyComplete);
    Serve("A");  // takes the first flower; B falls back at the next check
    EXPECT_EQ(CardOf("B")->State(), OrderState::RecentlyPartiallyComplete);
    RunFrames(240);
}

TEST_F(GameOrderHandlerTest, ACardDestroyedDuringItsServeLeavesNoRoutineBehind) {
    EnterWithOrders(Table({Level(1, {Order("A", "Ann", {"L1_Flower"}), Order("B", "Bo", {"L3_Flower"})}, 2)}),
                    {{0, Record("L1_Flower")}});
    OrderView* card = CardOf("A");
    Serve("A");
    // Destroys the card in the middle of its animation. `card` must not be used after this line,
    // which is why the last check looks the order up by id.
    engine::DestroyImmediate(card->gameObject());
    RunFrames(240);  // the customer's delayed hide and the farewell stopped with the card
    EXPECT_EQ(CardOf("A"), nullptr);
}

TEST(OrderHandlerTest, TheCustomerDrawTakesOnlyFreeTypesAndKeepsTheOwnWhenNoneIsFree) {
    // Needs no session, since the draw works on the customer list alone.
    OrderHandler handler;
    handler.customers = {ComponentId("Ann"), ComponentId("Bo")};
    // The data asks for Ann each time, so Bo on the second order can only come from the draw.
    OrderData data{"X", ComponentId("Ann"), {ComponentId("L1_Flower")}, {}};
    EXPECT_EQ(handler.AddOrder(data)->CustomerType, "Ann");
    EXPECT_EQ(handler.AddOrder(data)->CustomerType, "Bo");   // the only free one
    EXPECT_EQ(handler.AddOrder(data)->CustomerType, "Ann");  // none free: ends, keeps its own
}

}  // namespace
}  // namespace game::testing
