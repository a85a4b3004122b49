#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/RemoteConfigService.h"
#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/DataManagement/Records/BalloonRisePlayerData.h"
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseEventButton.h"
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseHandler.h"
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRisePopup.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventTokenCollectAnimation.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/SpawnItemByEnergyTriggerData.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/IStorageItem.h"
#include "game/MainGame/Gameplay/Spiral.h"
#include "game/MainGame/LumaroMeta/Scripts/TaskView.h"
#include "game/MainGame/Reward/Managers/DataManagers/CharacterDataHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Systems/Storage/GameStorageHandler.h"
#include "game/MainGame/UI/RewardViews/CommonRewardView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "tests/e2e/LiveEventRun.h"

namespace {

namespace fs = std::filesystem;
using game::BalloonRiseHandler;
using game::BalloonRisePlayerData;

constexpr const char* kPopup = "GameplayCanvas/BalloonRisePopup";
constexpr const char* kGo = "GameplayCanvas/BalloonRisePopup/Panel/GoButton";
constexpr const char* kWidget =
    "CoreGameplay/BoardCanvas/GameplayView/Places/SideStrip/BalloonRiseProgressView";

/// The whole game in-process on a Wednesday morning, with Balloon Rise
/// switched on from level 1 by the remote configuration (a run from
/// Wednesday 00:00 for three days), or off when the test restarts it so.
class BalloonRiseE2ETest : public LiveEventRun {
protected:
    BalloonRiseE2ETest()
        : LiveEventRun(
              {{"balloonriseconfig",
                R"({"isEnable":true,"unlockLevel":1,"startDay":3,"startOffset":0,"duration":72})"}}) {
        Start(true);
    }

    /// From the start popup at the home into the board, where the widget shows.
    void EnterFromPopup() {
        ASSERT_TRUE(RunUntil([&] { return Active(kGo); }));
        harness->RunGameSeconds(1.0);
        TapPath(kGo);
        ASSERT_TRUE(RunUntil([&] { return Active(kWidget); }, 10.0));
        harness->RunGameSeconds(1.0);
    }

    static BalloonRiseHandler& Event() { return *BalloonRiseHandler::Instance(); }
    static BalloonRisePlayerData Stored() {
        return engine::json::Read<BalloonRisePlayerData>(
            engine::Prefs::GetString(game::PrefsKeys::BALLOON_RISE_EVENT_PLAYER_DATA));
    }
    /// An energy spawn from the source on cell, as the board raises it.
    static void Spawn(game::Cell& source) {
        game::SpawnItemByEnergyTriggerData trigger;
        trigger.energySpendCell = &source;
        Event().OnTaskUpdate(trigger);
    }
};

TEST_F(BalloonRiseE2ETest, ThreeEnergySpawnsMakeABalloonBesideTheThirdSourceAndAFullBoardSendsItToTheGifts) {
    EnterFromPopup();
    EXPECT_TRUE(Stored().isPlayerParticipated);
    EXPECT_TRUE(BalloonRiseHandler::EventButton()->gameObject().activeSelf());
    std::vector<game::Cell*> empty = EmptyCells();
    ASSERT_GE(empty.size(), 3u);
    game::Cell& third = *empty.back();
    Spawn(*empty[0]);
    game::BaseTaskTriggerData plain;  // a trigger of another kind only counts
    Event().OnTaskUpdate(plain);
    EXPECT_EQ(Stored().TaskPoint, 2);
    EXPECT_EQ(OnBoard("L1_Balloon"), 0);
    game::Cell* expected = game::Spiral::GetNearestEmptyCell(third);
    Spawn(third);
    harness->RunGameSeconds(1.0);
    ASSERT_NE(expected, nullptr);
    ASSERT_NE(expected->GetBaseItem(), nullptr);
    EXPECT_EQ(expected->GetBaseItem()->ItemId(), "L1_Balloon");
    EXPECT_EQ(Stored().TaskPoint, 0);

    // A full board: the next balloon waits among the gifts, shown once.
    for (game::Cell* cell : EmptyCells())
        Place("L1_Seed", *cell);
    ASSERT_TRUE(EmptyCells().empty());
    const int gifts = Gifts().GetItemCount("L1_Balloon");
    for (int i = 0; i < 3; ++i)
        Spawn(third);
    EXPECT_EQ(Gifts().GetItemCount("L1_Balloon"), gifts + 1);
    ASSERT_TRUE(RunUntil([] { return RewardSlots() > 0; }, 3.0));
    EXPECT_EQ(RewardSlots(), 1);
}

TEST_F(BalloonRiseE2ETest, ACollectedBalloonSavesItsPointsAndItsFreedCellInTheTapAndFliesFiveTokens) {
    EnterFromPopup();
    game::Cell& cell = *EmptyCells().front();
    ASSERT_NE(Place("L2_Balloon", cell), nullptr);
    harness->RunGameSeconds(0.5);
    const std::string path = "CoreGameplay/BoardParent/Board/" + cell.gameObject().name();
    TapPath(path);
    harness->RunGameSeconds(0.3);
    TapPath(path);
    // The tap's frame wrote both: the pool and the board without the balloon.
    EXPECT_EQ(Stored().remainingPointToAdd, 12);
    EXPECT_EQ(engine::Prefs::GetString(game::PrefsKeys::Sync_PlayerData).find("L2_Balloon"),
              std::string::npos);
    std::vector<game::DogRescueEventTokenCollectAnimation*> flights =
        harness->world().FindObjectsOfType<game::DogRescueEventTokenCollectAnimation>();
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0]->Count(), 5);
    ASSERT_TRUE(RunUntil(
        [&] {
            return harness->world().FindObjectsOfType<game::DogRescueEventTokenCollectAnimation>().empty();
        },
        6.0));
    EXPECT_EQ(OnBoard("L2_Balloon"), 0);
}

TEST_F(BalloonRiseE2ETest, AClaimPassingTwoMilestonesPaysBothInOneRewardsViewInOneFrame) {
    EnterFromPopup();
    const int coins = game::DataManager::Coin();
    const int energy = game::DataManager::Energy();
    Event().OnCollectItem(35);  // past 10 and 30
    TapPath(std::string(kWidget) + "/ProgressButton");
    // The rope fills through two rows; the rewards wait behind the popup until it closes.
    ASSERT_TRUE(RunUntil([&] { return Active(kPopup); }));
    harness->RunGameSeconds(6.0);
    EXPECT_FALSE(Active(kRewardClaim));
    EXPECT_EQ(game::GameplayUIManager::TryGetView<game::BalloonRisePopup>()
                  ->_mileStoneViewList.back()
                  .Get()
                  ->Fill(),
              1.0f);
    TapPath(std::string(kPopup) + "/Panel/CloseButton");
    ASSERT_TRUE(RunUntil([&] { return Active(kRewardClaim); }, 5.0));
    // Milestone 1 pays 20 coins, milestone 2 20 energy and 20 coins: two merged entries.
    EXPECT_EQ(RewardSlots(), 2);
    EXPECT_EQ(game::DataManager::Coin(), coins);  // paid when the view closes
    harness->RunGameSeconds(1.0);
    TapPath(kRewardClaim);
    ASSERT_TRUE(RunUntil([] { return !RewardViewOpen(); }, 5.0));
    harness->RunGameSeconds(0.5);
    EXPECT_EQ(game::DataManager::Coin(), coins + 40);
    EXPECT_EQ(game::DataManager::Energy(), energy + 20);
    BalloonRisePlayerData record = Stored();
    EXPECT_EQ(record.lastClaimedMilestoneLevel, 2);
    EXPECT_EQ(record.progressPoint, 35);
    EXPECT_EQ(record.remainingPointToAdd, 0);
    std::ifstream in(data / "save/analytics-events.jsonl");
    std::vector<std::string> milestones;
    for (std::string line; std::getline(in, line);) {
        engine::json::Value event = engine::json::Parse(line);
        if (event.value("event", "") == "BalloonFlight_Milestone_Completed")
            milestones.push_back(event["parameters"].dump());
    }
    ASSERT_EQ(milestones.size(), 2u);
    EXPECT_NE(milestones[0].find("\"1\""), std::string::npos) << milestones[0];
    EXPECT_NE(milestones[1].find("\"2\""), std::string::npos) << milestones[1];
}

TEST_F(BalloonRiseE2ETest, LeftoverBalloonsAreConvertedOnceWhereverTheyAre) {
    EnterFromPopup();
    std::vector<game::Cell*> empty = EmptyCells();
    Place("L1_Balloon", *empty[0]);
    game::BaseItem* stored = Place("L1_Balloon", *empty[1]);
    stored->ResetCell();
    dynamic_cast<game::IStorageItem*>(stored)->OnEnterStorage();
    game::GameStorageHandler::Instance()->OnDropItem(0, stored, {});
    game::DataManager::Instance()->AddRewardValue(game::RewardData(std::string("L1_Balloon"), 1), true);
    game::BoardManager::Instance()->SaveBoardData();
    ASSERT_EQ(BalloonRiseHandler::GetTotalEventItemCount("L1_Balloon"), 3);

    // Points to the top open the popup's end view; claiming the last milestone
    // ends the run while the board is open, and the leftovers are converted at once.
    const int coins = game::DataManager::Coin();
    Event().OnCollectItem(400);
    ASSERT_TRUE(RunUntil([&] { return Active(kPopup); }));
    harness->RunGameSeconds(18.0);  // eight rows of rope
    TapPath(std::string(kPopup) + "/Panel/CloseButton");
    ASSERT_TRUE(RunUntil([&] { return Active(kRewardClaim); }, 5.0));
    harness->RunGameSeconds(1.0);
    TapPath(kRewardClaim);
    ASSERT_TRUE(RunUntil([&] { return Stored().isEventEnd; }, 5.0));
    EXPECT_EQ(game::DataManager::Coin(), coins + 440 + 15);  // the milestones' coins and 3 × 5
    EXPECT_FALSE(Stored().canReplaceEventItem);
    EXPECT_EQ(BalloonRiseHandler::GetTotalEventItemCount("L1_Balloon"), 0);
    EXPECT_EQ(OnBoard("L1_Balloon"), 0);
    ASSERT_TRUE(RunUntil([] { return RewardSlots() > 0; }, 5.0));
    EXPECT_EQ(RewardSlots(), 1);
    // The milestones' flights hold taps until they have landed.
    ASSERT_TRUE(RunUntil([] { return game::FxItemFactory::RunningCount() == 0; }, 5.0));
    harness->RunGameSeconds(0.5);
    TapPath(kRewardClaim);
    ASSERT_TRUE(RunUntil([] { return !RewardViewOpen(); }, 5.0));

    // Neither a second board entry nor a restart pays again.
    const int after = game::DataManager::Coin();
    LeaveBoard();
    EnterFromHome();
    EXPECT_EQ(game::DataManager::Coin(), after);
    Start(true);
    EnterFromHome();
    EXPECT_EQ(game::DataManager::Coin(), after);
}

TEST_F(BalloonRiseE2ETest, WithoutTheScheduleTheSavedRunAndTheBalloonsWaitForTheNextStart) {
    EnterFromPopup();
    Event().OnCollectItem(7);
    game::Cell& cell = *EmptyCells().front();
    Place("L3_Balloon", cell);
    game::BoardManager::Instance()->SaveBoardData();
    const std::string saved = engine::Prefs::GetString(game::PrefsKeys::BALLOON_RISE_EVENT_PLAYER_DATA);

    Start(false);  // no remote schedule this time
    EXPECT_FALSE(Event().IsEventAvailable());
    ASSERT_NE(BalloonRiseHandler::EventButton(), nullptr);
    EXPECT_FALSE(BalloonRiseHandler::EventButton()->gameObject().activeSelf());
    EnterFromHome();
    EXPECT_FALSE(Active(kWidget));
    EXPECT_EQ(engine::Prefs::GetString(game::PrefsKeys::BALLOON_RISE_EVENT_PLAYER_DATA), saved);
    EXPECT_EQ(OnBoard("L3_Balloon"), 1);
    // A balloon collected meanwhile joins the saved pool and changes nothing else.
    Event().OnCollectItem(30);
    BalloonRisePlayerData record = Stored();
    EXPECT_EQ(record.remainingPointToAdd, 37);
    EXPECT_TRUE(record.isPlayerParticipated);

    Start(true);
    EXPECT_EQ(Stored().remainingPointToAdd, 37);
    EXPECT_TRUE(Stored().isPlayerParticipated);
}

}  // namespace
