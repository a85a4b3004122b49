/*
 * Drops design events that come before Initialize, without queueing them, and appends later ones.
 */
#include "engine/services/LocalDesignAnalyticsService.h"

namespace engine {

void LocalDesignAnalyticsService::AddDesignEvent(const std::string& eventId) {
    if (!initialized_) return;
    file_.Append({{"designEvent", eventId}});
}

}  // namespace engine
