/*
 * Tests the flash sale: when its periods end, which deal each set shows, and what paid refreshes,
 * card changes and purchases leave in the saved player data. The shop fixture sets the game clock
 * to 10:00 on 1 May 2024, and a test moves it to reach a later period. Start builds a new handler
 * over the same store, so a second call in one test plays a restart of the game.
 */
#include "game/MainGame/Shop/FlashSaleHandler.h"

#include <gtest/gtest.h>

#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "tests/game/MainGame/Shop/ShopTestSupport.h"
#include "tests/support/AnalyticsRecorder.h"

namespace game {
namespace {

using engine::DateTime;
using shoptest::Deal;

TEST(FlashSalePeriodTest, ThePeriodEndsOnMultiplesOfItsLengthFromLocalMidnight) {
    struct Case {
        DateTime now;
        int hours;
        DateTime end;
    };
    // With 6 hours, 13:20 lies in the block from 12:00 to 18:00, and 18:00 itself already belongs
    // to the next block. Five hours do not divide a day: 20:30 ends at 25:00, which is 01:00 on
    // the next day, and from there the count starts again at that day's midnight, giving 05:00.
    for (const Case& c : {Case{DateTime(2024, 5, 1, 13, 20, 0), 6, DateTime(2024, 5, 1, 18, 0, 0)},
                          Case{DateTime(2024, 5, 1, 18, 0, 0), 6, DateTime(2024, 5, 2, 0, 0, 0)},
                          Case{DateTime(2024, 5, 1, 20, 30, 0), 5, DateTime(2024, 5, 2, 1, 0, 0)},
                          Case{DateTime(2024, 5, 2, 1, 0, 0), 5, DateTime(2024, 5, 2, 5, 0, 0)}}) {
        SCOPED_TRACE(c.now.ToString());
        EXPECT_EQ(FlashSaleHandler::NextPeriodEnd(c.now, c.hours), c.end);
    }
}

class FlashSaleHandlerTest : public shoptest::ShopTest {
protected:
    FlashSaleHandler& Start() {
        FlashSaleHandler& handler = engine::GameObject::Create("Shop").AddComponent<FlashSaleHandler>();
        handler.flashSaleDataSO.totalDeals = 2;
        handler.flashSaleDataSO.refreshTimeInHour = 6;
        // The number after a set's name is the index of its starting deal: A begins with a0, B
        // with b1. All data has to be in place before Init, which chooses the deals from it.
        handler.flashSaleDataSO.flashSaleDealsDatas = {{"A", 0, {Deal("a0", 1), Deal("a1", 2)}},
                                                       {"B", 1, {Deal("b0", 1), Deal("b1", 3)}}};
        handler.rewardsData = {RewardData("Gem", 10), RewardData("Gem", 20), RewardData("Gem", 30)};
        handler.Init();
        return handler;
    }
    static std::vector<std::string> Shown(const FlashSaleHandler& handler) {
        std::vector<std::string> ids;
        for (const DealInfo& deal : handler.currentDealsInfo)
            ids.push_back(deal.dealId);
        return ids;
    }
};

TEST_F(FlashSaleHandlerTest, TheFirstStartShowsTheStartingDealsWithTheirSetsUntilThePeriodEnds) {
    FlashSaleHandler& handler = Start();
    EXPECT_EQ(Shown(handler), (std::vector<std::string>{"a0", "b1"}));
    EXPECT_EQ(handler.currentDealsInfo[1].setId, "B");
    // Six-hour periods counted from midnight put 10:00 in the one that ends at 12:00.
    EXPECT_EQ(handler.localData.NextDealTime(), DateTime(2024, 5, 1, 12, 0, 0));
    EXPECT_EQ(saves->GetFlashSalePlayerData()->dealPlayerDatas,
              (std::vector<LocalDealPlayerData>{{"a0", 1}, {"b1", 3}}));
}

TEST_F(FlashSaleHandlerTest, RefreshPricesGrowWithEachPaidRefreshAndStopAtTheLast) {
    FlashSaleHandler& handler = Start();
    std::vector<int> charged;
    for (int i = 0; i < 4; ++i) {
        // The price is read before each payment. Three payments use up 10, 20 and 30, and the
        // fourth reading stays on the last entry.
        charged.push_back(handler.GetCurrentRefreshReward().quantity);
        handler.OnRefreshPaid();
    }
    EXPECT_EQ(charged, (std::vector<int>{10, 20, 30, 30}));
    EXPECT_EQ(Shown(handler), (std::vector<std::string>{"a0", "b1"}));  // four rotations of two deals
}

TEST_F(FlashSaleHandlerTest, ThreeFreeChangesThenNoneUntilThePeriodEndsAndLogsTheReset) {
    FlashSaleHandler& handler = Start();
    // Selling the only a0 first shows that the card put in its place starts with its own stock and
    // inherits nothing.
    handler.ReduceStock("a0");
    handler.ChangeCard("A");
    EXPECT_EQ(handler.playerData.dealPlayerDatas->at(0), (LocalDealPlayerData{"a1", 2}));  // full stock
    handler.ChangeCard("A");
    handler.ChangeCard("B");
    EXPECT_FALSE(handler.CanChangeCards());
    EXPECT_EQ(saves->GetFlashSalePlayerData()->totalCardChanged, 3);

    AnalyticsRecorder analytics;
    handler.OnRefreshPaid();
    EXPECT_FALSE(handler.CanChangeCards());  // a refresh is no new period
    // One second past the end of the first period, so the handler's period end finds it over.
    SetNow(DateTime(2024, 5, 1, 12, 0, 1));
    handler.OnPeriodEnd();
    EXPECT_TRUE(handler.CanChangeCards());
    // The paid refresh above had moved the price on to 20; the new period takes it back to the
    // first entry.
    EXPECT_EQ(handler.GetCurrentRefreshReward().quantity, 10);
    EXPECT_EQ(analytics.EventNames(), (std::vector<std::string>{"Flash_Sale_Reset"}));
}

TEST_F(FlashSaleHandlerTest, AStartAfterThePeriodRotatesOnceAndKeepsNothingOfThePeriodBefore) {
    FlashSaleHandler& first = Start();
    first.ChangeCard("A");
    first.OnRefreshPaid();
    SetNow(DateTime(2024, 5, 3, 9, 0, 0));  // many periods later
    FlashSaleHandler& handler = Start();
    EXPECT_EQ(handler.playerData.totalCardChanged, 0);
    EXPECT_EQ(handler.GetCurrentRefreshReward().quantity, 10);
    // 09:00 lies in the block from 06:00 to 12:00, so the end follows from the present time and
    // not from the old end plus six hours.
    EXPECT_EQ(handler.localData.NextDealTime(), DateTime(2024, 5, 3, 12, 0, 0));
}

TEST_F(FlashSaleHandlerTest, ReduceStockAnswersTheStockLeftAndZeroForAnUnknownDeal) {
    FlashSaleHandler& handler = Start();
    EXPECT_EQ(handler.ReduceStock("b1"), 2);
    EXPECT_EQ(handler.ReduceStock("zz"), 0);
    // Index 1 is b1: its 3 became 2, and the call with the unknown id changed nothing in it.
    EXPECT_EQ(saves->GetFlashSalePlayerData()->dealPlayerDatas->at(1).availableStock, 2);
}

}  // namespace
}  // namespace game
