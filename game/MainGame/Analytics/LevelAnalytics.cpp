/*
 * Reports finished order levels and experience levels. The plain completion sends a single
 * parameter, while the two detailed events also hand Send a list of ids, one for each measure, all
 * starting with the event name and the level. The ranges arrive as ready-made text and are not
 * checked here.
 */
#include "game/MainGame/Analytics/LevelAnalytics.h"

#include "game/MainGame/Analytics/AnalyticsEvent.h"
#include "game/MainGame/Analytics/CommonAnalyticsConstants.h"

namespace game {

void LevelAnalytics::LevelCompleted(int levelNo) {
    AnalyticsEvent("Level_Completed").Add(CommonAnalyticsConstants::LEVEL_NO, levelNo).Send();
}

void LevelAnalytics::GameplayLevelCompleteByCurrency(const std::string& coinRange,
                                                     const std::string& gemRange, int levelNo) {
    const std::string level = std::to_string(levelNo);
    // Level 4 with coin range "X" joins the parts 4, CoinRange and X; the gem id has the same
    // shape. The fixed middle word keeps the two apart even when both ranges have the same text.
    AnalyticsEvent("Gameplay_Level_Complete_By_Currency")
        .Add(CommonAnalyticsConstants::LEVEL_NO, level)
        .Add(CommonAnalyticsConstants::COIN_RANGE, coinRange)
        .Add(CommonAnalyticsConstants::GEM_RANGE, gemRange)
        .Send({AnalyticsEvent::Join("Gameplay_Level_Complete_By_Currency", {level, "CoinRange", coinRange}),
               AnalyticsEvent::Join("Gameplay_Level_Complete_By_Currency", {level, "GemRange", gemRange})});
}

void LevelAnalytics::XPLevelComplete(int xpLevel, int dayCount, const std::string& coinRange,
                                     const std::string& gemRange) {
    const std::string level = std::to_string(xpLevel);
    const std::string days = std::to_string(dayCount);
    // The coin and gem ranges appear only in the ids, not in the parameters, unlike in the
    // currency event above. Level 8 on day 3 joins 8, DayCount and 3 for the first id.
    AnalyticsEvent("XP_Level_Complete")
        .Add(CommonAnalyticsConstants::XP_LEVEL_NO, level)
        .Add(CommonAnalyticsConstants::DAY_COUNT, days)
        .Send({AnalyticsEvent::Join("XP_Level_Complete", {level, "DayCount", days}),
               AnalyticsEvent::Join("XP_Level_Complete", {level, "GemRange", gemRange}),
               AnalyticsEvent::Join("XP_Level_Complete", {level, "CoinRange", coinRange})});
}

}  // namespace game
