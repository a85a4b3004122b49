#pragma once
#include <string>

namespace game {

/// The currency events of the merge side: where gems went. Program-wide, no
/// state; sent through the AnalyticsManager (only logged while analytics are off).
class CurrencyAnalyticsHandler final {
public:
    /// "Gem_Spent" with the location and the level, and the design event
    /// "Gem_Spent:{location}:{level}". Sent right after a gem payment is asked, whatever its answer.
    static void GemSpent(const std::string& location, int levelNo);
};

}  // namespace game
