/*
 * Walks a daily reward calendar through game dates and checks the saved record after each step.
 * Initialize loads or creates the record and makes a day ready when the date is new; ClaimReward
 * then takes that day and, after the last one, moves on to the next calendar. The record holds its
 * own copy of the running calendar, so later changes to the asset wait for the next round. The
 * tests move the game clock, call Initialize again as a new date would, and compare the store with
 * what the manager answers.
 */
#include "game/MainGame/Features/DailyReward/DailyRewardManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/clock/Clocks.h"
#include "engine/clock/FakeClock.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/TimerUtility/TimeHandler.h"
#include "tests/game/MainGame/Reward/Managers/DataManagers/WalletSession.h"

namespace game {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

// A calendar of `days` days whose day d pays d + 1 of `id`.
DailyRewardDataSet Calendar(int days, const std::string& id) {
    DailyRewardDataSet set;
    for (int day = 0; day < days; ++day)
        set.dayRewardDatas.push_back({{RewardData(id, day + 1)}});
    return set;
}

/// The manager over a wallet and a store, with two calendars of seven days
/// (coins, then gems) from level 5, on a game clock the test moves day by day.
class DailyRewardManagerTest : public ::testing::Test {
protected:
    DailyRewardManagerTest() {
        engine::Prefs::Use(nullptr);
        engine::Clock::Use(device);
        session = std::make_unique<testing::WalletSession>();
        engine::GameObject::Create("Saves").AddComponent<GlobalDataSavingManager>();
        asset->isDailyRewardEnabled = true;
        asset->unlockLevel = 5;
        asset->dailyRewardDataSet = {Calendar(7, "Coin"), Calendar(7, "Gem")};
        manager = &engine::GameObject::Create("Features").AddComponent<DailyRewardManager>();
        manager->_dailyRewardDataSO = asset;
        // Level and date are set last, once the session and the asset exist. Initialize is left to
        // each test, so that a test can first change the level, the asset or the stored record.
        SetLevel(5);
        OnDate(1);
    }
    ~DailyRewardManagerTest() override {
        // The session is torn down before the clock and store are swapped out, so its objects do
        // not outlive the setup they ran with.
        session.reset();
        engine::Clock::Use(nullptr);
        engine::Prefs::Use(nullptr);
    }

    void SetLevel(int level) {
        // The wallet adds amounts, so the difference is passed: going from level 5 to 4 adds -1.
        session->wallet->AddRewardValue("XP Level", level - DataManager::ExperienceLevel(), false);
    }
    // Morning of that day of May 2024 on the game clock.
    void OnDate(int day) {
        CustomTime::startTime = DateTime(2024, 5, day, 8, 0, 0, 0, DateTimeKind::Utc);
        CustomTime::SetTickTime();
    }
    // Claims today's day the way the calendar does: a new date's Initialize, then the claim.
    void ClaimOn(int day) {
        OnDate(day);
        manager->Initialize();
        // A fatal assertion in a helper returns from the helper alone, so the claim is skipped but
        // the calling test goes on; the day in the message tells which step failed.
        ASSERT_TRUE(manager->IsRewardAvailable()) << "day " << day;
        manager->ClaimReward();
    }
    static DailyRewardPlayerData Stored() {
        return engine::json::Read<DailyRewardPlayerData>(
            engine::Prefs::GetString(PrefsKeys::DAILY_REWARD_PLAYER_DATA));
    }
    static void Store(const std::string& text) {
        engine::Prefs::SetString(PrefsKeys::DAILY_REWARD_PLAYER_DATA, text);
    }
    const DailyRewardPlayerData& Record() const { return *manager->PlayerData(); }

    std::shared_ptr<engine::FakeClock> device =
        std::make_shared<engine::FakeClock>(DateTime(2024, 5, 1, 8, 0, 0, 0, DateTimeKind::Utc));
    std::unique_ptr<testing::WalletSession> session;
    std::shared_ptr<DailyRewardDataSO> asset = std::make_shared<DailyRewardDataSO>();
    DailyRewardManager* manager = nullptr;
    // Captures the log during the test, so that the error reported for a damaged record can be
    // checked.
    engine::LogCapture log;
};

TEST_F(DailyRewardManagerTest, BelowTheUnlockLevelNothingIsLoadedOrStored) {
    SetLevel(4);
    manager->Initialize();
    EXPECT_FALSE(manager->PlayerData().has_value());
    EXPECT_FALSE(manager->IsRewardAvailable());
    EXPECT_FALSE(engine::Prefs::HasKey(PrefsKeys::DAILY_REWARD_PLAYER_DATA));
}

TEST_F(DailyRewardManagerTest, TheFirstRunAtTheUnlockLevelMakesDayOneReadyAndALevelUpThatDateChangesNothing) {
    manager->Initialize();
    const DailyRewardPlayerData stored = Stored();
    EXPECT_EQ(stored.dailyRewardDataSetIndex, 0);
    EXPECT_EQ(stored.lastClaimedDay, 0);
    EXPECT_TRUE(stored.IsRewardReady);
    // The date is written when the day becomes ready, before any claim. That is how a second
    // Initialize on the same date knows not to make another day ready.
    EXPECT_EQ(stored.lastClaimDate, TimeHandler::TodayDateText());
    EXPECT_EQ(stored.dailyRewardDayDatas.size(), 7u);
    EXPECT_TRUE(manager->IsRewardAvailable());

    manager->ClaimReward();
    EXPECT_EQ(Stored().lastClaimedDay, 1);
    EXPECT_FALSE(Stored().IsRewardReady);
    SetLevel(6);
    manager->Initialize();  // a level-up on the same date
    EXPECT_FALSE(manager->IsRewardAvailable());
    EXPECT_EQ(Stored().lastClaimedDay, 1);
    manager->ClaimReward();  // nothing ready: never a second claim
    EXPECT_EQ(Stored().lastClaimedDay, 1);
}

TEST_F(DailyRewardManagerTest, MissedDaysWaitAndAnUnclaimedDayIsOfferedAgain) {
    ClaimOn(1);
    OnDate(2);
    manager->Initialize();  // ready, but the player closes the calendar
    OnDate(7);              // five dates away
    manager->Initialize();
    EXPECT_TRUE(manager->IsRewardAvailable());
    // GetDay counts from 0, so 1 is the second day, the one left unclaimed on 2 May. The dates in
    // between neither skip days nor restart the calendar.
    EXPECT_EQ(manager->GetDay(), 1);
    EXPECT_EQ(manager->CurrentSet(), 0);
}

TEST_F(DailyRewardManagerTest, TheLastDayOfACalendarStartsTheNextAndTheLastCalendarWrapsToTheFirst) {
    for (int day = 1; day <= 7; ++day)
        ClaimOn(day);
    EXPECT_EQ(Stored().dailyRewardDataSetIndex, 1);
    EXPECT_EQ(Stored().lastClaimedDay, 0);
    ASSERT_FALSE(manager->GetDailyRewardDatas().empty());
    // The next calendar is already in place right after the last claim, without another
    // Initialize.
    EXPECT_EQ(manager->GetDailyRewardDatas()[0].rewards.at(0), RewardData("Gem", 1));
    for (int day = 8; day <= 14; ++day)
        ClaimOn(day);
    // There are two calendars, so the one after index 1 is index 0 again, and the coin calendar is
    // copied anew.
    EXPECT_EQ(Stored().dailyRewardDataSetIndex, 0);
    EXPECT_EQ(Stored().lastClaimedDay, 0);
    EXPECT_EQ(manager->GetDailyRewardDatas()[0].rewards.at(0), RewardData("Coin", 1));
}

TEST_F(DailyRewardManagerTest, ARemoteChangeOfTheRunningCalendarReachesThePlayerOnlyWithTheNextRound) {
    ClaimOn(1);
    asset->dailyRewardDataSet[0] = Calendar(3, "Energy");
    OnDate(2);
    manager->Initialize();
    // The asset now has three energy days, yet the player still sees the seven coin days copied
    // into the record when the round began.
    ASSERT_EQ(manager->GetDailyRewardDatas().size(), 7u);
    EXPECT_EQ(manager->GetDailyRewardDatas()[1].rewards.at(0), RewardData("Coin", 2));
}

TEST_F(DailyRewardManagerTest, ACalendarListThatShrankUnderTheSavedIndexWrapsToTheFirstCalendar) {
    struct Case {
        int savedIndex;
        int calendars;
    } cases[] = {{1, 1}, {5, 2}, {-1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedIndex);
        asset->dailyRewardDataSet = {Calendar(7, "Coin"), Calendar(7, "Gem")};
        asset->dailyRewardDataSet.resize(static_cast<std::size_t>(c.calendars));
        // The copied calendar has two days with one claimed, so a single claim finishes the round
        // and shows which index follows the corrected one.
        DailyRewardPlayerData record(Calendar(2, "Note"));
        record.dailyRewardDataSetIndex = c.savedIndex;
        record.lastClaimedDay = 1;
        record.lastClaimDate = "an earlier day";
        Store(engine::json::Write(record));
        OnDate(20);
        manager->Initialize();
        EXPECT_EQ(manager->CurrentSet(), 0);
        manager->ClaimReward();  // the copied calendar's last day
        // With two calendars the round after 0 is 1; with a single calendar it wraps back to 0.
        EXPECT_EQ(Stored().dailyRewardDataSetIndex, c.calendars > 1 ? 1 : 0);
        EXPECT_EQ(Stored().lastClaimedDay, 0);
        EXPECT_FALSE(Stored().dailyRewardDayDatas.empty());
    }
}

TEST_F(DailyRewardManagerTest, ASavedRecordTheCalendarCannotShowIsKeptAsideAndCalendarZeroStarts) {
    DailyRewardPlayerData empty;
    empty.dailyRewardDataSetIndex = 1;
    DailyRewardPlayerData past(Calendar(7, "Gem"));
    past.dailyRewardDataSetIndex = 1;
    past.lastClaimedDay = 9;
    // Three ways to be unusable: a record with no days, one that claims day 9 of a seven-day
    // calendar, and text that breaks off before its value and cannot be parsed.
    const std::string cases[] = {engine::json::Write(empty), engine::json::Write(past),
                                 "{\"lastClaimedDay\":"};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        // Without this, the copy kept by the previous case could still be there when the next case
        // looks for its own.
        engine::Prefs::DeleteKey(std::string(PrefsKeys::DAILY_REWARD_PLAYER_DATA) + ".damaged");
        Store(text);
        manager->Initialize();
        // The copy must equal the stored text character by character, even where it could not be
        // parsed, so nothing is lost when the new record replaces it.
        EXPECT_EQ(engine::Prefs::GetString(std::string(PrefsKeys::DAILY_REWARD_PLAYER_DATA) + ".damaged"),
                  text);
        EXPECT_EQ(Stored().dailyRewardDataSetIndex, 0);
        EXPECT_EQ(Stored().lastClaimedDay, 0);
        EXPECT_TRUE(Stored().IsRewardReady);
        EXPECT_EQ(manager->GetDailyRewardDatas().at(0).rewards.at(0), RewardData("Coin", 1));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "DailyRewardPlayerData"));
        OnDate(2);  // the next case comes on a new date again
        OnDate(1);
    }
}

}  // namespace
}  // namespace game
