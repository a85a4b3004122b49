#include "game/MainGame/Shop/DailyDealsHandler.h"

#include <gtest/gtest.h>

#include "tests/game/MainGame/Shop/ShopTestSupport.h"

namespace game {
namespace {

using engine::DateTime;
using shoptest::Deal;

class DailyDealsHandlerTest : public shoptest::ShopTest {
protected:
    /// One start of the game: a new handler over the same store.
    DailyDealsHandler& Start(std::vector<DailyDealsDataSO> sets) {
        DailyDealsHandler& handler = engine::GameObject::Create("Shop").AddComponent<DailyDealsHandler>();
        handler.dailyDealsDataSos = std::move(sets);
        handler.Init();
        return handler;
    }
    static std::vector<DailyDealsDataSO> Sets() {
        return {{"A", {Deal("a0", 3), Deal("a1", 3), Deal("a2", 3)}}, {"B", {Deal("b0", 1)}}};
    }
    std::vector<int> Positions(const DailyDealsHandler& handler) const {
        std::vector<int> positions;
        for (const LocalDealsDetails& entry : handler.localData.dealsList)
            positions.push_back(entry.index);
        return positions;
    }
};

TEST_F(DailyDealsHandlerTest, TheFirstStartShowsEverySetsFirstDealWithFullStockUntilTheNextMidnight) {
    DailyDealsHandler& handler = Start(Sets());
    EXPECT_EQ(Positions(handler), (std::vector<int>{0, 0}));
    EXPECT_EQ(handler.currentDealsInfo[0].dealId, "a0");
    EXPECT_EQ(handler.dealPlayerDataArr, (std::vector<LocalDealPlayerData>{{"a0", 3}, {"b0", 1}}));
    EXPECT_EQ(handler.localData.NextDealTime(), DateTime(2024, 5, 2, 0, 0, 0));
    EXPECT_EQ(saves->GetDailyDealsPlayerData(), handler.dealPlayerDataArr);
}

TEST_F(DailyDealsHandlerTest, EachStartOnALaterDayMovesEverySetByOneDealWhateverTheDaysAway) {
    Start(Sets());
    std::vector<std::string> shown;
    for (DateTime day :
         {DateTime(2024, 5, 2, 9, 0, 0), DateTime(2024, 5, 9, 9, 0, 0), DateTime(2024, 5, 10, 1, 0, 0)}) {
        SetNow(day);
        shown.push_back(Start(Sets()).currentDealsInfo[0].dealId);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"a1", "a2", "a0"}));
}

TEST_F(DailyDealsHandlerTest, StockBoughtTodayIsKeptByARestartTheSameDay) {
    DailyDealsHandler& first = Start(Sets());
    EXPECT_EQ(first.ReduceStock("a0"), 2);
    EXPECT_EQ(first.ReduceStock("a0"), 1);
    SetNow(DateTime(2024, 5, 1, 23, 0, 0));
    DailyDealsHandler& again = Start(Sets());
    EXPECT_EQ(again.dealPlayerDataArr[0], (LocalDealPlayerData{"a0", 1}));
    EXPECT_EQ(saves->GetDailyDealsPlayerData()->front(), (LocalDealPlayerData{"a0", 1}));
}

TEST_F(DailyDealsHandlerTest, ReduceStockHasNoFloorAndAnswersZeroForAnUnknownDeal) {
    DailyDealsHandler& handler = Start(Sets());
    EXPECT_EQ(handler.ReduceStock("b0"), 0);
    EXPECT_EQ(handler.ReduceStock("b0"), -1);
    EXPECT_EQ(saves->GetDailyDealsPlayerData()->at(1).availableStock, -1);
    EXPECT_EQ(handler.ReduceStock("nope"), 0);
}

TEST_F(DailyDealsHandlerTest, AnAdPaidCardTakesOneOfItsStockOnlyWhileItIsShownWithStockLeft) {
    DailyDealsHandler& handler = Start(Sets());
    struct Case {
        const char* dealId;
        bool taken;
        int left;  // of that deal afterwards; -1: not shown
    } cases[] = {{"a0", true, 2}, {"b0", true, 0}, {"b0", false, 0}, {"a1", false, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dealId);
        EXPECT_EQ(handler.TakeStockOf(c.dealId), c.taken);
        int left = -1;
        const std::vector<LocalDealPlayerData> saved =
            saves->GetDailyDealsPlayerData().value_or(handler.dealPlayerDataArr);
        for (const LocalDealPlayerData& record : saved)
            if (record.dealId == c.dealId) left = record.availableStock;
        EXPECT_EQ(left, c.left);
    }
}

TEST_F(DailyDealsHandlerTest, ARotationWhileRunningRestoresEveryStockAndAimsAtTheNextMidnight) {
    DailyDealsHandler& handler = Start(Sets());
    handler.ReduceStock("b0");
    SetNow(DateTime(2024, 5, 2, 0, 0, 1));
    handler.OnTimerEnd();
    EXPECT_EQ(Positions(handler), (std::vector<int>{1, 0}));
    EXPECT_EQ(handler.dealPlayerDataArr, (std::vector<LocalDealPlayerData>{{"a1", 3}, {"b0", 1}}));
    EXPECT_EQ(handler.localData.NextDealTime(), DateTime(2024, 5, 3, 0, 0, 0));
}

TEST_F(DailyDealsHandlerTest, ANewSetStartsAtItsFirstDealAndTheOthersKeepTheirPlace) {
    SetNow(DateTime(2024, 5, 1, 10, 0, 0));
    Start(Sets());
    SetNow(DateTime(2024, 5, 2, 10, 0, 0));
    Start(Sets());  // A at 1
    std::vector<DailyDealsDataSO> more = Sets();
    more.push_back({"C", {Deal("c0", 2), Deal("c1", 2)}});
    DailyDealsHandler& handler = Start(more);  // same day: nothing rotates
    EXPECT_EQ(Positions(handler), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(handler.currentDealsInfo[2].dealId, "c0");
}

TEST_F(DailyDealsHandlerTest, RemainingRefreshTimeCountsToTheNextLocalMidnight) {
    DailyDealsHandler& handler = Start(Sets());
    SetNow(DateTime(2024, 5, 1, 23, 59, 30));
    EXPECT_EQ(handler.GetRemainingRefreshTime().TotalSeconds(), 30.0);
}

TEST_F(DailyDealsHandlerTest, ADamagedScheduleStartsAnewAtTheFirstDeals) {
    engine::Prefs::SetString(DailyDealsHandler::kScheduleKey, "{\"nextDealTime\":");
    DailyDealsHandler& handler = Start(Sets());
    EXPECT_EQ(Positions(handler), (std::vector<int>{0, 0}));
}

}  // namespace
}  // namespace game
