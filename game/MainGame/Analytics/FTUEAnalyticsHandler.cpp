#include "game/MainGame/Analytics/FTUEAnalyticsHandler.h"

#include "game/MainGame/Analytics/AnalyticsManager.h"

namespace game {

void FTUEAnalyticsHandler::FTUEEvent(const std::string& eventName) {
    // The events carry no value of their own; the "type" parameter tells the
    // funnel steps from the other events in the same file.
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->NamedParameterValueEvent(eventName, "type", "FTUE");
}

void FTUEAnalyticsHandler::OrderServed(int count) {
    FTUEEvent("Order served_" + std::to_string(count));
}

}  // namespace game
