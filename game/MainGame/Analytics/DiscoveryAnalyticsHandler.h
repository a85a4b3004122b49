#pragma once
#include <string>

#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The discovery book's events: an item first seen, its reward claimed.
/// One per run, on the analytics
/// object of the start-up scene; the helpers are static and work without it.
class DiscoveryAnalyticsHandler final : public Manager<DiscoveryAnalyticsHandler> {
public:
    /// the id carries the category, the parameters do not
    static void DiscoveryAvailable(const std::string& categoryId, const std::string& itemId, int levelNo);
    static void DiscoveryCollected(const std::string& categoryId, const std::string& itemId);
};

}  // namespace game
