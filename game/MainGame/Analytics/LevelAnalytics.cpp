#include "game/MainGame/Analytics/LevelAnalytics.h"

#include "game/MainGame/Analytics/AnalyticsManager.h"

namespace game {

void LevelAnalytics::LevelCompleted(int levelNo) {
    AnalyticsManager::Send("Level_Completed", {{"Level_No", std::to_string(levelNo)}});
}

void LevelAnalytics::GameplayLevelCompleteByCurrency(const std::string& coinRange,
                                                     const std::string& gemRange, int levelNo) {
    AnalyticsManager::Send(
        "Level_Complete_By_Currency",
        {{"CoinRange", coinRange}, {"GemRange", gemRange}, {"Level_No", std::to_string(levelNo)}});
}

void LevelAnalytics::XPLevelComplete(int xpLevel, int dayCount, const std::string& coinRange,
                                     const std::string& gemRange) {
    const std::string level = std::to_string(xpLevel);
    const std::string days = std::to_string(dayCount);
    AnalyticsManager::Send("XP_Level_Complete", {{"XP_Level", level}, {"DayCount", days}});
    const std::string prefix = "XP_Level_Complete:" + level + ":";
    AnalyticsManager::SendDesign(prefix + "DayCount:" + days);
    AnalyticsManager::SendDesign(prefix + "GemRange:" + gemRange);
    AnalyticsManager::SendDesign(prefix + "CoinRange:" + coinRange);
}

}  // namespace game
