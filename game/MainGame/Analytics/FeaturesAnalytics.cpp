/*
 * Turns moments in the recurring features into analytics events, each built and sent within one
 * call. Some values come from the caller, while the play day and the experience level are read
 * from their managers at the moment of sending. Food-truck minutes are coarsened by MinuteBucket
 * first.
 */
#include "game/MainGame/Analytics/FeaturesAnalytics.h"

#include "game/MainGame/Analytics/AnalyticsEvent.h"
#include "game/MainGame/Analytics/CommonAnalyticsConstants.h"
#include "game/MainGame/Analytics/TimeBasedAnalyticsHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"

namespace game {

namespace {

int DayCount() {
    TimeBasedAnalyticsHandler* counters = TimeBasedAnalyticsHandler::Instance();
    // Without the counters object the day is reported as 0, and the event still goes out.
    return counters != nullptr ? counters->PlayerDayCount() : 0;
}

}  // namespace

void FeaturesAnalytics::Bonus_Vault_Free_Claimed() {
    AnalyticsEvent("Bonus_Vault_Free_Claimed").Empty().Send();
}

void FeaturesAnalytics::Bonus_Vault_IAP_Successful() {
    // Both values are read once, so the parameters and the id cannot disagree.
    const std::string day = std::to_string(DayCount());
    const std::string level = std::to_string(DataManager::ExperienceLevel());
    // Day 3 at level 12 gives the id "Bonus_Vault_IAP_Successful:3::12".
    AnalyticsEvent("Bonus_Vault_IAP_Successful")
        .Add(CommonAnalyticsConstants::DAY_COUNT, day)
        .Add(CommonAnalyticsConstants::LEVEL_NO, level)
        .Send("Bonus_Vault_IAP_Successful:" + day + "::" + level);
}

void FeaturesAnalytics::Daily_Bonus_Claimed(const std::string& rewardType) {
    (void)rewardType;
    AnalyticsEvent("Daily_Bonus_Claimed").Add(CommonAnalyticsConstants::DAY_COUNT, DayCount()).Send();
}

void FeaturesAnalytics::Daily_Task_Complete(const std::string& taskId) {
    AnalyticsEvent("Daily_Task_Complete").Add(CommonAnalyticsConstants::DAILY_TASK_ID, taskId).Send();
}

void FeaturesAnalytics::Daily_Task_Complete_All() {
    AnalyticsEvent("Daily_Task_Complete_All")
        .Add(CommonAnalyticsConstants::LEVEL_NO, DataManager::ExperienceLevel())
        .Send();
}

void FeaturesAnalytics::Food_Truck_Eligible() {
    AnalyticsEvent("Food_Truck_Eligible").Empty().Send();
}

void FeaturesAnalytics::Food_Truck_Started(int Hours, int min) {
    // A call with 1 hour and 50 minutes reports 1 and 45; the hours pass through unchanged.
    AnalyticsEvent("Food_Truck_Started")
        .Add(CommonAnalyticsConstants::HOURS, Hours)
        .Add(CommonAnalyticsConstants::MINUTE, MinuteBucket(min))
        .Send();
}

void FeaturesAnalytics::Food_Truck_Race_Completed(int RaceNo, int Rank) {
    AnalyticsEvent("Food_Truck_Race_Completed")
        .Add(CommonAnalyticsConstants::RACE, RaceNo)
        .Add(CommonAnalyticsConstants::RANK, Rank)
        .Send();
}

void FeaturesAnalytics::Food_Truck_Race_Lost(const std::string& LostBy) {
    AnalyticsEvent("Food_Truck_Race_Lost").Add(CommonAnalyticsConstants::LOST_BY, LostBy).Send();
}

// Rounds down to the start of the quarter: 29 gives 15, 44 gives 30 and 59 gives 45. Both 60 and
// -1 match no range and fall through to the last return.
int FeaturesAnalytics::MinuteBucket(int minutes) {
    if (minutes >= 0 && minutes < 15) return 0;
    if (minutes >= 15 && minutes < 30) return 15;
    // For whole minutes "<= 44" is the same as "< 45", so there is no gap before the next range.
    if (minutes >= 30 && minutes <= 44) return 30;
    if (minutes >= 45 && minutes < 60) return 45;
    return 60;
}

}  // namespace game
