/*
 * Plays a running board's order strip by its buttons and checks what follows from them: scrolling,
 * items flying to a card, the customer's farewell, rewards, event tokens, and the find and item
 * buttons. The tests enter a session with a small level table, look cards up by order id, then
 * serve or click and step frames before reading widgets, wallet and counters. Animation moves on
 * only while RunFrames runs, so the frame counts are part of what is tested, at 60 frames a
 * second. A served card leaves the strip's list while it still stands on screen, so pointers to
 * its parts are taken before the serve. Weak references tell when an item or card is gone.
 */
#include "game/MainGame/Systems/Orders/OrderView.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenManager.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/FX/OrderItemServeAnimation.h"
#include "game/MainGame/Handler/InfoPopupHandler.h"
#include "game/MainGame/Handler/SpriteHandler.h"
#include "game/MainGame/Systems/Orders/OrderEventRewards.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/UI/ItemInfo/ItemInfoView.h"
#include "game/MainGame/UI/TopBar/TopBarElement.h"
#include "game/MainGame/UI/UIRewardUpdater.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/StackHandler.h"
#include "tests/game/MainGame/Systems/Orders/OrdersSession.h"

namespace game::testing {
namespace {

// The session is a base class, so test bodies call its helpers directly, and each test gets a new
// fixture object with its own session and beforeBoard hook.
class OrderViewTest : public ::testing::Test, public OrdersSession {
protected:
    /// One level of `count` orders for L3_Flower, all shown at once.
    void EnterWithCards(int count, const std::map<int, std::string>& items = {}) {
        // Ids are O0, O1 and so on. The level's maxVisible is set to the same count, so no order
        // is held back: four orders give four cards at once.
        std::vector<std::string> orders;
        const char* customers[] = {"Ann", "Bo", "Cy", "Di"};
        // Customers repeat after four, so a fifth order would be Ann's again. The names have to be
        // among those Table declares.
        for (int i = 0; i < count; ++i)
            orders.push_back(Order("O" + std::to_string(i), customers[i % 4], {"L3_Flower"}));
        EnterWithOrders(Table({Level(1, orders, count)}), items);
    }
    // Goes through RectTransform to get screen space, so rects of objects under different parents
    // can be compared. The object must have a RectTransform.
    engine::Rect ScreenOf(engine::GameObject& object) {
        return object.GetComponent<engine::RectTransform>()->ScreenRect();
    }
};

// All four orders ask for the same flower and the board starts empty, so no order is ready until
// the test makes that flower itself.
TEST_F(OrderViewTest, AStripWiderThanTheScreenScrollsToItsLastCardAndBackWhenAnOrderIsReady) {
    EnterWithCards(4);
    ASSERT_EQ(strip().OrderViewList().size(), 4u);
    engine::ScrollRect& scroll = *strip()._scrollRect.Get();
    // The content must overflow by a clear margin, otherwise there would be nothing to scroll and
    // the position checks below would prove little.
    ASSERT_GT(scroll.ContentBounds().width, scroll.ViewBounds().width + 100.0f);
    EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0.0f);
    EXPECT_TRUE(strip().RaycasterOn());  // back on once every card came in

    engine::Rect view = strip().GetComponent<engine::RectTransform>()->ScreenRect();
    OrderView* last = strip().OrderViewList().back();
    EXPECT_GT(ScreenOf(last->gameObject()).xMax(), view.xMax());  // out of sight at first
    // The move is checked one frame later, so the scroll has to be in place by then and not still
    // easing towards the card.
    strip().MoveToOrderPosition(*last);
    RunFrames(1);
    EXPECT_GT(scroll.horizontalNormalizedPosition(), 0.5f);
    // One unit of slack absorbs rounding in the layout; the card's right edge must otherwise lie
    // within the strip.
    EXPECT_LE(ScreenOf(last->gameObject()).xMax(), view.xMax() + 1.0f);

    board().GenerateItemAtCell("L3_Flower", CellAt(0, 0));  // an order becomes ready
    // Half a second for the strip to return to its start, position 0.
    RunFrames(30);
    EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0.0f);
}

// A needs two items, lying in cells 0 and 3, and B's flower is not on the board. The serve
// therefore concerns A alone, and the servable list can be expected to be empty while A's items
// are in the air.
TEST_F(OrderViewTest, ServedItemsFlyToTheirCardAndTheFarewellWaitsForTheLanding) {
    EnterWithOrders(
        Table(
            {Level(1, {Order("A", "Ann", {"L1_Flower", "L2_Flower"}), Order("B", "Bo", {"L3_Flower"})}, 2)}),
        {{0, Record("L1_Flower")}, {3, Record("L2_Flower")}});
    // The item is destroyed on landing. A weak reference turns null then, where a plain pointer
    // would dangle.
    engine::Weak<engine::GameObject> item(&ItemAt(0, 0)->gameObject());
    OrderItemView* slot = CardOf("A")->GetOrderItemsViews().front();
    // The slot's position is read before the serve, as a fixed point to measure the flight
    // against.
    engine::Vector3 target = slot->transform().position();
    float before = (item.Get()->transform().position() - target).Magnitude();
    Serve("A");

    // A tenth of a second: long enough for the item to have come nearer, too short for it to land.
    RunFrames(6);
    ASSERT_NE(item.Get(), nullptr);  // still flying
    EXPECT_LT((item.Get()->transform().position() - target).Magnitude(), before);
    EXPECT_TRUE(orders().ServableItems().empty());  // no order counts a flying item
    // The strip's list has already dropped the card although its object is still active, which is
    // why the next check reaches it through the slot.
    EXPECT_TRUE(CardOf("A") == nullptr);
    EXPECT_TRUE(slot->orderView.Get()->activeSelf());  // the farewell has not begun
    // Now 36 frames after the serve, or 0.6 s. The items have landed, but the farewell still
    // counts as one running animation.
    RunFrames(30);
    EXPECT_EQ(item.Get(), nullptr);  // landed and destroyed
    EXPECT_EQ(orders().RunningAnimationCount, 1);
    // Four more seconds let the farewell finish, which must bring the count back to zero.
    RunFrames(240);
    EXPECT_EQ(orders().RunningAnimationCount, 0);
}

// The farewell is timed by noting the first frame of three events: the figure plays "Out", the
// customer's canvas starts to fade, and the card object is gone. Their order and the gaps between
// them are then checked.
TEST_F(OrderViewTest, AServedCustomerWalksOffByItsBonesThenTheCardFoldsAwayAndGoesOnce) {
    EnterWithOrders(Table({Level(1, {Order("A", "Ann", {"L1_Flower"}), Order("B", "Bo", {"L3_Flower"})}, 2)}),
                    {{0, Record("L1_Flower")}});
    OrderView* card = CardOf("A");
    engine::Weak<OrderView> weak(card);
    engine::SkeletonGraphic* figure =
        card->_customerParent.Get()->GetComponentInChildren<engine::SkeletonGraphic>();
    ASSERT_NE(figure, nullptr);
    // Both canvas groups are fetched now because CardOf stops finding the card once it is served.
    engine::Weak<engine::CanvasGroup> customer = card->_customerOutAnimation.Get()->_customerCanvas;
    engine::Weak<engine::CanvasGroup> whole = card->_customerOutAnimation.Get()->_maincanvasGroup;
    Serve("A");
    EXPECT_FALSE(whole.Get()->interactable);  // no taps on a card that is leaving

    // -1 stands for not seen yet, so each event keeps the first frame it was seen in. The
    // 400-frame limit ends the loop if the card never goes.
    int walkedAt = -1, foldedAt = -1, goneAt = -1;
    for (int frame = 0; frame < 400 && goneAt < 0; ++frame) {
        RunFrames(1);
        // This test has to come before the two below: the figure and the customer canvas belong to
        // the card, so they must not be read once it is gone.
        if (weak.Get() == nullptr) {
            goneAt = frame;
            break;
        }
        // The rig's "Out" clip lasts 0.5 s, which is the walk that must be over before the fade
        // starts.
        if (walkedAt < 0 && figure->animationState()->CurrentAnimationsText() == "Out") walkedAt = frame;
        if (foldedAt < 0 && customer.Get()->alpha < 1.0f) foldedAt = frame;
    }
    ASSERT_GE(walkedAt, 0) << "the customer never walked off";
    ASSERT_GT(foldedAt, walkedAt) << "the card folded before the customer had walked off";
    // Half a second is 30 frames; 25 leaves room for the frame in which each event is noticed.
    EXPECT_GE(foldedAt - walkedAt, 25);  // the half-second walk, at 60 frames a second
    ASSERT_GT(goneAt, foldedAt);
    // 0.25 + 0.25 + 0.5 is one second, so 60 frames, with 4 either way for frame rounding.
    EXPECT_NEAR(goneAt - foldedAt, 60, 4);  // the leave's three parts: two delays of 0.25 s, then 0.5 s
    EXPECT_EQ(orders().RunningAnimationCount, 0);
    EXPECT_TRUE(CardOf("B")->completeButton.Get()->interactable);  // the strip takes serves again
}

// Destroys the card in the middle of its farewell and runs on for two seconds. The other card must
// remain, and the served one must not come back.
TEST_F(OrderViewTest, ACardDestroyedWhileItLeavesEndsNothingTwice) {
    EnterWithOrders(Table({Level(1, {Order("A", "Ann", {"L1_Flower"}), Order("B", "Bo", {"L3_Flower"})}, 2)}),
                    {{0, Record("L1_Flower")}});
    OrderView* card = CardOf("A");
    engine::Weak<engine::CanvasGroup> customer = card->_customerOutAnimation.Get()->_customerCanvas;
    Serve("A");
    // Steps until the fade has begun, so the card is destroyed mid-leave whatever the length of
    // the walk before it. The limit of 200 frames keeps a fade that never starts from hanging the
    // test, and the assertion after the loop then reports it.
    for (int frame = 0; frame < 200 && customer.Get()->alpha >= 1.0f; ++frame)
        RunFrames(1);
    ASSERT_LT(customer.Get()->alpha, 1.0f);
    engine::Destroy(card->gameObject());  // the board closes mid-leave
    RunFrames(120);  // the leave's routines went with the card: none runs on what it left behind
    EXPECT_NE(CardOf("B"), nullptr);
    EXPECT_EQ(CardOf("A"), nullptr);
}

// The wallet is paid at the serve, but the counter callback runs as the coins land. So the wallet
// is checked at once, and the values shown are collected over the following frames.
TEST_F(OrderViewTest, TheRewardsFlyToTheirCountersWhichShowThePaidWalletOnLanding) {
    // The hook makes the effect factory and a coin counter before the board exists. The counter
    // gets a position and the id "Coin", so the coins have a target.
    beforeBoard = [] {
        engine::GameObject::Create("Fx").AddComponent<FxItemFactory>();
        engine::GameObject& bar = engine::GameObject::Create("CoinCounter");
        bar.AddComponent<engine::RectTransform>();
        bar.transform().SetPosition({480.0f, 930.0f, 0.0f});
        bar.AddComponent<TopBarElement>().id = ComponentId("Coin");
    };
    EnterWithOrders(
        Table({Level(1, {Order("A", "Ann", {"L1_Flower"}, 9), Order("B", "Bo", {"L3_Flower"})}, 2)}),
        {{0, Record("L1_Flower")}});
    std::vector<int> shown;
    // Registered under this fixture as the key. The callback writes to a local vector, so it has
    // to be taken off again before the test returns.
    UIRewardUpdater::Instance()->RegisterOnRewardChangeAction("Coin", this,
                                                              [&](int value) { shown.push_back(value); });
    int coins = Coins();
    Serve("A");
    EXPECT_EQ(Coins(), coins + 9);  // paid at the serve
    int flying = 0;
    // Five seconds, enough for all effects to end. The peak is kept because the running count is
    // back at zero by then.
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames(1);
        flying = std::max(flying, FxItemFactory::RunningCount());
    }
    EXPECT_EQ(flying, 2);  // the coins and the XP point
    EXPECT_EQ(FxItemFactory::RunningCount(), 0);
    // Each of the five landing coins shows the paid amount.
    EXPECT_EQ(shown, std::vector<int>(5, coins + 9));
    // The landings must not pay a second time: the wallet still holds what the serve gave, for
    // example 9 more than before and not 18.
    EXPECT_EQ(session->wallet->GetRewardValue("Coin"), coins + 9);
    UIRewardUpdater::Instance()->DeregisterOnRewardChangeAction("Coin", this);
}

// Follows one event from running to over: its token shows on the card, is paid with the order,
// hides on the end signal, and is no longer paid once the end date has passed.
TEST_F(OrderViewTest, LiveEventRewardsShowOnTheCardArePaidAtTheServeAndHideWhenTheEventEnds) {
    beforeBoard = [] {
        HalloweenManager& halloween =
            engine::GameObject::Create("Halloween").AddComponent<HalloweenManager>();
        auto asset = std::make_shared<HalloweenDataContainer>();
        asset->active = true;
        asset->orderServeReward = RewardData("HalloweenToken", 3);
        halloween.eventDataContainer = asset;
        // The window reaches an hour to either side of now, so the event is live for the whole
        // test however long it takes.
        halloween.startDate = CustomTime::Now().AddHours(-1);
        halloween.endDate = CustomTime::Now().AddHours(1);
    };
    EnterWithOrders(Table({Level(1, {Order("A", "Ann", {"L1_Flower"}), Order("B", "Bo", {"L3_Flower"})}, 2)}),
                    {{0, Record("L1_Flower")}});
    // The token is its picture and count, as the order's own rewards, never its id.
    OrderView& card = *CardOf("B");
    // The card keeps a list of event reward views. Entry 0 is filled by the one live event, and
    // entry 1 stays hidden.
    RewardItemView* token = card._eventRewardViews.at(0).Get();
    ASSERT_TRUE(token->gameObject().activeSelf());
    EXPECT_EQ(token->RewardImage()->sprite(), SpriteHandler::PictureOf("HalloweenToken"));
    EXPECT_NE(token->RewardImage()->sprite(), nullptr);
    EXPECT_EQ(token->RewardText()->text(), "x3");
    EXPECT_FALSE(card._eventRewardViews.at(1).Get()->gameObject().activeSelf());  // no second event
    // Under the order's own rewards in their column, none overlapping.
    std::vector<engine::Rect> rows;
    // Hidden rows are skipped, which leaves the order's own rewards plus the one token.
    for (engine::GameObject* row : card._rewardContainer.Get()->Children())
        if (row->activeSelf()) rows.push_back(ScreenOf(*row));
    ASSERT_EQ(rows.size(), card.customerOrder->rewards.size() + 1);
    // Two rows are apart when the higher of their lower edges is not below the lower of their
    // upper edges. Rows 0 to 20 and 20 to 40 give 20 >= 19.5 and pass; 0 to 20 and 10 to 30 give
    // 10 >= 19.5 and fail.
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_GE(std::max(rows[i].yMin(), rows[i - 1].yMin()),
                  std::min(rows[i].yMax(), rows[i - 1].yMax()) - 0.5f)
            << i;

    int tokens = session->wallet->GetRewardValue("HalloweenToken");
    Serve("A");
    EXPECT_EQ(session->wallet->GetRewardValue("HalloweenToken"), tokens + 3);
    // Capturing starts before the payment, so the error line is caught. The wallet has no entry
    // for this id.
    engine::LogCapture log;
    OrderEventRewards::Pay({RewardData("DogBone", 1)});  // downloaded event data: skipped, no crash
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the wallet keeps no DogBone"));

    // The signal hides the token on the card. Payment is tested apart from it, by moving the end
    // date into the past.
    HalloweenManager::OnEventEnd.Invoke();
    EXPECT_FALSE(token->gameObject().activeSelf());
    HalloweenManager::Instance()->endDate = CustomTime::Now().AddSeconds(-1);
    // Lets the first card's farewell finish before the second serve.
    RunFrames(240);
    // Read again because the first serve has raised the balance by 3.
    tokens = session->wallet->GetRewardValue("HalloweenToken");
    board().GenerateItemAtCell("L3_Flower", CellAt(0, 0));
    Serve("B");
    EXPECT_EQ(session->wallet->GetRewardValue("HalloweenToken"), tokens);  // the event is over
    RunFrames(240);
}

// A asks for L3_Flower while L1 and L2 of that chain lie on the board, so its search has a lead. B
// asks for a tool and there is none. The click returns 1 or 0 accordingly.
TEST_F(OrderViewTest, TheFindButtonLeadsToTheChainOnTheBoardOnceAtATimeOrTellsThereIsNone) {
    EnterWithOrders(Table({Level(1, {Order("A", "Ann", {"L3_Flower"}), Order("B", "Bo", {"L2_Tool"})}, 2)}),
                    {{0, Record("L1_Flower")}, {1, Record("L2_Flower")}});
    OrderView& card = *CardOf("A");
    ASSERT_TRUE(card.searchObject.Get()->activeSelf());
    FindItemEffect& effect = *card.findItemEffect.Get();
    EXPECT_EQ(card.OnFindButtonClick(), 1);
    ASSERT_TRUE(effect.IsPlaying());
    // L2 in cell (0, 1) wins over L1 in cell (0, 0), because it is closer to the wanted L3.
    EXPECT_EQ(effect.Target(), &ItemAt(0, 1)->gameObject());  // the highest lower item of the chain
    EXPECT_TRUE(effect.Trail()->activeSelf());

    // A further flower appears during the trail. The second click still returns 1, but the target
    // must stay the one chosen first.
    board().GenerateItemAtCell("L1_Flower", CellAt(0, 5));
    EXPECT_EQ(card.OnFindButtonClick(), 1);  // counted, but no second trail while one runs
    EXPECT_EQ(effect.Target(), &ItemAt(0, 1)->gameObject());
    RunFrames(20);
    EXPECT_TRUE(effect.Blast()->activeSelf());  // the flash over the item, before the spark lands
    RunFrames(60);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_FALSE(effect.Blast()->activeSelf());

    engine::World& world = *engine::World::Current();
    // Counts every Text the world finds, not only toasts, so the later check is just that the
    // click added at least one.
    std::size_t toasts = world.FindObjectsOfType<engine::Text>().size();
    EXPECT_EQ(CardOf("B")->OnFindButtonClick(), 0);  // no tool anywhere: the toast
    bool toasted = false;
    for (engine::Text* text : world.FindObjectsOfType<engine::Text>())
        toasted = toasted || text->text().find("Source not yet") != std::string::npos;
    EXPECT_TRUE(toasted);
    EXPECT_GT(world.FindObjectsOfType<engine::Text>().size(), toasts);
    EXPECT_FALSE(CardOf("B")->findItemEffect.Get()->IsPlaying());
}

// The same item info popup is reached two ways: by a press on the item, and by a find that has no
// lead.
TEST_F(OrderViewTest, TheItemButtonAndAFindWithNoLeadOpenTheItemsChain) {
    EnterWithOrders(Table({Level(1, {Order("A", "Ann", {"L3_Flower"}), Order("B", "Bo", {"L2_Tool"})}, 2)}),
                    {{0, Record("L1_Flower")}, {1, Record("L2_Flower")}});
    // The handler is created only if the session has none, so there are never two competing for
    // Instance.
    if (StackHandler::Instance() == nullptr)
        engine::GameObject::Create("StackHandler").AddComponent<StackHandler>();
    engine::GameObject::Create("InfoPopupHandler").AddComponent<InfoPopupHandler>();
    engine::GameObject& canvas = engine::GameObject::Create("PopupCanvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    ItemInfoView& popup = ItemInfoView::Template(canvas, ItemInfoLayout{});
    if (GameplayUIManager::Instance() == nullptr)
        engine::GameObject::Create("GameplayUIManager").AddComponent<GameplayUIManager>();
    // The view is added to the list before MapViews runs, so that the mapping includes it.
    GameplayUIManager::Instance()->views.emplace_back(&popup);
    GameplayUIManager::Instance()->MapViews();
    RunFrames(1);

    OrderView& card = *CardOf("B");
    card._orderItemViewList.front().Get()->orderButton.Get()->Press();
    ASSERT_TRUE(popup.gameObject().activeSelf());
    EXPECT_EQ(popup._currentItemDataSo->ItemId(), "L2_Tool");
    // The popup is closed by the back button, so its next opening can only come from the find
    // click.
    StackHandler::Instance()->OnBackButtonClick();
    RunFrames(60);
    ASSERT_FALSE(popup.gameObject().activeSelf());

    EXPECT_EQ(card.OnFindButtonClick(), 0);  // no tool anywhere: where tools come from
    EXPECT_TRUE(popup.gameObject().activeSelf());
    EXPECT_EQ(CardOf("A")->OnFindButtonClick(), 1);  // a lead: no popup of its own
    // The popup still shows B's tool, which proves that A's click did not open it for the flower.
    EXPECT_EQ(popup._currentItemDataSo->ItemId(), "L2_Tool");
}

}  // namespace
}  // namespace game::testing
