#pragma once
#include <string>

namespace game {

/// The order-level and experience-level completion events.
/// Program-wide, no state of its own.
class LevelAnalytics final {
public:
    static void LevelCompleted(int levelNo);
    /// one event, then the coin id and the gem id
    static void GameplayLevelCompleteByCurrency(const std::string& coinRange, const std::string& gemRange,
                                                int levelNo);
    /// one event, then the day-count, gem and coin ids in that order
    static void XPLevelComplete(int xpLevel, int dayCount, const std::string& coinRange,
                                const std::string& gemRange);
};

}  // namespace game
