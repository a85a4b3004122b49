#pragma once
#include <string>

namespace game {

/// The level events: an order level completed, and an experience level
/// reached. Program-wide, no state; sent through the AnalyticsManager.
class LevelAnalytics final {
public:
    static void LevelCompleted(int levelNo);  // "Level_Completed" with "Level_No"
    /// "Level_Complete_By_Currency" with the coin and gem ranges and the level.
    static void GameplayLevelCompleteByCurrency(const std::string& coinRange, const std::string& gemRange,
                                                int levelNo);
    /// "XP_Level_Complete" with the level and the day count, and the design
    /// events "XP_Level_Complete:{level}:DayCount:{days}", "...:GemRange:{gems}"
    /// and "...:CoinRange:{coins}".
    static void XPLevelComplete(int xpLevel, int dayCount, const std::string& coinRange,
                                const std::string& gemRange);
};

}  // namespace game
