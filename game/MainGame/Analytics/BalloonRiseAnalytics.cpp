/*
 * Each helper fills one event and sends it in a single expression; the order of its Add calls also
 * fixes the order of the values in the design id.
 */
#include "game/MainGame/Analytics/BalloonRiseAnalytics.h"

#include "game/MainGame/Analytics/AnalyticsEvent.h"
#include "game/MainGame/Analytics/CommonAnalyticsConstants.h"

namespace game {

void BalloonRiseAnalytics::BalloonFlight_Started(int levelNo) {
    AnalyticsEvent("BalloonFlight_Started").Add(CommonAnalyticsConstants::LEVEL_NO, levelNo).Send();
}

// Milestone 2 on level 15 gives the design id "BalloonFlight_Milestone_Completed:2:15".
void BalloonRiseAnalytics::BalloonFlight_Milestone_Completed(int milestoneNo, int levelNo) {
    AnalyticsEvent("BalloonFlight_Milestone_Completed")
        .Add(CommonAnalyticsConstants::MILESTONE_NO, milestoneNo)
        .Add(CommonAnalyticsConstants::LEVEL_NO, levelNo)
        .Send();
}

void BalloonRiseAnalytics::BalloonFlight_Balloon_Collected(const std::string& itemId) {
    AnalyticsEvent("BalloonFlight_Balloon_Collected").Add(CommonAnalyticsConstants::ITEM_ID, itemId).Send();
}

}  // namespace game
