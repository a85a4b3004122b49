#pragma once
#include <string>

namespace game {

/// The discovery book's events: an item first seen, and its reward collected.
/// Program-wide, no state; sent through the AnalyticsManager.
class DiscoveryAnalyticsHandler final {
public:
    /// "Discovery_Available" with the item and the level, and the design
    /// event "Discovery_Available:{category}:{item}:{level}".
    static void DiscoveryAvailable(const std::string& categoryId, const std::string& itemId, int levelNo);
    /// "Discovery_Collected" with the category and the item, and the design
    /// event "Discovery_Collected:{category}:{item}".
    static void DiscoveryCollected(const std::string& categoryId, const std::string& itemId);
};

}  // namespace game
