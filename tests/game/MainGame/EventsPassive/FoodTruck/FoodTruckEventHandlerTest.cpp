#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckEventHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/clock/Clocks.h"
#include "engine/clock/FakeClock.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckEndPopup.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckRaceView.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckRankView.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/BaseTaskTriggerData.h"
#include "game/MainGame/Managers/Helpers/CoroutineRunner.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "tests/game/MainGame/Reward/Managers/DataManagers/WalletSession.h"
#include "tests/support/AnalyticsRecorder.h"

namespace game {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

RaceData Race(int goal, std::vector<FoodTruckBotData> bots) {
    RaceData race;
    race.raceGoal = goal;
    race.raceRewardDataList = {{1, {{"Coin", 100}, {"Gem", 5}}}, {2, {{"Coin", 60}}}, {3, {{"Coin", 30}}}};
    race.foodTruckBotDataList = std::move(bots);
    return race;
}

FoodTruckBotData Bot(PlayerID id, std::vector<BotBehaviour> steps) {
    return {id, std::move(steps)};
}

// The event on from level 1, Friday 00:00 for two days, announced a day
// ahead: race 1 to 30 with two bots, race 2 to 60 with three bots that
// finish as soon as their first step begins.
std::shared_ptr<FoodTruckEventSO> Week() {
    auto asset = std::make_shared<FoodTruckEventSO>();
    asset->eventActivateData = {true, 1, engine::DayOfWeek::Friday, 0.0f, 48.0f};
    asset->announcementHour = 24;
    asset->raceDataList = {
        Race(30, {Bot(PlayerID::Bot1, {{0, 0, 10}, {60, 20, 40}}), Bot(PlayerID::Bot2, {{0, 0, 1}})}),
        Race(60, {Bot(PlayerID::Bot1, {{0, 60, 61}}), Bot(PlayerID::Bot2, {{0, 60, 61}}),
                  Bot(PlayerID::Bot3, {{0, 60, 61}})}),
    };
    return asset;
}

/// One run of the game's event side over a store that outlives it: the
/// wallet and the action bus, the saves, the handler with its week, and the
/// race view, rank view and end popup in the view registry (no popup queue:
/// a test opens a view itself, as the queue would).
struct Session {
    explicit Session(std::shared_ptr<FoodTruckEventSO> week) {
        engine::GameObject::Create("Routines").AddComponent<CoroutineRunner>();
        engine::GameObject::Create("Saves").AddComponent<GlobalDataSavingManager>();
        handler = &engine::GameObject::Create("FeatureManagers").AddComponent<FoodTruckEventHandler>();
        handler->_foodTruckEventSO = std::move(week);
        handler->botProfileDataSO = std::make_shared<const BotProfileDataSO>(
            BotProfileDataSO{{"Rosie", "Hugo", "Maple", "Otto"}, {"P", "A", "B", "C", "D"}});
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        raceView = &FoodTruckRaceView::Template(canvas);
        rankView = &FoodTruckRankView::Template(canvas);
        endPopup = &FoodTruckEndPopup::Template(canvas);
        GameplayUIManager* views = GameplayUIManager::Instance();
        views->views.insert(views->views.end(), {raceView, rankView, endPopup});
        views->MapViews();
    }

    testing::WalletSession wallet;  // first: its world holds everything below
    FoodTruckEventHandler* handler = nullptr;
    FoodTruckRaceView* raceView = nullptr;
    FoodTruckRankView* rankView = nullptr;
    FoodTruckEndPopup* endPopup = nullptr;
};

class FoodTruckEventHandlerTest : public ::testing::Test {
protected:
    FoodTruckEventHandlerTest() {
        engine::Prefs::Use(store);
        engine::Clock::Use(device);
        SetNow(DateTime(2024, 5, 3, 10, 0, 0, 0, DateTimeKind::Utc));  // Friday, ten hours into the window
        engine::Random::InitState(7);
        Start();
    }
    ~FoodTruckEventHandlerTest() override {
        session.reset();
        engine::Clock::Use(nullptr);
        engine::Prefs::Use(nullptr);
    }

    // A new start of the game at the moment the clock shows.
    void Start() {
        session.reset();
        session = std::make_unique<Session>(week);
        // The world's end cleared the game clock: it goes on where the device's clock stands.
        CustomTime::startTime = base_;
        CustomTime::startTick = 0;
        analytics.Install();
        handler().Init();
    }
    void SetNow(DateTime utc) {
        base_ = utc;
        CustomTime::startTime = utc;
        CustomTime::SetTickTime();
        millis_ = 0;
        device->SetMonotonicMillis(0);
    }
    void Pass(double seconds) {
        millis_ += static_cast<std::int64_t>(seconds * 1000.0);
        device->SetMonotonicMillis(millis_);
    }
    void SpendEnergy(int amount) {
        BaseTaskTriggerData spent;
        spent.value = amount;
        session->wallet.bus->InvokeAction(TaskID::EnergySpend, spent);
    }
    // The race view's opening as the queue makes it, then a frame for the lanes' first reports.
    void OpenRaceView() {
        session->raceView->OnOpenResponseReceived();
        session->wallet.engine.RunFrames(1);
    }
    FoodTruckEventHandler& handler() { return *session->handler; }
    const FoodTruckEventPlayerData& record() { return handler().PlayerData(); }
    FoodTruckEventPlayerData Saved() {
        return GlobalDataSavingManager::Instance()->GetFoodTruckEventPlayerData().value_or(
            FoodTruckEventPlayerData{});
    }
    int Sent(const std::string& name) {
        int count = 0;
        for (const std::string& event : analytics.EventNames())
            count += event == name ? 1 : 0;
        return count;
    }
    engine::json::Value Last(const std::string& name) {
        engine::json::Value found;
        for (const engine::json::Value& event : analytics.Events())
            if (event["event"] == name) found = event;
        return found;
    }
    int Coins() { return session->wallet.wallet->GetRewardValue("Coin"); }
    PlayerRaceData& Racer(int index) {
        return const_cast<PlayerRaceData&>(record().playerRaceDataList.at(static_cast<std::size_t>(index)));
    }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    std::shared_ptr<engine::FakeClock> device =
        std::make_shared<engine::FakeClock>(DateTime(2024, 5, 3, 10, 0, 0, 0, DateTimeKind::Utc));
    std::shared_ptr<FoodTruckEventSO> week = Week();
    AnalyticsRecorder analytics;
    std::unique_ptr<Session> session;
    std::int64_t millis_ = 0;
    DateTime base_;  // the game's UTC time at the device's millisecond 0
};

TEST(FoodTruckBotDataTest, ABotScoresTheDrawOfTheLastStepBegunAndNothingNewWithoutANewStep) {
    const FoodTruckBotData bot = Bot(PlayerID::Bot1, {{0, 0, 10}, {60, 20, 40}});
    struct Case {
        int s, score, last, low, high;  // the result lies in [low, high)
    } cases[] = {
        {30, 0, -1, 0, 10},    // the first step only
        {90, 0, -1, 20, 40},   // both begun: only the second's draw counts
        {90, 25, -1, 25, 40},  // never below the score
        {90, 7, 30, 20, 40},   // the second step began after the last rise
        {50, 7, 30, 7, 8},     // no step began since the rise at 30: the score as it is
        {90, 25, 60, 25, 26},  // the second step is the last rise's own
        {90, 45, -1, 45, 46},  // a step whose range is below the score gives its lower bound
    };
    engine::Random::InitState(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s * 1000 + c.score);
        for (int draw = 0; draw < 20; ++draw) {
            const int score = bot.GetExpectedScore(c.s, c.score, c.last);
            EXPECT_GE(score, c.low);
            EXPECT_LT(score, c.high);
        }
    }
    EXPECT_EQ(bot.GetNextUpdateSecond(90, 30), 60);
    EXPECT_EQ(bot.GetNextUpdateSecond(50, 30), 30);
}

TEST_F(FoodTruckEventHandlerTest, JoiningSeatsThePlayerFirstAndTheRacesBotsWithDistinctNamesAndPictures) {
    EXPECT_TRUE(record().isEventStart);
    handler().StartRace();
    ASSERT_EQ(record().playerRaceDataList.size(), 3u);
    EXPECT_EQ(Racer(0).playerID, PlayerID::You);
    EXPECT_EQ(Racer(0).avatarIndex, 0);
    EXPECT_EQ(Racer(1).playerID, PlayerID::Bot1);
    EXPECT_EQ(Racer(2).playerID, PlayerID::Bot2);
    EXPECT_NE(Racer(1).playerName, Racer(2).playerName);
    EXPECT_NE(Racer(1).avatarIndex, Racer(2).avatarIndex);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_GE(Racer(i).avatarIndex, 1);  // picture 0 is the player's
        EXPECT_EQ(Racer(i).LastUpdatedTimeInSec, -1);
    }
    EXPECT_EQ(Saved(), record());
}

TEST_F(FoodTruckEventHandlerTest, EnergySpentOnlyRaisesThePendingScoreUntilTheUpdateMovesItIn) {
    SpendEnergy(4);  // not racing: not counted
    EXPECT_EQ(record().remainToAddScore, 0);
    handler().StartRace();
    SpendEnergy(3);
    SpendEnergy(2);
    EXPECT_EQ(Saved().remainToAddScore, 5);
    EXPECT_EQ(handler().GetScoreAccordingToPlayerName(PlayerID::You), 0);
    handler().UpdatePlayersScore();
    EXPECT_EQ(handler().GetScoreAccordingToPlayerName(PlayerID::You), 5);
    EXPECT_EQ(Saved().remainToAddScore, 0);
    SpendEnergy(40);
    handler().UpdatePlayersScore();
    EXPECT_EQ(handler().GetScoreAccordingToPlayerName(PlayerID::You), 30);  // held at the goal
    EXPECT_EQ(Saved().playerNamesByRank, std::vector<PlayerID>{PlayerID::You});
}

TEST_F(FoodTruckEventHandlerTest, ABotRisesOnlyOnADrawAboveItsScoreAndNeverPastTheGoal) {
    handler().StartRace();
    Pass(30);
    handler().UpdatePlayersScore();
    EXPECT_LT(Racer(1).playerScore, 10);
    // Bot2's only step draws 0, which is no rise: the step stays to be drawn again.
    EXPECT_EQ(Racer(2).playerScore, 0);
    EXPECT_EQ(Racer(2).LastUpdatedTimeInSec, -1);
    Pass(60);
    handler().UpdatePlayersScore();
    EXPECT_GE(Racer(1).playerScore, 20);
    EXPECT_EQ(Racer(1).LastUpdatedTimeInSec, 90);
    week->raceDataList[0].foodTruckBotDataList[1].botBehaviour = {{0, 50, 70}};
    handler().UpdatePlayersScore();
    EXPECT_EQ(Racer(2).playerScore, 30);
    EXPECT_TRUE(
        record().playerNamesByRank.empty());  // bots join the podium only as the view shows them there
}

TEST_F(FoodTruckEventHandlerTest, RanksFollowTheRaceThePodiumAndTheScores) {
    EXPECT_EQ(handler().GetRankAccordingToPlayerName(PlayerID::You), 1);  // not racing
    EXPECT_EQ(handler().GetRankAccordingToPlayerName(PlayerID::Bot4), 1);
    handler().StartRace();
    Racer(1).playerScore = 12;
    Racer(2).playerScore = 4;
    SpendEnergy(4);
    handler().UpdatePlayersScore();  // Bot1 and Bot2 keep or raise their scores
    Racer(1).playerScore = 12;
    Racer(2).playerScore = 4;
    struct Case {
        PlayerID id;
        int rank;
    } byScore[] = {{PlayerID::Bot1, 1}, {PlayerID::You, 2}, {PlayerID::Bot2, 3}, {PlayerID::Bot3, -1}};
    for (const Case& c : byScore)
        EXPECT_EQ(handler().GetRankAccordingToPlayerName(c.id), c.rank) << static_cast<int>(c.id);
    // The same update brings the player and a bot to the goal: the player is recorded first.
    SpendEnergy(30);
    handler().UpdatePlayersScore();
    handler().OnPlayerReachedGoal(PlayerID::You);
    handler().OnPlayerReachedGoal(PlayerID::Bot2);
    EXPECT_EQ(record().playerNamesByRank, (std::vector<PlayerID>{PlayerID::You, PlayerID::Bot2}));
    EXPECT_EQ(handler().GetRankAccordingToPlayerName(PlayerID::Bot2), 2);
}

TEST_F(FoodTruckEventHandlerTest, TheStartIsReportedOnceWithTheTimeLeftInWholeHoursAndBucketedMinutes) {
    EXPECT_EQ(Sent("Food_Truck_Eligible"), 1);
    ASSERT_EQ(Sent("Food_Truck_Started"), 1);
    // Friday 10:00 of a window to Sunday 00:00: 38 hours, 2280 minutes.
    EXPECT_EQ(Last("Food_Truck_Started")["parameters"]["Hours"], "38");
    EXPECT_EQ(Last("Food_Truck_Started")["parameters"]["Minute"], "60");
    Start();
    EXPECT_EQ(Sent("Food_Truck_Started"), 1);
}

TEST_F(FoodTruckEventHandlerTest, ThreeBotsAtTheGoalFirstEndTheWeekWithNoFurtherRace) {
    handler().StartRace();
    for (PlayerID bot : {PlayerID::Bot1, PlayerID::Bot2, PlayerID::Bot1, PlayerID::Bot3})
        handler().OnPlayerReachedGoal(bot);
    handler().OnPlayerReachedGoal(PlayerID::You);  // a full podium takes no one
    EXPECT_EQ(record().playerNamesByRank.size(), 3u);
    EXPECT_TRUE(handler().IsPlayerLost());
    handler().CheckForEndRace();
    ASSERT_EQ(Sent("Food_Truck_Race_Lost"), 1);
    EXPECT_EQ(Last("Food_Truck_Race_Lost")["parameters"]["Lost By"], "Bot");
    EXPECT_TRUE(Saved().isEventEnd);
    session->endPopup->OnOpenResponseReceived();
    EXPECT_EQ(session->endPopup->descriptionText.Get()->text(), "Try harder next time!");  // no race won
    EXPECT_EQ(Saved().CurrentRaceIndex, 1);
    EXPECT_FALSE(handler().IsPlayerParticipateInRace());
    handler().StartRace();  // nothing more this week
    Start();
    EXPECT_FALSE(handler().IsPlayerParticipateInRace());
    EXPECT_TRUE(record().isEventEnd);
}

TEST_F(FoodTruckEventHandlerTest, APodiumFinishPaysAtTheTapOnceEvenAcrossAKillBeforeIt) {
    handler().StartRace();
    SpendEnergy(30);
    handler().UpdatePlayersScore();
    const int coins = Coins();
    handler().CheckForEndRace();
    session->rankView->OnOpenResponseReceived();  // the queue opens it
    EXPECT_EQ(session->rankView->rank, 1);
    EXPECT_EQ(session->rankView->rewardDatas.size(), 2u);
    EXPECT_EQ(Coins(), coins);  // shown, not paid

    Start();  // killed before the tap: the next opening finds the same finish
    EXPECT_TRUE(handler().IsPlayerParticipateInRace());
    handler().CheckForEndRace();
    session->rankView->OnOpenResponseReceived();
    EXPECT_EQ(Coins(), coins);
    session->rankView->OnTapToClaim();
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Saved().CurrentRaceIndex, 1);
    EXPECT_FALSE(Saved().isEventEnd);
    ASSERT_EQ(Sent("Food_Truck_Race_Completed"), 1);
    EXPECT_EQ(Last("Food_Truck_Race_Completed")["parameters"]["Race"], "1");
    EXPECT_EQ(Last("Food_Truck_Race_Completed")["parameters"]["Rank"], "1");
    session->rankView->OnTapToClaim();  // a second tap while it flies
    handler().CheckForEndRace();        // and a late end check
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Sent("Food_Truck_Race_Completed"), 1);
    EXPECT_EQ(Sent("Food_Truck_Race_Lost"), 0);
}

TEST_F(FoodTruckEventHandlerTest, WinningTheLastRaceEndsTheWeekWithThePromiseOfTheNext) {
    week->raceDataList.resize(1);
    handler().StartRace();
    SpendEnergy(30);
    handler().UpdatePlayersScore();
    handler().CheckForEndRace();
    session->rankView->OnOpenResponseReceived();
    session->rankView->OnTapToClaim();
    EXPECT_TRUE(Saved().isEventEnd);
    session->endPopup->OnOpenResponseReceived();
    EXPECT_EQ(session->endPopup->descriptionText.Get()->text(),
              "The contest will be back again with more challenges!");
    EXPECT_EQ(Sent("Food_Truck_Race_Lost"), 0);  // a win is no loss
}

TEST_F(FoodTruckEventHandlerTest, TheWindowOverOffThePodiumEndsTheRaceOncePerOpening) {
    handler().StartRace();
    SpendEnergy(6);
    Pass(38 * 3600 + 60);  // past Sunday 00:00
    Start();               // the race view is queued at once; the queue opens it
    OpenRaceView();
    session->wallet.engine.Advance(4.0);  // every truck has driven and stopped: ten reports
    EXPECT_EQ(Saved().CurrentRaceIndex, 1);
    ASSERT_EQ(Sent("Food_Truck_Race_Lost"), 1);
    EXPECT_EQ(Last("Food_Truck_Race_Lost")["parameters"]["Lost By"], "Time");
    EXPECT_TRUE(Saved().isEventEnd);
    EXPECT_TRUE(session->endPopup->isPlayerFail);  // no race won this week
}

TEST_F(FoodTruckEventHandlerTest, TheEndCheckFirstRunsAtTheFifthReportOfAnOpening) {
    handler().StartRace();
    SpendEnergy(15);
    Pass(38 * 3600 + 60);  // the window over: every end check would end the race
    session->raceView->OnOpenResponseReceived();
    // The lanes whose scores did not change (Bot2 and the two empty ones) report once at once.
    EXPECT_EQ(Sent("Food_Truck_Race_Lost"), 0);
    EXPECT_TRUE(handler().IsPlayerParticipateInRace());
    session->wallet.engine.RunFrames(1);  // their zero-length moves complete: reports four to six
    EXPECT_EQ(Sent("Food_Truck_Race_Lost"), 1);
    EXPECT_EQ(Saved().CurrentRaceIndex, 1);
}

TEST_F(FoodTruckEventHandlerTest,
       ATruckStartsAfterTheDelayInRealTimeAndDrivesForOneAndAHalfToTwoAndAHalfSeconds) {
    handler().StartRace();
    SpendEnergy(15);
    FoodTruckRacePlayerView& lane = *session->raceView->_foodTruckRacePlayerViewList[0].Get();
    engine::Transform& truck = lane.trolleyTransform.Get()->transform();
    const float start = truck.localPosition().y;
    const float half = start + 0.5f * (lane.endPosition.Get()->transform().localPosition().y - start);
    engine::Time::SetTimeScale(0.5f);  // the delay is real time; the drive keeps the game's
    session->raceView->OnOpenResponseReceived();
    session->wallet.engine.Advance(0.8);
    EXPECT_FLOAT_EQ(truck.localPosition().y, start);
    session->wallet.engine.Advance(0.1);
    engine::Time::SetTimeScale(1.0f);
    session->wallet.engine.Advance(1.45);
    EXPECT_GT(truck.localPosition().y, start);
    EXPECT_LT(truck.localPosition().y, half);  // 1.5 s at the least
    session->wallet.engine.Advance(1.05);
    EXPECT_FLOAT_EQ(truck.localPosition().y, half);  // 2.5 s at the most
    EXPECT_EQ(lane.playerScore.Get()->text(), "15");
    EXPECT_EQ(record().CurrentRaceIndex, 0);  // the race goes on
}

}  // namespace
}  // namespace game
